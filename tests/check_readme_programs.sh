#!/usr/bin/env bash
# Checks that the README's table of programs says what programs.list says: the same
# programs in the same order, each with its Data file ("built in" for none,
# "keyboard" for an interactive program) and the same description.
#
#   check_readme_programs.sh SOURCE_FOLDER
set -u
root=${1:-$(dirname "$0")/..}
expected=$(while read -r name _folder kind data rest; do
  case $name in ''|'#'*) continue ;; esac
  if [ "$kind" = interactive ]; then where=keyboard
  elif [ "$data" = - ]; then where="built in"
  else where="\`$data\`"; fi
  printf '| %s | %s | %s |\n' "$name" "$where" "$rest"
done <"$root/programs.list")
actual=$(awk '/^\| program \| data \| what it shows \|$/ {on=1; getline; next}
              on && /^\|/ {print; next} on {exit}' "$root/README.md")
if [ "$expected" != "$actual" ]; then
  echo "README.md's program table differs from programs.list:" >&2
  diff <(printf '%s\n' "$expected") <(printf '%s\n' "$actual") >&2
  exit 1
fi
