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
  zuva_compile_in_batches(${name})
endfunction()

# zuva_compile_in_batches(TARGET): with ZUVA_UNITY_BUILD, the target's
# sources compiled in batches. GCC then takes every source of a batch for a
# header, and warns of each class a header declares whose source definition
# holds a type of that source's own (-Wsubobject-linkage); in a batch that
# warning means nothing, since each source is still compiled only once.
function(zuva_compile_in_batches name)
  set_target_properties(${name} PROPERTIES UNITY_BUILD ${ZUVA_UNITY_BUILD})
  if(ZUVA_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()
