# Builds the classic programs for their test, going on past programs that do not build, so
# each program's test can tell from its binary and the log whether it built.
file(REMOVE ${BINARIES})
set(keep_going)
if(GENERATOR MATCHES "Ninja")
  set(keep_going -- -k 0)
elseif(GENERATOR MATCHES "Makefiles")
  set(keep_going -- -k)
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${TARGETS} ${keep_going}
                OUTPUT_FILE ${LOG} ERROR_FILE ${LOG}.stderr)
file(READ ${LOG}.stderr errors)
file(APPEND ${LOG} "${errors}")
file(REMOVE ${LOG}.stderr)
