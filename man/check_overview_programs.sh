#!/usr/bin/env bash
# Checks that the overview page's list of programs (structure_demos.7, the .Bl list
# under ".Ss The programs") names the programs of the program list, as
# tools/programs.sh reads it: the same programs in the same order, each an
# ".It Xr NAME 1" with a description, a ".Pq Pa DATAFILE" line exactly for a program
# with a Data file (and that file's name), and "(interactive)" exactly for an
# interactive program. The descriptions are worded for the page and are not compared.
#
#   check_overview_programs.sh SOURCE_FOLDER [PAGE]
#
# PAGE defaults to SOURCE_FOLDER/man/structure_demos.7.
set -u
root=${1:-$(dirname "$0")/..}
page=${2:-$root/man/structure_demos.7}
[ -r "$page" ] || { echo "cannot read $page" >&2; exit 1; }

# One line a program: its name, its Data file or -, and its kind.
listed=$("$root/tools/programs.sh" all name data kind) || exit 1
expected=$(printf '%s\n' "$listed" | tr '\t' ' ')
# The same from the page; an item that is not ".It Xr NAME 1" is shown as it stands,
# and one without a line of description says so.
actual=$(awk '
  function flush() {
    if (item == "") return
    if (!described) kind = kind " (no description)"
    print item " " (data == "" ? "-" : data) " " kind
    item = ""
  }
  /^\.S[hs] / { flush(); section = ($0 == ".Ss The programs"); listing = 0; next }
  !section { next }
  /^\.Bl / { listing = 1; next }
  /^\.El/ { flush(); section = 0; next }
  !listing { next }
  /^\.It / {
    flush()
    item = ($1 == ".It" && $2 == "Xr" && $4 == "1" && NF == 4) ? $3 : "\"" $0 "\""
    data = ""; kind = "report"; described = 0
    next
  }
  $1 == ".Pq" && $2 == "Pa" { data = (data == "" ? "" : data " ") $3; next }
  {
    described = 1
    if (index($0, "(interactive)")) kind = "interactive"
  }
  END { flush() }
' "$page")

if [ "$expected" != "$actual" ]; then
  echo "$page: the programs under \"The programs\" differ from the program list that" \
    "tools/programs.sh reads; mend $page (a line a program: name, Data file or -," \
    "kind; < list, > page):" >&2
  diff <(printf '%s\n' "$expected") <(printf '%s\n' "$actual") >&2
  exit 1
fi
