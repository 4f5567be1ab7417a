# What `cmake --install` puts where, and the Debian package made from it.
# The programs and the PNG module install themselves (app/, tools/,
# pngmodule/); this adds the desktop entry and the icons, and sets up CPack.

include(${CMAKE_CURRENT_LIST_DIR}/ZUVAIcons.cmake)

# The desktop entry and the AppStream metadata under the desktop id, so
# software centres find the one through the other.
install(FILES ${CMAKE_SOURCE_DIR}/res/zuva.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
  RENAME ${ZUVA_APP_ID}.desktop)
set(ZUVA_METAINFO ${CMAKE_BINARY_DIR}/metainfo/${ZUVA_APP_ID}.metainfo.xml)
configure_file(${CMAKE_SOURCE_DIR}/res/zuva.metainfo.xml.in ${ZUVA_METAINFO} @ONLY)
install(FILES ${ZUVA_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
include(${CMAKE_CURRENT_LIST_DIR}/ZUVAManPages.cmake)
foreach(size ${ZUVA_ICON_SIZES})
  install(FILES ${ZUVA_ICON_${size}}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME zuva.png)
endforeach()

# The copyright and the changelog where Debian keeps them, the changelog
# compressed as Debian wants it (gzip -9n: no name or time stamp inside, so
# the same text gives the same file).
set(ZUVA_CHANGELOG_GZ ${CMAKE_BINARY_DIR}/debian/changelog.gz)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/debian/changelog)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/debian)
execute_process(COMMAND gzip -9n -c ${CMAKE_CURRENT_LIST_DIR}/debian/changelog
  OUTPUT_FILE ${ZUVA_CHANGELOG_GZ} COMMAND_ERROR_IS_FATAL ANY)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright ${ZUVA_CHANGELOG_GZ}
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zuva)

# The package installs under /usr. The programs find the PNG module beside
# their bin folder wherever the tree is installed, so any tree makes a
# working package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zuva)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "ZUVA developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Editor for pin (fuse-bead) designs")
set(CPACK_PACKAGE_DESCRIPTION
  "ZUVA draws pictures made of coloured pins on a grid, keeps the count of\npins each colour needs, and exports them as BMP or PNG.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
# No contact address exists yet: the reserved .invalid domain stands in, as
# in the changelog, so the field has the form Debian asks for.
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "ZUVA developers <zuva@developers.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
# dpkg-shlibdeps finds the shared libraries (Qt, libpng, libc ...); these are
# what the programs need at run time without linking them: the Japanese font
# the texts are drawn in and Qt's own Japanese translation.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, fonts-dejavu-core, qt6-translations-l10n, qt6-image-formats-plugins")

# CPack gives a package with a shared object under /usr/lib maintainer
# scripts that only run ldconfig; the PNG module is loaded by path, not
# through the linker's cache, so the finished package is made again without them.
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/ZUVADebWithoutScripts.cmake)
include(CPack)
