# Run by CPack (CPACK_PRE_BUILD_SCRIPTS, set in cmake/packaging.cmake and
# cmake/windows_package.cmake) on the staged install of every package, after the
# .deb's own layout (cmake/debian_layout.cmake), right before it is packed.
#  - The list that an install into a prefix keeps for tools/uninstall.sh
#    (CPACK_RELEASE_INSTALL_LIST, cmake/install_list.cmake) is left out, with its
#    folder: a package is removed by its package manager, or by removing its folder.
#  - Every folder is made rwxr-xr-x, every file rwxr-xr-x when its owner may run it
#    and rw-r--r-- otherwise. CPack makes the staged folders itself (the top one, usr/,
#    share/, ...) and they come with the packer's umask: under umask 077 a .deb would
#    hold drwx------ folders that no other user can enter once it is unpacked, and its
#    bytes would differ from those of a build under umask 022. So the packages are
#    the same bytes whatever the umask.

set(staged "${CPACK_TEMPORARY_DIRECTORY}")
if(NOT IS_DIRECTORY "${staged}")
  message(FATAL_ERROR "no staged install in ${staged}")
endif()

if(NOT CPACK_RELEASE_INSTALL_LIST STREQUAL "")
  file(GLOB_RECURSE lists LIST_DIRECTORIES false "${staged}/*/${CPACK_RELEASE_INSTALL_LIST}"
       "${staged}/${CPACK_RELEASE_INSTALL_LIST}")
  foreach(list_file IN LISTS lists)
    file(REMOVE "${list_file}")
    get_filename_component(list_folder "${list_file}" DIRECTORY)
    file(GLOB left "${list_folder}/*")
    if(left STREQUAL "")
      file(REMOVE_RECURSE "${list_folder}")
    endif()
  endforeach()
endif()

set(folder_mode OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(file_mode OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
file(CHMOD "${staged}" PERMISSIONS ${folder_mode})
file(GLOB_RECURSE entries LIST_DIRECTORIES true "${staged}/*")
foreach(entry IN LISTS entries)
  if(IS_SYMLINK "${entry}")
    continue()
  elseif(IS_DIRECTORY "${entry}")
    file(CHMOD "${entry}" PERMISSIONS ${folder_mode})
  else()
    # A program keeps its owner's right to run it, for everyone.
    execute_process(COMMAND test -x "${entry}" RESULT_VARIABLE not_runnable)
    if(not_runnable EQUAL 0)
      file(CHMOD "${entry}" PERMISSIONS ${folder_mode})
    else()
      file(CHMOD "${entry}" PERMISSIONS ${file_mode})
    endif()
  endif()
endforeach()
