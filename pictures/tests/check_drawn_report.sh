#!/usr/bin/env bash
# The drawing of a report program runs the program's own operations on the program's
# data, so the report it printed while drawing (draw_program.sh keeps it as
# PROGRAM.output) is the program's report, byte for byte: the program is run on a copy
# of the samples and the two compared.
#
#   check_drawn_report.sh DRAWN_OUTPUT SAMPLES COMMAND...
set -u
drawn=$1 samples=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$samples"/* "$work/"
(cd "$work" && "$@") > "$work/report" 2> "$work/errors" < /dev/null ||
  { echo "the program failed on the samples: $(cat "$work/errors")" >&2; exit 1; }
if ! cmp -s "$drawn" "$work/report"; then
  echo "$drawn is not the program's report (< drawn, > program):" >&2
  diff "$drawn" "$work/report" | head -20 >&2
  exit 1
fi
echo "the drawing printed the program's report, $(wc -c < "$work/report" | tr -d ' ') bytes"
