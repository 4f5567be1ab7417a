# zuva_add_level(NAME LIBS ...): the library of one level of the program,
# made of every source in the calling folder; what it links are the levels
# below it, and nothing above. With ZUVA_UNITY_BUILD its sources are
# compiled in batches, so Qt's headers are read a few times per level rather
# than once per file (most of a fresh build's time).
function(zuva_add_level name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES UNITY_BUILD ${ZUVA_UNITY_BUILD})
endfunction()
