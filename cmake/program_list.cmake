# programs.list, the one list of the programs, as its one reader, tools/programs.sh,
# gives it: the build takes exactly the lines the scripts take, and a line the reader
# refuses stops configure with the reader's own line. Editing the list (or the reader)
# configures again at the next build. Sets LISTED_PROGRAMS (in the list's order, the
# order of reading), PROGRAM_COUNT and, for each NAME, PROGRAM_FOLDER_NAME, PROGRAM_KIND_NAME, PROGRAM_DATA_NAME,
# PROGRAM_GROUP_NAME, PROGRAM_SESSION_NAME and PROGRAM_DESCRIPTION_NAME.
# PROGRAMS_SUMMARY is the one-line summary of the packages and of the overview page,
# with the number of programs taken from the list, and INTERACTIVE_PROGRAM_NAMES the
# interactive programs named in a sentence of the READMEs: "a, b, c and d".
#
# The list is PROJECT_SOURCE_DIR/programs.list, or PROGRAM_LIST_FILE where that is set
# (tests/check_programs_reader.sh reads lists of its own so, in script mode, through
# tests/print_program_list.cmake); a PROGRAM_LIST in the environment is not followed.
set(program_list_reader ${CMAKE_CURRENT_LIST_DIR}/../tools/programs.sh)
if(NOT DEFINED PROGRAM_LIST_FILE)
  set(PROGRAM_LIST_FILE ${PROJECT_SOURCE_DIR}/programs.list)
endif()
if(NOT CMAKE_SCRIPT_MODE_FILE)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
               ${PROGRAM_LIST_FILE} ${program_list_reader})
endif()
find_program(BASH bash REQUIRED)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env PROGRAM_LIST=${PROGRAM_LIST_FILE}
          ${BASH} ${program_list_reader} all name folder kind data group session description
  RESULT_VARIABLE reader_status OUTPUT_VARIABLE program_rows ERROR_VARIABLE reader_error)
if(NOT reader_status EQUAL 0)
  string(STRIP "${reader_error}" reader_error)
  message(FATAL_ERROR "${reader_error}")
endif()
set(LISTED_PROGRAMS "")
# One row a line, columns apart by a tab; the description, last, may hold anything
# but a line end, so the rows are taken apart by position, never as a CMake list.
while(NOT program_rows STREQUAL "")
  string(FIND "${program_rows}" "\n" row_end)
  string(SUBSTRING "${program_rows}" 0 ${row_end} row)
  math(EXPR row_end "${row_end} + 1")
  string(SUBSTRING "${program_rows}" ${row_end} -1 program_rows)
  string(REGEX MATCH "^([^\t]+)\t([^\t]+)\t([^\t]+)\t([^\t]+)\t([^\t]+)\t([^\t]+)\t(.+)$" row "${row}")
  set(name ${CMAKE_MATCH_1})
  list(APPEND LISTED_PROGRAMS ${name})
  set(PROGRAM_FOLDER_${name} ${CMAKE_MATCH_2})
  set(PROGRAM_KIND_${name} ${CMAKE_MATCH_3})
  set(PROGRAM_DATA_${name} ${CMAKE_MATCH_4})
  set(PROGRAM_GROUP_${name} ${CMAKE_MATCH_5})
  set(PROGRAM_SESSION_${name} ${CMAKE_MATCH_6})
  set(PROGRAM_DESCRIPTION_${name} "${CMAKE_MATCH_7}")
endwhile()
list(LENGTH LISTED_PROGRAMS PROGRAM_COUNT)
set(PROGRAMS_SUMMARY "${PROGRAM_COUNT} ${PROJECT_DESCRIPTION}")
set(interactive_names "")
foreach(name IN LISTS LISTED_PROGRAMS)
  if(PROGRAM_KIND_${name} STREQUAL "interactive")
    list(APPEND interactive_names ${name})
  endif()
endforeach()
set(INTERACTIVE_PROGRAM_NAMES "")
if(interactive_names)
  list(POP_BACK interactive_names last_interactive)
  list(JOIN interactive_names ", " INTERACTIVE_PROGRAM_NAMES)
  if(INTERACTIVE_PROGRAM_NAMES)
    string(APPEND INTERACTIVE_PROGRAM_NAMES " and ")
  endif()
  string(APPEND INTERACTIVE_PROGRAM_NAMES "${last_interactive}")
endif()
