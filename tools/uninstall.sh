#!/usr/bin/env bash
# Removes an install of the programs from a prefix:
#
#   tools/uninstall.sh PREFIX
#
# It reads the list that every `cmake --install ... --prefix PREFIX` keeps in
# PREFIX/share/structure-demos/installed_files (cmake/install_list.cmake), removes
# each file the list names and then each folder it names that the installs made,
# once that folder is empty; a folder that still holds something else stays. It
# reads nothing of a build folder, so building the packages after the install, which
# writes build/install_manifest.txt anew with /usr paths, changes nothing here.
#
# A prefix with no such list, or a list with a path that leads out of the prefix
# (absolute, or through ".."), is refused with one line on standard error and status
# 1, and nothing is removed. On success one line says what was removed.
set -eu

list_path=share/structure-demos/installed_files
me=uninstall.sh
if [ $# -ne 1 ] || [ -z "$1" ]; then
  echo "usage: $me PREFIX (the prefix given to cmake --install)" >&2
  exit 2
fi
prefix=${1%/}
[ -n "$prefix" ] || prefix=/
list=$prefix/$list_path
if [ ! -f "$list" ]; then
  echo "$me: $1 holds no install of structure_demos (no $list_path): nothing removed" >&2
  exit 1
fi

# Every line is checked before anything is removed.
files=()
folders=()
number=0
while IFS= read -r line || [ -n "$line" ]; do
  number=$((number + 1))
  case $line in '#'* | '') continue ;; esac
  kind=${line%% *}
  path=${line#* }
  [ "$kind" != "$line" ] || kind=
  case /$path/ in
    //* | */../* | *//*)
      echo "$me: $list:$number: \"$path\" is not a path inside the prefix: nothing removed" >&2
      exit 1
      ;;
  esac
  case $kind in
    file) files+=("$path") ;;
    folder) folders+=("$path") ;;
    *)
      echo "$me: $list:$number: a line is \"file PATH\" or \"folder PATH\": nothing removed" >&2
      exit 1
      ;;
  esac
done < "$list"

removed_files=0
removed_folders=0
# The list itself is among the files; it goes last.
for path in ${files[@]+"${files[@]}"}; do
  [ "$prefix/$path" != "$list" ] || continue
  if [ -L "$prefix/$path" ] || [ -f "$prefix/$path" ]; then
    rm -f -- "$prefix/$path"
    removed_files=$((removed_files + 1))
  fi
done
rm -f -- "$list"
removed_files=$((removed_files + 1))
for path in ${folders[@]+"${folders[@]}"}; do
  if [ "$path" = . ]; then
    folder=$prefix
  else
    folder=$prefix/$path
  fi
  if [ -d "$folder" ] && [ ! -L "$folder" ] && rmdir -- "$folder" 2> /dev/null; then
    removed_folders=$((removed_folders + 1))
  fi
done
echo "removed from $1: $removed_files files and $removed_folders folders of the install"
