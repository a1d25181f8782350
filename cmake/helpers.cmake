# Sources of the target hold their texts in UTF-8; the program stores them as GB2312.
function(brix_gb2312 target)
  target_compile_options(${target} PRIVATE -finput-charset=UTF-8 -fexec-charset=GB2312)
endfunction()

# A GoogleTest executable registered with CTest, case by case.
function(brix_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} DISCOVERY_TIMEOUT 60)
endfunction()
