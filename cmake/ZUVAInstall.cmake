# What `cmake --install` puts where, and the Debian package made from it.
# The programs and the PNG module install themselves (app/, tools/,
# pngmodule/); this adds the desktop entry and the icons, and sets up CPack.

include(${CMAKE_CURRENT_LIST_DIR}/ZUVAIcons.cmake)

install(FILES ${CMAKE_SOURCE_DIR}/res/zuva.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size ${ZUVA_ICON_SIZES})
  install(FILES ${ZUVA_ICON_${size}}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME zuva.png)
endforeach()

# The package installs under /usr. The programs look for the PNG module in
# the folder fixed when the tree was configured (ZUVA_MODULE_DIR), so a
# package whose module lands where the programs look needs a tree configured
# with -DCMAKE_INSTALL_PREFIX=/usr; cpack warns otherwise.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zuva)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "ZUVA developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Editor for pin (fuse-bead) designs")
set(CPACK_PACKAGE_DESCRIPTION
  "ZUVA draws pictures made of coloured pins on a grid, keeps the count of pins each colour needs, and exports them as BMP or PNG.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "ZUVA developers")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
# dpkg-shlibdeps finds the shared libraries (Qt, libpng, libc ...); these are
# what the programs need at run time without linking them: the Japanese font
# the texts are drawn in and Qt's own Japanese translation.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, qt6-translations-l10n, qt6-image-formats-plugins")

set(ZUVA_PACKAGED_MODULE_DIR /usr/${CMAKE_INSTALL_LIBDIR}/zuva)
configure_file(${CMAKE_CURRENT_LIST_DIR}/ZUVACPackChecks.cmake.in ${CMAKE_BINARY_DIR}/ZUVACPackChecks.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/ZUVACPackChecks.cmake)
include(CPack)
