# The list that an install keeps of itself, so that tools/uninstall.sh PREFIX removes
# exactly what the installs into PREFIX put there, and nothing that was there before
# or belongs to anything else: not build/install_manifest.txt, which every later
# install and every package build (under /usr) writes anew.
#
# Included by the install script (CMakeLists.txt), which calls
#   install_list_begin(FOLDERS...)   before the first file is installed, with the
#                                    folders (relative to the prefix) that the
#                                    install puts files in;
#   install_list_end(LIST NAME)      after the last, with the list's place relative
#                                    to the prefix and the project's name.
# The list holds one line a file, "file PATH", then one line a folder that an install
# made, "folder PATH", the deepest first, each PATH relative to the prefix ("." for
# the prefix itself, when the install made it). A folder counts as made when it did not
# exist before the install, or when an earlier list of the same prefix says so; files
# that an earlier list names and that are still there stay listed, so that installing
# again, or another version, loses none. The packages leave the list out
# (cmake/staged_install.cmake).

# An install script starts with no policy set; these functions are written for 3.25.
cmake_policy(VERSION 3.25)

# The prefix as the install writes it, DESTDIR included.
function(_install_list_root result_var)
  set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
  string(REGEX REPLACE "/+$" "" root "${root}")
  set(${result_var} "${root}" PARENT_SCOPE)
endfunction()

# The lines of an earlier list at PATH of the kind KIND (file or folder), their paths.
function(_install_list_read path kind result_var)
  set(paths "")
  if(EXISTS "${path}")
    file(STRINGS "${path}" lines REGEX "^${kind} ")
    foreach(line IN LISTS lines)
      string(LENGTH "${kind} " skip)
      string(SUBSTRING "${line}" ${skip} -1 entry)
      list(APPEND paths "${entry}")
    endforeach()
  endif()
  set(${result_var} "${paths}" PARENT_SCOPE)
endfunction()

# Notes which of the folders of the install, their parents and what lies below them
# exist before the install, in the install script's scope.
macro(install_list_begin)
  _install_list_root(_install_list_prefix)
  set(_install_list_existing "")
  set(_install_list_noted "")
  if(IS_DIRECTORY "${_install_list_prefix}")
    list(APPEND _install_list_existing .)
  endif()
  foreach(_install_list_folder IN ITEMS ${ARGN})
    while(NOT _install_list_folder STREQUAL "" AND NOT _install_list_folder STREQUAL ".")
      list(APPEND _install_list_noted "${_install_list_folder}")
      if(IS_DIRECTORY "${_install_list_prefix}/${_install_list_folder}")
        list(APPEND _install_list_existing "${_install_list_folder}")
        file(GLOB_RECURSE _install_list_below LIST_DIRECTORIES true
             RELATIVE "${_install_list_prefix}" "${_install_list_prefix}/${_install_list_folder}/*")
        foreach(_install_list_entry IN LISTS _install_list_below)
          if(IS_DIRECTORY "${_install_list_prefix}/${_install_list_entry}")
            list(APPEND _install_list_existing "${_install_list_entry}")
          endif()
        endforeach()
      endif()
      get_filename_component(_install_list_folder "${_install_list_folder}" DIRECTORY)
    endwhile()
  endforeach()
  list(REMOVE_DUPLICATES _install_list_noted)
endmacro()

function(install_list_end list_path name)
  _install_list_root(prefix)
  set(list_file "${prefix}/${list_path}")
  _install_list_read("${list_file}" file earlier_files)
  _install_list_read("${list_file}" folder earlier_folders)

  set(files "")
  foreach(installed IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
    string(FIND "${installed}" "${prefix}/" at)
    if(at EQUAL 0)
      string(LENGTH "${prefix}/" skip)
      string(SUBSTRING "${installed}" ${skip} -1 relative)
      list(APPEND files "${relative}")
    endif()
  endforeach()
  foreach(earlier IN LISTS earlier_files)
    if(NOT earlier STREQUAL list_path AND (EXISTS "${prefix}/${earlier}" OR IS_SYMLINK "${prefix}/${earlier}"))
      list(APPEND files "${earlier}")
    endif()
  endforeach()
  list(APPEND files "${list_path}")
  list(REMOVE_DUPLICATES files)
  list(SORT files)

  # The folders that hold the files, each with every folder above it up to the prefix.
  # A folder the install did not look at before it began (below none of the folders it
  # was given) counts as there before, so that it is never removed.
  set(folders "")
  foreach(path IN LISTS files)
    get_filename_component(folder "${path}" DIRECTORY)
    while(NOT folder STREQUAL "")
      list(APPEND folders "${folder}")
      get_filename_component(folder "${folder}" DIRECTORY)
    endwhile()
  endforeach()
  list(APPEND folders .)
  list(REMOVE_DUPLICATES folders)
  set(made "")
  foreach(folder IN LISTS folders)
    if(folder IN_LIST earlier_folders)
      list(APPEND made "${folder}")
    elseif(NOT folder IN_LIST _install_list_existing)
      set(looked_at FALSE)
      set(above "${folder}")
      while(NOT above STREQUAL "")
        if(above IN_LIST _install_list_noted OR above STREQUAL ".")
          set(looked_at TRUE)
          break()
        endif()
        get_filename_component(above "${above}" DIRECTORY)
      endwhile()
      if(looked_at)
        list(APPEND made "${folder}")
      endif()
    endif()
  endforeach()
  # The folders it made are rwxr-xr-x, as in the packages, whatever the umask:
  # file(INSTALL) makes them by mkdir, which the umask narrows in spite of
  # CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS, so that under umask 077 no other user
  # could reach the programs or structure_pictures' drawings. A folder that was there
  # before keeps its mode.
  foreach(folder IN LISTS made)
    file(CHMOD "${prefix}/${folder}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
                                                 GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endforeach()
  # The deepest first, so that each is empty by the time it is removed.
  set(by_depth "")
  foreach(folder IN LISTS made)
    string(REGEX REPLACE "[^/]" "" slashes "${folder}")
    string(LENGTH "${slashes}" depth)
    if(folder STREQUAL ".")
      set(depth -1)
    endif()
    math(EXPR key "900 - ${depth}")
    list(APPEND by_depth "${key}|${folder}")
  endforeach()
  list(SORT by_depth)

  set(text "# The files and folders that installs of ${name} put under this prefix,\n")
  string(APPEND text "# relative to it: tools/uninstall.sh PREFIX, in its sources, removes them.\n")
  foreach(path IN LISTS files)
    string(APPEND text "file ${path}\n")
  endforeach()
  foreach(entry IN LISTS by_depth)
    string(REGEX REPLACE "^[0-9]+\\|" "" folder "${entry}")
    string(APPEND text "folder ${folder}\n")
  endforeach()
  get_filename_component(list_folder "${list_file}" DIRECTORY)
  if(NOT IS_DIRECTORY "${list_folder}")
    file(MAKE_DIRECTORY "${list_folder}")
    file(CHMOD "${list_folder}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                            GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endif()
  file(WRITE "${list_file}" "${text}")
  file(CHMOD "${list_file}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  message(STATUS "Listing: ${list_file}")
endfunction()
