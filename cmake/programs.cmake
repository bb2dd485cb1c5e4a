# Helpers that every subsystem uses to declare its programs and tests.
#
#   add_module(NAME SOURCES file... [LIBRARIES lib...])
#       Builds a static library of a subsystem. LIBRARIES are the libraries its
#       sources use; they are linked PUBLIC, so a user of the module gets them too,
#       and so is the top of the sources as an include folder: every source names
#       the project's headers by folder ("field_reader/data_file.hpp").
#
#   add_program(NAME SOURCES file... [LIBRARIES lib...])
#       Builds the program as bin/NAME with the program entry (program_entry/) linked
#       in (linked statically where STATIC_LINK_OPTION says so), installs it into
#       PREFIX/bin (stripped, its .comment section too, by `cmake --install --strip`
#       and in the packages) and registers every golden case found in
#       tests/golden/NAME/ of the calling folder. A report program also gets the
#       whole-program checks of add_report_checks below. NAME must be a line of
#       programs.list, called from the folder that the list gives it; its kind is
#       the list's.
#
#   add_unit_test(NAME SOURCES file... [LIBRARIES lib...])
#       Builds a GoogleTest executable, its own sources at -O1, and registers each of
#       its tests with CTest.
#
# A golden case is a folder: input/ (optional) holds the files the program finds in
# its working folder, expected_stdout the exact standard output, expected_status the
# exit status (0 when absent) and expected_stderr (optional) the exact standard error.
# Adding a case is adding a folder; CMake notices it at the next build.
#
# When valgrind is found, the build carries no sanitizer (the two cannot share a
# process) and it links its programs dynamically (valgrind sees no heap in a static
# program; the memcheck preset builds so), every golden case is registered a second
# time as memcheck.PROGRAM.golden.CASE with the label memcheck: the same comparison,
# with the program run under valgrind memcheck, which fails the case on an invalid
# read or write, a use of uninitialised memory, or a block definitely or indirectly lost.
# Records kept reachable until the end are allowed. `ctest -L memcheck` runs them.
#
# In the Windows build (cmake/windows.cmake) every test runs its program under Wine:
# the unit tests through CMAKE_CROSSCOMPILING_EMULATOR, the golden cases through the
# runner's --windows mode, which takes each "\n" of the expected files as "\r\n".
# In a cross build for another processor (cmake/linux-cross.cmake) every test runs
# its program through CMAKE_CROSSCOMPILING_EMULATOR, qemu-user: the golden runner's
# --emulator mode, the whole-program checks and the terminal sessions take it in
# front of the program.
#
# A test that cannot run under such an emulator carries the label native_only, which
# the cross builds' test presets leave out; where it is given says why.

set(GOLDEN_RUNNER ${CMAKE_CURRENT_LIST_DIR}/../tests/run_golden_case.sh)

# The warnings every target of the project is built with.
add_library(project_warnings INTERFACE)
target_compile_options(project_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow)

include(${CMAKE_CURRENT_LIST_DIR}/program_list.cmake)

# Sets `variable` to the listed programs of the calling folder, in the list's order:
# a folder builds the programs that the list puts in it.
function(programs_of_this_folder variable)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(programs "")
  foreach(name IN LISTS LISTED_PROGRAMS)
    if(PROGRAM_FOLDER_${name} STREQUAL folder)
      list(APPEND programs ${name})
    endif()
  endforeach()
  set(${variable} ${programs} PARENT_SCOPE)
endfunction()

# add_missing_test(NAME LABEL MESSAGE): a test that fails with MESSAGE on standard
# error, for something not written yet (a page, a case, a drawing): the build goes on
# and the test says which file to write.
function(add_missing_test name label message)
  add_test(NAME ${name} COMMAND sh -c "echo '${message}' >&2; exit 1")
  set_tests_properties(${name} PROPERTIES LABELS ${label})
endfunction()

# test_tool_missing(TEXT...): a tool that some tests need was not found, so they are
# left out; TEXT, its parts joined, names it and how to install it. Outside CI that is a
# STATUS line. Under CI=true, where every test must run, it stops the configure with it.
function(test_tool_missing)
  string(JOIN "" text ${ARGV})
  if("$ENV{CI}" MATCHES "^(true|TRUE|True|1|yes)$")
    message(FATAL_ERROR "${text}; under CI=true every test must run")
  endif()
  message(STATUS "${text}")
endfunction()

