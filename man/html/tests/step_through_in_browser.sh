#!/usr/bin/env bash
# Runs the step-through's checks in the real Chromium (step_through_in_browser.py) on a
# program's page of the manual and on the page that structure_pictures, installed into
# a prefix of this test's own, writes for a changed Data file of that program.
#
#   step_through_in_browser.sh PYTHON CHROMIUM CHROMEDRIVER BUILD HTML PICTURES PROGRAM DATA TEXT
#
# DATA is PROGRAM's Data file, which gets TEXT.
set -u
python=$1 chromium=$2 chromedriver=$3 build=$4 html=$5 pictures=$6 program=$7 data=$8 text=$9
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" > "$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; exit 1; }
mkdir "$work/data"
printf '%s\n' "$text" > "$work/data/$data"
page=$(cd "$work/data" && "$work/prefix/bin/structure_pictures" "$program") || exit 1
"$python" "$(dirname "$0")/step_through_in_browser.py" "$chromium" "$chromedriver" "$html" \
  "$pictures" "$program" "$page"
