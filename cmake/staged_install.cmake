# Run by CPack (CPACK_PRE_BUILD_SCRIPTS, set in cmake/packaging.cmake and
# cmake/windows_package.cmake) on the staged install of every package, after the
# .deb's own layout (cmake/debian_layout.cmake), right before it is packed.
#  - The list that an install into a prefix keeps for tools/uninstall.sh
#    (CPACK_RELEASE_INSTALL_LIST, cmake/install_list.cmake) is left out, with its
#    folder: a package is removed by its package manager, or by removing its folder.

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