# The host's valgrind checks programs of the host only: a cross build (Windows, another
# processor) has no memcheck tests.
set(MEMCHECK_TESTS OFF)
if(NOT CMAKE_CROSSCOMPILING AND NOT SANITIZE)
  find_program(VALGRIND valgrind)
  if(VALGRIND AND NOT STATIC_LINK_OPTION)
    set(MEMCHECK_TESTS ON)
  elseif(NOT VALGRIND AND BUILD_TESTING)
    test_tool_missing("valgrind not found: the memcheck tests are left out "
                      "(Debian, Ubuntu: apt-get install valgrind)")
    # So that `ctest -L memcheck` says why instead of finding nothing.
    add_missing_test(memcheck.valgrind_not_found memcheck
      "valgrind was not found when this build was configured: install it and configure again")
  endif()
endif()

function(add_module name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
  add_library(${name} STATIC ${arg_SOURCES})
  set_property(GLOBAL APPEND PROPERTY MODULE_LIBRARIES ${name})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${arg_LIBRARIES} PRIVATE project_warnings)
endfunction()

# install_without_comment(PATH): a stripped install of the program at PREFIX/PATH also
# drops its .comment section, where every compiled object left the name of its
# compiler (strip keeps it), as Debian's packages do.
function(install_without_comment path)
  if(CMAKE_OBJCOPY AND CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF")
    install(CODE "
      if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${path}\"
                        COMMAND_ERROR_IS_FATAL ANY)
      endif()")
  endif()
endfunction()

function(add_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
  if(NOT name IN_LIST LISTED_PROGRAMS)
    message(FATAL_ERROR "add_program(${name}): ${name} is not in programs.list")
  endif()
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(NOT folder STREQUAL PROGRAM_FOLDER_${name})
    message(FATAL_ERROR "add_program(${name}) in ${folder}/: programs.list puts it in "
                        "${PROGRAM_FOLDER_${name}}/")
  endif()
  set_property(GLOBAL APPEND PROPERTY BUILT_PROGRAMS ${name})
  add_executable(${name} ${arg_SOURCES})
  # The libraries of the program's structure, which its drawing (pictures/programs/)
  # links too.
  set_target_properties(${name} PROPERTIES STRUCTURE_LIBRARIES "${arg_LIBRARIES}")
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} program_entry project_warnings)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
  target_link_options(${name} PRIVATE ${STATIC_LINK_OPTION})
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install_without_comment(${CMAKE_INSTALL_BINDIR}/${name})
  add_golden_cases(${name} ${CMAKE_CURRENT_SOURCE_DIR}/tests/golden/${name})
  if(PROGRAM_KIND_${name} STREQUAL report)
    add_report_checks(${name})
  endif()
endfunction()

# Whole-program checks of a report program, each a script of tests/ run in samples/:
#   full_output.NAME    a report that cannot be written in full is a failure, not a
#                       success (standard output on /dev/full);
#   out_of_memory.NAME  exhausted memory ends a report with one line, never an abort.
#                       Run where the program is linked statically: the sanitizers
#                       reserve more address space than any limit leaves, and a dynamic
#                       loader fails first in ways of its own.
#   data_from_fifo.NAME a program with a Data file prints the same when that file is
#                       a named pipe, which can be read only once.
function(add_sample_check check program script)
  add_test(NAME ${check}.${program}
    COMMAND bash ${PROJECT_SOURCE_DIR}/tests/${script} ${ARGN}
            ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${program}>
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/samples)
  set_tests_properties(${check}.${program} PROPERTIES LABELS golden)
endfunction()

function(add_report_checks program)
  if(NOT BUILD_TESTING)
    return()
  endif()
  if(EXISTS /dev/full)
    add_sample_check(full_output ${program} run_full_output.sh)
  endif()
  if(NOT WIN32 AND NOT PROGRAM_DATA_${program} STREQUAL "-")
    add_sample_check(data_from_fifo ${program} run_from_fifo.sh ${PROGRAM_DATA_${program}})
  endif()
  # A program with a Data file takes the file's block from the heap, so some limit
  # must make it run out.
  if(STATIC_LINK_OPTION)
    if(PROGRAM_DATA_${program} STREQUAL "-")
      add_sample_check(out_of_memory ${program} run_out_of_memory.sh)
    else()
      add_sample_check(out_of_memory ${program} run_out_of_memory.sh --must-run-out)
    endif()
    # native_only: a limit of a few megabytes on the address space is too little for
    # qemu-user itself (its own shared libraries cannot even be mapped), so under an
    # emulator the program never runs at any of the limits.
    set_property(TEST out_of_memory.${program} APPEND PROPERTY LABELS native_only)
  endif()
endfunction()

