# What an install and the packages hold besides the programs (installed by
# add_program) and the manual pages (man/): the README of an installed system, the
# licence, the list of
# changes and the sample Data files, so that
# `cd PREFIX/share/doc/structure-demos/samples && thread_matrix` runs a report, and the
# overview page under the package's name too, structure-demos(7).
#
#   cmake --install build --prefix PREFIX --strip
#   cpack --preset release        (after a build of the release preset)
#   cpack --preset source         (after a configure)
#
# write build/packages/structure-demos-VERSION-Linux-ARCH.tar.gz (the layout under one
# top folder), build/packages/structure-demos_VERSION_ARCH.deb (under /usr, in the
# layout Debian asks for: cmake/debian_layout.cmake) and the source release
# build/packages/structure-demos-VERSION.tar.gz, each with its .sha256 beside it and
# all in build/packages/SHA256SUMS (cmake/release_archives.cmake). Two builds of one
# commit give the same bytes (cmake/package_date.cmake), whatever the umask
# (cmake/staged_install.cmake). A plain install is removed with
# `tools/uninstall.sh PREFIX` (cmake/install_list.cmake), the .deb by the package
# manager.

set(doc_file_mode OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
# The README of an installed system (cmake/installed_readme.md.in): what is where, how
# to run a program on the samples and draw one's own data, how to remove it. The
# repository's README, for a clone, goes with the sources alone.
set(INTERACTIVE_PROGRAMS "${INTERACTIVE_PROGRAM_NAMES}")
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
configure_file(${CMAKE_CURRENT_LIST_DIR}/installed_readme.md.in
               ${PROJECT_BINARY_DIR}/package/README.md @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/package/README.md ${PROJECT_SOURCE_DIR}/LICENSE
              ${PROJECT_SOURCE_DIR}/CHANGELOG.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/samples/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/samples
        FILE_PERMISSIONS ${doc_file_mode})
# structure-demos(7), a link to the overview, is what `man structure-demos` finds by the
# package's name.
file(CREATE_LINK structure_demos.7 ${PROJECT_BINARY_DIR}/package/structure-demos.7 SYMBOLIC)
install(FILES ${PROJECT_BINARY_DIR}/package/structure-demos.7 DESTINATION ${CMAKE_INSTALL_MANDIR}/man7)

set(CPACK_PACKAGE_NAME ${PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "structure_demos")
# The maintainer of the .deb and the signer of its changelog. The project has no
# mailbox of its own: the address lies under .invalid, which no mail ever reaches.
set(CPACK_PACKAGE_CONTACT "structure_demos authors <authors@structure-demos.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROGRAMS_SUMMARY}")
# The long description, a paragraph of lines under 80 characters as Debian wants it;
# the .deb puts the summary above it.
set(long_description
    "${PROGRAM_COUNT} small console programs, each of which builds one classic data"
    "structure or storage scheme over a fixed body of data and prints what it"
    "built: a matrix threaded by row and by column, a compressed sparse matrix"
    "searched three ways, linear-probing hash tables, a row-major matrix, a"
    "polynomial by nested multiplication, a sparse inner product, a card tree,"
    "ordered lists and stacks driven by single keys, a letter min-heap, a gate"
    "network and three array tables. The programs take no arguments. A manual"
    "page for each and the overview structure_demos(7) describe their reports,"
    "and sample Data files come with the documentation.")
list(JOIN long_description "\n" CPACK_PACKAGE_DESCRIPTION)
set(CPACK_PACKAGE_FILE_NAME
    ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR})
set(CPACK_GENERATOR TGZ DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
set(CPACK_PACKAGE_CHECKSUM SHA256)
# The source release: every file of the sources but the build folders and git's own.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION})
set(CPACK_SOURCE_IGNORE_FILES "/build[^/]*/" "/\\\\.git/" "/\\\\.git$")

# The scripts CPack runs around each package, and what they need to know.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/package_date.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian_layout.cmake
                            ${CMAKE_CURRENT_LIST_DIR}/staged_install.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/release_archives.cmake)
set(CPACK_RELEASE_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_RELEASE_PROJECT_NAME ${PROJECT_NAME})
set(CPACK_RELEASE_DOC_FOLDER ${CMAKE_INSTALL_DOCDIR})
set(CPACK_RELEASE_MAN_FOLDER ${CMAKE_INSTALL_MANDIR})
set(CPACK_RELEASE_INSTALL_LIST ${INSTALL_LIST})
# A static PIE looks to lintian like a shared library without its prerequisites: the
# .deb of such programs carries an override that says so (a plain -static program
# does not look like one).
set(CPACK_RELEASE_STATIC_PIE OFF)
if(STATIC_LINK_OPTION STREQUAL "-static-pie")
  set(CPACK_RELEASE_STATIC_PIE ON)
endif()

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# structure_pictures draws with Graphviz's dot; the programs need nothing, so Graphviz
# is recommended rather than required (the command names the package when it is
# missing).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS graphviz)
# Static programs need no library; a dynamically linked build gets its libraries'
# packages from dpkg-shlibdeps.
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS AND NOT STATIC_LINK_OPTION)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
# A cross build's package is for its target machine: the Debian architecture of the
# target's GNU triplet (arm64 for aarch64-linux-gnu). Debian's cross libraries belong
# to packages of their own (libgcc-s1-arm64-cross), which dpkg-shlibdeps would name,
# so dynamically linked cross programs depend on the target's C and C++ runtime
# packages, as new as those they were linked with.
if(CMAKE_CROSSCOMPILING)
  find_program(DPKG_ARCHITECTURE dpkg-architecture)
  if(DPKG_ARCHITECTURE AND CMAKE_LIBRARY_ARCHITECTURE)
    execute_process(COMMAND ${DPKG_ARCHITECTURE} -t ${CMAKE_LIBRARY_ARCHITECTURE} -q DEB_HOST_ARCH
                    OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
  find_file(GLIBC_FEATURES_HEADER features.h)
  if(NOT STATIC_LINK_OPTION AND GLIBC_FEATURES_HEADER)
    file(STRINGS ${GLIBC_FEATURES_HEADER} glibc_lines
         REGEX "^#define[ \t]+__GLIBC(_MINOR)?__[ \t]+[0-9]+$")
    string(REGEX REPLACE "[^;0-9]+([0-9]+);[^;0-9]+([0-9]+)" "\\1.\\2" glibc_version "${glibc_lines}")
    string(REGEX MATCH "^[0-9]+" gcc_major ${CMAKE_CXX_COMPILER_VERSION})
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS
        "libc6 (>= ${glibc_version}), libgcc-s1 (>= 3.0), libstdc++6 (>= ${gcc_major})")
  endif()
