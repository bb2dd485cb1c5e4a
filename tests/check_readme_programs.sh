#!/usr/bin/env bash
# Checks that the README's table of programs says what the program list says (as
# tools/programs.sh reads it): the same programs in the same order, each named by a
# link to its manual page man/NAME.1, with its Data file ("built in" for none,
# "keyboard" for an interactive program) and the same description.
#
#   check_readme_programs.sh SOURCE_FOLDER
set -u
root=${1:-$(dirname "$0")/..}
listed=$("$root/tools/programs.sh" all name kind data description) || exit 1
expected=$(while IFS=$'\t' read -r name kind data description; do
  if [ "$kind" = interactive ]; then where=keyboard
  elif [ "$data" = - ]; then where="built in"
  else where="\`$data\`"; fi
  printf '| [%s](man/%s.1) | %s | %s |\n' "$name" "$name" "$where" "$description"
done <<<"$listed")
actual=$(awk '/^\| program \| data \| what it shows \|$/ {on=1; getline; next}
              on && /^\|/ {print; next} on {exit}' "$root/README.md")
if [ "$expected" != "$actual" ]; then
  echo "README.md's program table differs from the program list that tools/programs.sh" \
    "reads; mend README.md (< list, > README.md):" >&2
  diff <(printf '%s\n' "$expected") <(printf '%s\n' "$actual") >&2
  exit 1
fi
