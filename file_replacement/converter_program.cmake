include(GNUInstallDirs)

# A converter: main.cpp around the core library brix_<name>_core (which the tests and the fuzz
# targets share), built into the run directory and installed with its man page <name>.1.
function(brix_converter_program name)
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE brix_${name}_core)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${BRIX_RUN_DIR})
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${name}.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  if(BRIX_FUZZ)
    # Undefined behaviour found while fuzzing must stop the run, as a memory error does.
    target_compile_options(brix_${name}_core PRIVATE -fno-sanitize-recover=all)
  endif()
endfunction()