# Notes that one more whole-program case runs `program` (a golden case, or a terminal
# session of an interactive program); check_program_list fails a program with none.
function(count_case program)
  set_property(GLOBAL APPEND PROPERTY CASES_OF_${program} x)
endfunction()

function(add_golden_cases program directory)
  if(NOT BUILD_TESTING)
    return()
  endif()
  file(GLOB cases LIST_DIRECTORIES true CONFIGURE_DEPENDS ${directory}/*)
  foreach(case IN LISTS cases)
    if(IS_DIRECTORY ${case})
      get_filename_component(case_name ${case} NAME)
      set(runner_mode "")
      if(WIN32)
        set(runner_mode --windows ${WINE_PREFIX})   # under Wine, "\r\n" line ends
      elseif(CMAKE_CROSSCOMPILING_EMULATOR)
        set(runner_mode --emulator ${CMAKE_CROSSCOMPILING_EMULATOR} --)
      endif()
      add_test(NAME golden.${program}.${case_name}
               COMMAND bash ${GOLDEN_RUNNER} ${runner_mode} $<TARGET_FILE:${program}> ${case})
      set_tests_properties(golden.${program}.${case_name} PROPERTIES LABELS golden)
      count_case(${program})
      if(MEMCHECK_TESTS)
        add_test(NAME memcheck.${program}.golden.${case_name}
                 COMMAND bash ${GOLDEN_RUNNER} --memcheck ${VALGRIND}
                         $<TARGET_FILE:${program}> ${case})
        set_tests_properties(memcheck.${program}.golden.${case_name} PROPERTIES LABELS memcheck)
      endif()
    endif()
  endforeach()
endfunction()

function(add_unit_test name)
  if(NOT BUILD_TESTING OR NOT UNIT_TESTS)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} GTest::gtest_main project_warnings)
  # A test's own sources are compiled at -O1, a third faster to build than the release's
  # -O3 and no slower to run for a test: the code under test is in the libraries,
  # which keep the build's own optimisation.
  target_compile_options(${name} PRIVATE -O1)
  # Under the sanitizers a test's own sources keep AddressSanitizer but leave out
  # UndefinedBehaviorSanitizer, whose checks of GoogleTest's expanded macros made them
  # three times slower to build: the code under test, in the libraries and the
  # programs, is checked by both.
  if(SANITIZE MATCHES "undefined")
    target_compile_options(${name} PRIVATE -fno-sanitize=undefined)
  endif()
  if(WIN32)
    target_compile_options(${name} PRIVATE
      -include ${PROJECT_SOURCE_DIR}/tests/windows_test_support.hpp)
    # The first test under Wine may wait some seconds for the Wine prefix to be made.
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
                         NO_PRETTY_VALUES PROPERTIES LABELS unit)
  else()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES PROPERTIES LABELS unit)
  endif()
endfunction()

# Every program of programs.list must have been declared by an add_program; each
# must have whole-program cases, or a test named cases_missing.NAME fails (a failing
# test rather than a failed configure, so that ./demo still builds a program whose
# cases are being written); and the README must name the groups of the list.
function(check_program_list)
  get_property(built GLOBAL PROPERTY BUILT_PROGRAMS)
  foreach(name IN LISTS LISTED_PROGRAMS)
    if(NOT name IN_LIST built)
      message(FATAL_ERROR "${name} is in programs.list but no folder builds it")
    endif()
    get_property(cases GLOBAL PROPERTY CASES_OF_${name})
    if(BUILD_TESTING AND NOT cases)
      if(PROGRAM_KIND_${name} STREQUAL report)
        set(where "${PROGRAM_FOLDER_${name}}/tests/golden/${name}/CASE/")
      elseif(WIN32)
        set(where "${PROGRAM_FOLDER_${name}}/tests/no_console/${name}/")
      else()
        set(where "${PROGRAM_FOLDER_${name}}/tests/sessions/${name}/CASE/")
      endif()
      add_missing_test(cases_missing.${name} golden "${name} has no test case: add one as ${where}")
    endif()
  endforeach()
  if(BUILD_TESTING)
    add_test(NAME readme.groups
      COMMAND bash ${PROJECT_SOURCE_DIR}/tests/check_readme_groups.sh ${PROJECT_SOURCE_DIR})
    add_test(NAME readme.groups_check_catches_drift
      COMMAND bash ${PROJECT_SOURCE_DIR}/tests/readme_check_catches_drift.sh ${PROJECT_SOURCE_DIR})
    set_tests_properties(readme.groups readme.groups_check_catches_drift PROPERTIES LABELS docs)
  endif()
endfunction()
