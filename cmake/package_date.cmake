# Read by CPack (CPACK_PROJECT_CONFIG_FILE, set in cmake/packaging.cmake) before it
# writes each package: the time that every file of the packages is given, through
# SOURCE_DATE_EPOCH, which CPack and cmake/release_archives.cmake follow. A value the
# builder has set is kept. Otherwise, in a git checkout, it is the time of the last
# commit, so that two builds of one commit give the same bytes wherever and whenever
# they run; elsewhere (a source release) the files keep their own times, unless the
# builder sets SOURCE_DATE_EPOCH.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH} AND EXISTS "${CPACK_RELEASE_SOURCE_DIR}/.git")
  execute_process(COMMAND git log -1 --format=%ct
                  WORKING_DIRECTORY "${CPACK_RELEASE_SOURCE_DIR}"
                  OUTPUT_VARIABLE last_commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE status ERROR_QUIET)
  if(status STREQUAL "0" AND last_commit_time MATCHES "^[0-9]+$")
    set(ENV{SOURCE_DATE_EPOCH} "${last_commit_time}")
  endif()
endif()
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  message(STATUS "SOURCE_DATE_EPOCH is not set and there is no git history: "
                 "the packages carry the files' own times")
endif()
