# What an install and the packages hold besides the programs (installed by
# add_program) and the manual pages (man/): the README and the sample Data files, so
# that `cd PREFIX/share/doc/structure_demos/samples && thread_matrix` runs a report.
#
#   cmake --install build --prefix PREFIX --strip
#   cpack --preset release        (after a build of the release preset)
#
# writes build/packages/structure-demos-VERSION-Linux-ARCH.tar.gz (the layout under one
# top folder) and build/packages/structure-demos_VERSION_ARCH.deb (under /usr). A
# plain install is removed with `xargs rm < build/install_manifest.txt`, the .deb by
# the package manager.

install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/samples/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/samples)

# Debian names allow no underscore; the install folders keep the project's name.
set(CPACK_PACKAGE_NAME structure-demos)
set(CPACK_PACKAGE_VENDOR "structure_demos")
set(CPACK_PACKAGE_CONTACT
    "Seed 6e58a479 maintainers <maintainers@users.noreply.c-seed-6e58a479.example>")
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
set(CPACK_SOURCE_IGNORE_FILES "/build[^/]*/" "/\\\\.git")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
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
include(CPack)
