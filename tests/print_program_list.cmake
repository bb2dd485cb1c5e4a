# Writes the program list as the build reads it (cmake/program_list.cmake), in the
# layout of `tools/programs.sh all name folder kind data group session description`:
# one line a program, columns apart by a tab. The check of the list's reader compares
# the two on lists of its own.
#
#   cmake -DPROGRAM_LIST_FILE=LIST -DOUTPUT=FILE -P print_program_list.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/program_list.cmake)
set(text "")
foreach(name IN LISTS LISTED_PROGRAMS)
  string(APPEND text "${name}\t${PROGRAM_FOLDER_${name}}\t${PROGRAM_KIND_${name}}\t"
                     "${PROGRAM_DATA_${name}}\t${PROGRAM_GROUP_${name}}\t"
                     "${PROGRAM_SESSION_${name}}\t${PROGRAM_DESCRIPTION_${name}}\n")
endforeach()
file(WRITE ${OUTPUT} "${text}")
