# Run by CPack (CPACK_POST_BUILD_SCRIPTS, set in cmake/packaging.cmake) after it has
# written a package and before it copies it into the package folder with its .sha256.
#
# A .tar.gz (the binary one and the source release) is written again from the same
# staged folder with GNU tar, so that the same files give the same bytes: entries
# sorted by name, owned by root (0:0), without write permission for group and others
# whatever the umask of the checkout, every one dated SOURCE_DATE_EPOCH (see
# cmake/package_date.cmake) when it is known, and gzip -9n (no name, no time in the
# header). CPack's own archive lists the files in the order the file system gives
# them and with the owner who built it. The .deb needs nothing of the kind: CPack
# writes its entries sorted, owned by root and dated SOURCE_DATE_EPOCH.
#
# Then SHA256SUMS in the package folder is written anew, one line "SHA-256  NAME" a
# package of the project found there, this one included, sorted by name: the format
# of sha256sum, so `sha256sum -c SHA256SUMS` checks them all.

if(CPACK_GENERATOR STREQUAL "TGZ")
  execute_process(COMMAND tar --version OUTPUT_VARIABLE tar_version ERROR_QUIET)
  if(NOT tar_version MATCHES "GNU tar")
    message(FATAL_ERROR "the .tar.gz packages are written with GNU tar, not found as tar")
  endif()
  set(dated "")
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(dated "--mtime=@$ENV{SOURCE_DATE_EPOCH}")
  endif()
  get_filename_component(staged_parent "${CPACK_TEMPORARY_DIRECTORY}" DIRECTORY)
  get_filename_component(top_folder "${CPACK_TEMPORARY_DIRECTORY}" NAME)
  foreach(package IN LISTS CPACK_PACKAGE_FILES)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C
              tar --create --format=gnu --sort=name --owner=root:0 --group=root:0
                  --mode=go-w ${dated} --directory=${staged_parent} ${top_folder}
      COMMAND gzip -9n
      OUTPUT_FILE "${package}"
      RESULTS_VARIABLE statuses)
    if(NOT statuses STREQUAL "0;0")
      message(FATAL_ERROR "writing ${package} with tar and gzip failed: ${statuses}")
    endif()
  endforeach()
endif()

# The checksums: the packages already in the folder, then the ones just written,
# which replace any of the same name.
file(GLOB present LIST_DIRECTORIES false "${CPACK_PACKAGE_DIRECTORY}/${CPACK_PACKAGE_NAME}[-_]*")
set(names "")
foreach(package IN LISTS present CPACK_PACKAGE_FILES)
  get_filename_component(name "${package}" NAME)
  if(NOT name MATCHES "\\.sha256$")
    list(APPEND names "${name}")
    set(path_of_${name} "${package}")
  endif()
endforeach()
list(REMOVE_DUPLICATES names)
list(SORT names)
set(sums "")
foreach(name IN LISTS names)
  file(SHA256 "${path_of_${name}}" sum)
  string(APPEND sums "${sum}  ${name}\n")
endforeach()
file(WRITE "${CPACK_PACKAGE_DIRECTORY}/SHA256SUMS" "${sums}")
