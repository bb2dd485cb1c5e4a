# Helpers that every subsystem uses to declare its programs and tests.
#
#   add_program(NAME SOURCES file... [LIBRARIES lib...])
#       Builds the program as bin/NAME, installs it into PREFIX/bin and registers
#       every golden case found in tests/golden/NAME/ of the calling folder.
#
#   add_unit_test(NAME SOURCES file... [LIBRARIES lib...])
#       Builds a GoogleTest executable and registers each of its tests with CTest.
#
# A golden case is a folder: input/ (optional) holds the files the program finds in
# its working folder, expected_stdout the exact standard output, expected_status the
# exit status (0 when absent) and expected_stderr (optional) the exact standard error.
# Adding a case is adding a folder; CMake notices it at the next build.
#
# When valgrind is found and the build carries no sanitizer (the two cannot share a
# process), every golden case is registered a second time as
# memcheck.PROGRAM.golden.CASE with the label memcheck: the same comparison, with the
# program run under valgrind memcheck, which fails the case on an invalid read or
# write, a use of uninitialised memory, or a block definitely or indirectly lost.
# Records kept reachable until the end are allowed. `ctest -L memcheck` runs them.

set(GOLDEN_RUNNER ${CMAKE_CURRENT_LIST_DIR}/../tests/run_golden_case.sh)

find_program(VALGRIND valgrind)
set(GOLDEN_MEMCHECK OFF)
if(VALGRIND AND NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
  set(GOLDEN_MEMCHECK ON)
endif()

function(add_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
  if(STATIC_CXX_RUNTIME)
    target_link_options(${name} PRIVATE -static-libstdc++ -static-libgcc)
  endif()
  install(TARGETS ${name} RUNTIME DESTINATION bin)
  add_golden_cases(${name} ${CMAKE_CURRENT_SOURCE_DIR}/tests/golden/${name})
endfunction()

function(add_golden_cases program directory)
  if(NOT BUILD_TESTING)
    return()
  endif()
  file(GLOB cases LIST_DIRECTORIES true CONFIGURE_DEPENDS ${directory}/*)
  foreach(case IN LISTS cases)
    if(IS_DIRECTORY ${case})
      get_filename_component(case_name ${case} NAME)
      add_test(NAME golden.${program}.${case_name}
               COMMAND bash ${GOLDEN_RUNNER} $<TARGET_FILE:${program}> ${case})
      set_tests_properties(golden.${program}.${case_name} PROPERTIES LABELS golden)
      if(GOLDEN_MEMCHECK)
        add_test(NAME memcheck.${program}.golden.${case_name}
                 COMMAND bash ${GOLDEN_RUNNER} --memcheck ${VALGRIND}
                         $<TARGET_FILE:${program}> ${case})
        set_tests_properties(memcheck.${program}.golden.${case_name} PROPERTIES LABELS memcheck)
      endif()
    endif()
  endforeach()
endfunction()

function(add_unit_test name)
  if(NOT BUILD_TESTING)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES LABELS unit)
endfunction()