endif()
# Static programs carry the C and C++ libraries inside them; Debian names the source
# packages of such libraries, with their versions, in a Built-Using field: those of
# libc.a and libstdc++.a as the compiler finds them, where dpkg knows them. (Debian 12's
# lintian does not know the newer Static-Built-Using yet, and warns of it.) CPack 3.25
# writes no such field, so it is added as a line of its own behind Section's.
find_program(DPKG_QUERY dpkg-query)
if(STATIC_LINK_OPTION AND DPKG_QUERY)
  set(built_using "")
  foreach(archive libc.a libstdc++.a)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${archive}
                    OUTPUT_VARIABLE archive_path OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(NOT IS_ABSOLUTE "${archive_path}" OR NOT EXISTS "${archive_path}")
      set(built_using "")
      break()
    endif()
    file(REAL_PATH "${archive_path}" archive_path)
    execute_process(COMMAND ${DPKG_QUERY} -S ${archive_path} OUTPUT_VARIABLE owner
                    RESULT_VARIABLE status ERROR_QUIET)
    string(REGEX MATCH "^[^ ,:]+(:[a-z0-9-]+)?" owner "${owner}")
    if(NOT status EQUAL 0 OR owner STREQUAL "")
      set(built_using "")
      break()
    endif()
    execute_process(COMMAND ${DPKG_QUERY} -W "-f=\${source:Package} (= \${source:Version})" ${owner}
                    OUTPUT_VARIABLE source RESULT_VARIABLE status ERROR_QUIET)
    if(NOT status EQUAL 0 OR NOT source MATCHES "^[a-z0-9][a-z0-9.+-]* \\(= [^)]+\\)$")
      set(built_using "")
      break()
    endif()
    list(APPEND built_using "${source}")
  endforeach()
  if(built_using)
    list(REMOVE_DUPLICATES built_using)
    list(JOIN built_using ", " built_using)
    string(APPEND CPACK_DEBIAN_PACKAGE_SECTION "\nBuilt-Using: ${built_using}")
    message(STATUS "The .deb is Built-Using: ${built_using}")
  else()
    message(STATUS "dpkg does not know the C and C++ libraries: the .deb has no Built-Using")
  endif()
endif()
include(CPack)

if(BUILD_TESTING)
  add_test(NAME packaging.debian_documents
           COMMAND ${CMAKE_COMMAND} -D SOURCE_DIR=${PROJECT_SOURCE_DIR}
                   -D WORK_DIR=${PROJECT_BINARY_DIR}/debian_documents_test
                   -P ${PROJECT_SOURCE_DIR}/cmake/tests/debian_documents_test.cmake)
  # tools/uninstall.sh removes what the installs into a prefix put there, and only
  # that, whatever was installed elsewhere since.
  add_test(NAME packaging.uninstall
           COMMAND bash ${PROJECT_SOURCE_DIR}/cmake/tests/uninstall_test.sh ${PROJECT_BINARY_DIR})
  # That the packages are the same bytes under any umask is checked where they are
  # made, by tools/package_test.sh (cmake/tests/same_under_umask.sh): writing them
  # three times over takes longer than any other test, and the packages are the same
  # in every build.
  set_tests_properties(packaging.debian_documents packaging.uninstall
                       PROPERTIES LABELS packaging)
  # It installs the build, which writes build/install_manifest.txt.
  set_tests_properties(packaging.uninstall PROPERTIES RESOURCE_LOCK install_manifest)
endif()
