#!/usr/bin/env bash
# Runs pages_in_browser.py, one Chromium for all, on every page of the HTML manual and
# on a manual of the fixture drawn_fixture/: a program's pictures written by hand as
# draw_structures writes them, with an example run of its own report and questions of
# each kind (choices, a number, a why without an explanation) and a picture wider than
# any screen. The fixture's manual is built here by build_html.sh, its pictures laid
# out by Graphviz, so that the pages' handling of examples and questions is pressed
# whether or not a drawing of the manual asks any.
#
#   pages_in_browser.sh PYTHON CHROMIUM CHROMEDRIVER MANDOC DOT HTML PICTURES
set -u
python=$1 chromium=$2 chromedriver=$3 mandoc=$4 dot=$5 html=$6 pictures=$7
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -R "$here/drawn_fixture/pictures" "$work/pictures"
for description in "$work"/pictures/*.dot; do
  "$dot" -Tsvg -o "${description%.dot}.svg" "$description" || exit 1
done
bash "$here/../build_html.sh" "$mandoc" "$here/drawn_fixture/pages" "$work/pictures" \
  "$here/drawn_fixture/programs.tsv" "$here/.." "$work/html" || exit 1
"$python" "$here/pages_in_browser.py" "$chromium" "$chromedriver" "$html" "$pictures" \
  "$work/html" "$work/pictures"
