#!/bin/sh
# Runs mandoc's lint over every page of a manual folder (man1/, man7/) and fails on
# any message, style messages included, with two exceptions. mandoc looks up the
# pages named by .Xr only among the installed manuals, so "referenced manual not
# found" is dropped for a page that is in FOLDER itself; a reference to a page that
# is neither installed nor in FOLDER still fails. And the pages name the project and
# its version in .Os on purpose, where mandoc's style, written for the pages of a
# BSD system, wants the system left unnamed: "operating system explicitly specified"
# is dropped for "Os structure_demos" only. Then every page is rendered as a terminal
# of 80 columns shows it (mandoc -T ascii -O width=80), and a line wider than that, an
# example or a literal display that runs off the screen, fails too.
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
    *"STYLE: operating system explicitly specified: Os structure_demos ("*)
      continue
      ;;
  esac
  printf '%s\n' "$line"
done)
if [ -n "$left" ]; then
  printf '%s\n' "$left" >&2
  exit 1
fi
backspace=$(printf '\010')
wide=$(for page in $pages; do
  "$mandoc" -T ascii -O width=80 "$page" | sed "s/.$backspace//g" |
    awk -v page="${page##*/}" 'length($0) > 80 { print page ": " length($0) " columns: " $0 }'
done)
if [ -n "$wide" ]; then
  printf '%s\n' "$wide" >&2
  exit 1
fi
echo "$(($(printf '%s\n' "$pages" | wc -l))) pages, no message, none wider than 80 columns"
