# Run by CPack (CPACK_POST_BUILD_SCRIPTS, set in cmake/packaging.cmake) after it has
# written a package and before it copies it into the package folder with its .sha256.
#
# A .tar.gz (the binary one and the source release) is written again from the same
# staged folder with GNU tar, so that the same files give the same bytes: entries
# sorted by name, owned by root (0:0), group and others given the owner's permissions
# but write (rw-r--r--, rwxr-xr-x) whatever the umask of the checkout and of the one
# who packs, every one dated SOURCE_DATE_EPOCH (see cmake/package_date.cmake) when it
# is known, and gzip -9n (no name, no time in the header). CPack's own archive lists
# the files in the order the file system gives them and with the owner who built it.
#
# CPack writes the .deb's files sorted, owned by root and dated SOURCE_DATE_EPOCH,
# but gives each of its three members (debian-binary, control.tar.gz, data.tar.gz)
# the mode its temporary file had on disk, and so the umask of whoever packs; each
# member's mode is set to rw-r--r--, as dpkg-deb writes it, in the member's header of
# the ar archive: 60 characters (name 16, time 12, owner 6, group 6, mode 8, size
# 10, "`\n") before its content, which is padded to an even length.
#
# Then SHA256SUMS in the package folder is written anew, one line "SHA-256  NAME" for
# each package of this version found there, this one included, sorted by name: the
# format of sha256sum, so `sha256sum -c SHA256SUMS` checks them all.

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
                  --mode=go=u,go-w ${dated} --directory=${staged_parent} ${top_folder}
      COMMAND gzip -9n
      OUTPUT_FILE "${package}"
      RESULTS_VARIABLE statuses)
    if(NOT statuses STREQUAL "0;0")
      message(FATAL_ERROR "writing ${package} with tar and gzip failed: ${statuses}")
    endif()
  endforeach()
endif()

if(CPACK_GENERATOR STREQUAL "DEB")
  set(mode_field "${CPACK_TOPLEVEL_DIRECTORY}/ar_member_mode")
  file(WRITE "${mode_field}" "100644  ")
  foreach(package IN LISTS CPACK_PACKAGE_FILES)
    file(SIZE "${package}" package_size)
    set(offset 8) # behind "!<arch>\n"
    while(offset LESS package_size)
      file(READ "${package}" header OFFSET ${offset} LIMIT 60)
      string(SUBSTRING "${header}" 48 10 member_size)
      string(STRIP "${member_size}" member_size)
      if(NOT header MATCHES "`\n$" OR NOT member_size MATCHES "^[0-9]+$")
        message(FATAL_ERROR "${package}: no ar member header at byte ${offset}")
      endif()
      math(EXPR mode_offset "${offset} + 40")
      execute_process(COMMAND dd "of=${package}" bs=1 seek=${mode_offset} conv=notrunc status=none
                      INPUT_FILE "${mode_field}" RESULT_VARIABLE status)
      if(NOT status EQUAL 0)
        message(FATAL_ERROR "${package}: the mode of the member at byte ${offset} cannot be set")
      endif()
      math(EXPR offset "${offset} + 60 + ${member_size} + ${member_size} % 2")
    endwhile()
  endforeach()
endif()

# The checksums: the packages already in the folder, then the ones just written,
# which replace any of the same name.
file(GLOB present LIST_DIRECTORIES false
     "${CPACK_PACKAGE_DIRECTORY}/${CPACK_PACKAGE_NAME}[-_]${CPACK_PACKAGE_VERSION}[-_.]*")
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
