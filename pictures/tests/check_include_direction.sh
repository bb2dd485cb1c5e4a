#!/usr/bin/env bash
# The pictures sit above the structures: no source of a structure folder (a folder
# named in the program list, and the shared field_reader/ and program_entry/)
# includes anything from pictures/. A structure that must be seen offers its steps as
# operations of its own; the drawing drives them.
#
#   check_include_direction.sh SOURCE_FOLDER
set -u
root=$(cd "$1" && pwd)
folders=$("$root/tools/programs.sh" all folder | sort -u) || exit 1
found=0
for folder in $folders field_reader program_entry; do
  [ -d "$root/$folder" ] || continue
  while IFS= read -r line; do
    echo "$line: a structure folder includes the pictures" >&2
    found=$((found + 1))
  done < <(cd "$root" && grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"pictures/' \
             --include='*.cpp' --include='*.hpp' "$folder")
done
[ "$found" -eq 0 ] || exit 1
echo "no structure folder includes the pictures"
