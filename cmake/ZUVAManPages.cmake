# The manual pages, written by hand in docs/man/: the version and the
# installed folders filled in, then compressed as Debian wants them
# (gzip -9n: no name or time stamp inside, so the same text gives the same file).
set(ZUVA_MAN_PAGES zuva zuvaexport zuvaimport)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/man)
foreach(page ${ZUVA_MAN_PAGES})
  set(man ${CMAKE_BINARY_DIR}/man/${page}.1)
  configure_file(${CMAKE_SOURCE_DIR}/docs/man/${page}.1.in ${man} @ONLY)
  execute_process(COMMAND gzip -9n -c ${man} OUTPUT_FILE ${man}.gz COMMAND_ERROR_IS_FATAL ANY)
  install(FILES ${man}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
