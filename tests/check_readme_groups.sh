#!/usr/bin/env bash
# Checks that the README names the groups of the program list, as tools/programs.sh
# reads it: under "## The programs", one bullet a group, in the list's order, each
# starting with the group's title in bold ("- **Lists and stacks**: ..."; the title is
# the group with blanks for its _, in any case). The README lists no programs, so a
# program added to a group that is there already changes nothing here.
#
#   check_readme_groups.sh SOURCE_FOLDER [README]
#
# README defaults to SOURCE_FOLDER/README.md; the list is the reader's own, or the one
# that PROGRAM_LIST names.
set -u
root=${1:-$(dirname "$0")/..}
readme=${2:-$root/README.md}
[ -r "$readme" ] || { echo "cannot read $readme" >&2; exit 1; }
groups=$("$root/tools/programs.sh" all group) || exit 1
expected=$(printf '%s\n' "$groups" | uniq | tr '_' ' ')
actual=$(awk '
  /^## / { section = ($0 == "## The programs"); next }
  section && /^- \*\*[^*]+\*\*/ {
    title = $0
    sub(/^- \*\*/, "", title)
    sub(/\*\*.*$/, "", title)
    print tolower(title)
  }' "$readme")
if [ "$expected" != "$actual" ]; then
  echo "$readme: the group bullets under \"## The programs\" differ from the groups of the" \
    "program list; mend $readme (< list, > README):" >&2
  diff <(printf '%s\n' "$expected") <(printf '%s\n' "$actual") >&2
  exit 1
fi
echo "the README names the $(printf '%s\n' "$expected" | wc -l | tr -d ' ') groups of the list"
