# Run by CPack (CPACK_PRE_BUILD_SCRIPTS, set in cmake/packaging.cmake) on the staged
# install of each package, before it is packed. It changes the .deb's only, into the
# layout that Debian's policy and lintian ask for; the .tar.gz keeps the install's.
#  - The documentation folder must be named after the package, as every install's
#    is (CMAKE_INSTALL_DOCDIR, set in CMakeLists.txt): /usr/share/doc/structure-demos/.
#  - LICENSE gives way to the machine-readable copyright file and CHANGELOG.md to
#    changelog.gz in Debian's changelog format (cmake/debian_documents.cmake).
#  - The HTML manual is registered with doc-base (/usr/share/doc-base/PACKAGE).
#  - Every manual page is compressed with gzip -9n (no name, no time: the same bytes
#    at every build), and a link to a page is pointed at the compressed page.
#  - Where the programs are static PIEs, lintian's overrides for them are added
#    (cmake/structure-demos.lintian-overrides says why).
# Every file and folder made here is rw-r--r-- or rwxr-xr-x, whatever the umask.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
include(${CPACK_RELEASE_SOURCE_DIR}/cmake/debian_documents.cmake)

set(file_mode OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
set(folder_mode OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(usr "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")

function(write_document path content)
  file(WRITE "${path}" "${content}")
  file(CHMOD "${path}" PERMISSIONS ${file_mode})
endfunction()

function(gzip_file path)
  execute_process(COMMAND gzip -9n "${path}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip -9n ${path} failed: ${status}")
  endif()
endfunction()

# The documentation folder.
set(doc "${usr}/share/doc/${CPACK_PACKAGE_NAME}")
if(NOT IS_DIRECTORY "${doc}")
  message(FATAL_ERROR "the staged .deb has no documentation folder ${doc}: every install's "
                      "is ${CPACK_RELEASE_DOC_FOLDER}, and a Debian package's is named after it")
endif()

debian_copyright("${CPACK_RELEASE_SOURCE_DIR}/LICENSE" "${CPACK_RELEASE_PROJECT_NAME}"
                 "${CPACK_PACKAGE_CONTACT}" copyright error)
if(NOT error STREQUAL "")
  message(FATAL_ERROR "${error}")
endif()
debian_changelog("${CPACK_RELEASE_SOURCE_DIR}/CHANGELOG.md" "${CPACK_PACKAGE_NAME}"
                 "${CPACK_PACKAGE_CONTACT}" changelog error)
if(NOT error STREQUAL "")
  message(FATAL_ERROR "${error}")
endif()
file(REMOVE "${doc}/LICENSE" "${doc}/CHANGELOG.md")
write_document("${doc}/copyright" "${copyright}")
write_document("${doc}/changelog" "${changelog}")
gzip_file("${doc}/changelog")

# The HTML manual, where the build made it, registered with doc-base, so that the
# documentation browsers of the system list it.
if(EXISTS "${doc}/html/index.html")
  set(doc_base "${usr}/share/doc-base")
  file(MAKE_DIRECTORY "${doc_base}")
  set(html "${CPACK_PACKAGING_INSTALL_PREFIX}/share/doc/${CPACK_PACKAGE_NAME}/html")
  string(CONCAT registration
         "Document: ${CPACK_PACKAGE_NAME}\n"
         "Title: structure_demos: the manual, with pictures of each structure\n"
         "Author: ${CPACK_PACKAGE_VENDOR} authors\n"
         "Abstract: The manual pages of the structure_demos programs, each with pictures\n"
         " of the data structure its program builds, step by step, and an index of the\n"
         " programs in the suggested order of reading.\n"
         "Section: Programming\n"
         "\n"
         "Format: HTML\n"
         "Index: ${html}/index.html\n"
         "Files: ${html}/*.html\n")
  write_document("${doc_base}/${CPACK_PACKAGE_NAME}" "${registration}")
endif()

# The manual pages: the links first, since gzip leaves a link alone.
file(GLOB_RECURSE pages LIST_DIRECTORIES false "${usr}/${CPACK_RELEASE_MAN_FOLDER}/*")
foreach(page IN LISTS pages)
  if(IS_SYMLINK "${page}")
    file(READ_SYMLINK "${page}" target)
    file(REMOVE "${page}")
    file(CREATE_LINK "${target}.gz" "${page}.gz" SYMBOLIC)
  endif()
endforeach()
foreach(page IN LISTS pages)
  if(NOT page MATCHES "\\.gz$" AND EXISTS "${page}" AND NOT IS_SYMLINK "${page}")
    gzip_file("${page}")
  endif()
endforeach()

if(CPACK_RELEASE_STATIC_PIE)
  set(overrides "${usr}/share/lintian/overrides")
  foreach(folder "${usr}/share/lintian" "${overrides}")
    file(MAKE_DIRECTORY "${folder}")
    file(CHMOD "${folder}" PERMISSIONS ${folder_mode})
  endforeach()
  file(COPY_FILE "${CPACK_RELEASE_SOURCE_DIR}/cmake/structure-demos.lintian-overrides"
       "${overrides}/${CPACK_PACKAGE_NAME}")
  file(CHMOD "${overrides}/${CPACK_PACKAGE_NAME}" PERMISSIONS ${file_mode})
endif()
