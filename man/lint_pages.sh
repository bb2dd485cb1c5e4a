#!/bin/sh
# Runs mandoc's lint over every page of a manual folder (man1/, man7/) and fails on
# any message, style messages included, with one exception: mandoc looks up the
# pages named by .Xr only among the installed manuals, so "referenced manual not
# found" is dropped for a page that is in FOLDER itself. A reference to a page that
# is neither installed nor in FOLDER still fails.
#
#   lint_pages.sh MANDOC FOLDER
mandoc=$1
folder=$2
pages=$(ls "$folder"/man1/*.1 "$folder"/man7/*.7)
messages=$("$mandoc" -Tlint $pages 2>&1)
left=$(printf '%s\n' "$messages" | while IFS= read -r line; do
  [ -n "$line" ] || continue
  case $line in
    *"STYLE: referenced manual not found: Xr "*)
      reference=${line##*: Xr }
      reference=${reference%% (*}
      name=${reference% *}
      section=${reference#* }
      [ -f "$folder/man$section/$name.$section" ] && continue
      ;;
  esac
  printf '%s\n' "$line"
done)
if [ -n "$left" ]; then
  printf '%s\n' "$left" >&2
  exit 1
fi
echo "$(($(printf '%s\n' "$pages" | wc -l))) pages, no message"
