# The desktop icons: the pixel-art icon enlarged to every size the hicolor
# theme asks for, at build time by a small host tool on QtGui, so the build
# needs nothing beyond Qt. Each size is a whole-number enlargement of the
# 32 x 32 art, or of the 16 x 16 art where 32 does not divide it (48 = 16 x 3),
# so every pixel stays a crisp square. Sets ZUVA_ICON_SIZES and, per size N,
# ZUVA_ICON_<N> (the generated PNG).
add_executable(zuva_iconscale ${CMAKE_SOURCE_DIR}/res/iconscale/zuva_iconscale.cpp)
target_link_libraries(zuva_iconscale PRIVATE Qt6::Gui)
set_target_properties(zuva_iconscale PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/hosttools)

set(ZUVA_ICON_SIZES 16 32 48 64 128 256)
set(icons)
foreach(size ${ZUVA_ICON_SIZES})
  math(EXPR by32 "${size} % 32")
  if(by32 EQUAL 0)
    set(art ${CMAKE_SOURCE_DIR}/res/icon/zuva32.xpm)
  else()
    set(art ${CMAKE_SOURCE_DIR}/res/icon/zuva16.xpm)
  endif()
  set(ZUVA_ICON_${size} ${CMAKE_BINARY_DIR}/icons/zuva-${size}.png)
  add_custom_command(OUTPUT ${ZUVA_ICON_${size}}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons
    COMMAND zuva_iconscale ${art} ${size} ${ZUVA_ICON_${size}}
    DEPENDS zuva_iconscale ${art}
    COMMENT "Desktop icon ${size}x${size}"
    VERBATIM)
  list(APPEND icons ${ZUVA_ICON_${size}})
endforeach()
add_custom_target(zuva_icons ALL DEPENDS ${icons})
