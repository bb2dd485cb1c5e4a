# The Windows download: `cpack --preset windows` (the last step of the check-windows
# workflow) writes build-windows/packages/structure-demos[-VERSION]-windows-x86_64.zip,
# one top folder holding bin/ with the .exe files (installed by add_program), samples/
# with the Data files, html/ with the HTML manual where the build made it (man/html/),
# README.txt, the Windows notes below with the list of the programs, and the licence
# and the list of changes as LICENSE.txt and CHANGELOG.txt. The three text files are
# named .txt, which Windows opens with a double click, and get Windows line ends, so
# every editor shows their lines. The .zip's SHA-256 is written beside it.

# Each program's name with the Data file it reads, then what its report shows. The
# line ends are written here, since configure_file converts only the template's.
set(program_rows "")
foreach(program IN LISTS LISTED_PROGRAMS)
  string(APPEND program_rows "  ${program}.exe")
  if(NOT PROGRAM_DATA_${program} STREQUAL "-")
    string(APPEND program_rows " (reads ${PROGRAM_DATA_${program}})")
  endif()
  string(APPEND program_rows "\r\n      ${PROGRAM_DESCRIPTION_${program}}\r\n")
endforeach()
# The interactive programs, named in the notes on the console: "a, b, c and d".
set(interactive_programs "${INTERACTIVE_PROGRAM_NAMES}")
# Windows has no man: the manual is html\index.html, when the build made it.
get_property(html_manual GLOBAL PROPERTY HTML_MANUAL)
set(manual_note "")
if(html_manual)
  string(CONCAT manual_note
    "The manual is html\\index.html: open it in a web browser. It shows each\r\n"
    "program's structure in pictures, step by step, beside its manual page,\r\n"
    "and suggests an order of reading.\r\n\r\n")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/windows_readme.txt.in
               ${PROJECT_BINARY_DIR}/README.txt @ONLY NEWLINE_STYLE CRLF)

configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_BINARY_DIR}/LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(${PROJECT_SOURCE_DIR}/CHANGELOG.md ${PROJECT_BINARY_DIR}/CHANGELOG.txt @ONLY
               NEWLINE_STYLE CRLF)

install(FILES ${PROJECT_BINARY_DIR}/README.txt ${PROJECT_BINARY_DIR}/LICENSE.txt
              ${PROJECT_BINARY_DIR}/CHANGELOG.txt DESTINATION .)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/samples/ DESTINATION samples)

set(CPACK_PACKAGE_NAME ${PACKAGE_NAME})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROGRAMS_SUMMARY}")
set(package_version "")
if(PROJECT_VERSION)
  set(package_version "-${PROJECT_VERSION}")
endif()
set(CPACK_PACKAGE_FILE_NAME ${PACKAGE_NAME}${package_version}-windows-x86_64)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
set(CPACK_GENERATOR ZIP)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CHECKSUM SHA256)
# The files' time and modes, as in the Linux packages: the same bytes from the same
# commit, whatever the umask.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/package_date.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/staged_install.cmake)
set(CPACK_RELEASE_SOURCE_DIR ${PROJECT_SOURCE_DIR})
include(CPack)

if(BUILD_TESTING)
  # The .zip is the same bytes under any umask (cmake/staged_install.cmake).
  add_test(NAME packaging.same_under_umask
           COMMAND bash ${PROJECT_SOURCE_DIR}/cmake/tests/same_under_umask.sh ${PROJECT_BINARY_DIR}
                   CPackConfig.cmake)
  set_tests_properties(packaging.same_under_umask PROPERTIES LABELS packaging)
endif()
