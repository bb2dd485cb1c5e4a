#!/usr/bin/env bash
# Checks that the order of reading of the HTML manual (reading_order) names every
# program of PROGRAMS (one line a program, its name first) exactly once, and nothing
# else.
#
#   check_reading_order.sh READING_ORDER PROGRAMS
set -u
ordered=$(grep -v -e '^#' -e '^$' "$1" | sed 's/^[^:]*://' | tr ' ' '\n' | grep -v '^$' | sort)
listed=$(cut -f1 "$2" | sort)
if [ "$ordered" != "$listed" ]; then
  echo "$1 must name each program once; < in the order, > in the program list:" >&2
  diff <(printf '%s\n' "$ordered") <(printf '%s\n' "$listed") >&2
  exit 1
fi
echo "the order of reading names each of the $(printf '%s\n' "$listed" | wc -l) programs once"
