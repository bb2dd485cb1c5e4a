#!/usr/bin/env bash
# The checks of the HTML manual must fail a manual with faults: the fixture
# faulty_manual/ has a missing page, a missing id, a missing picture, a picture that
# cannot be drawn, a blank page and one too wide for a laptop's screen, and lists a
# program without a page and one whose line in the index does not say what it shows.
# The fixture faulty_pages/ has a wide picture cut off on the left by a centred frame,
# one that still scrolls in print on a page that does not say its language, a text
# wider than its box in a picture, and a step-through with no role or name that a
# print shows one step of, with its answer folded, that marks the next step's lines,
# for the eye alone, takes the keys wherever the focus is, says only the step's number,
# and takes a wrong answer to its question for the right one (its drawing's files in
# faulty_pages/drawn/).
#
#   checks_catch_faults.sh links
#   checks_catch_faults.sh browser CHROMIUM
#   checks_catch_faults.sh pages PYTHON CHROMIUM CHROMEDRIVER
set -u
here=$(cd "$(dirname "$0")" && pwd)
fixture=$here/faulty_manual
failures=0
expect() {
  local output=$1 what=$2
  if ! grep -qF "$what" <<<"$output"; then
    echo "the check did not say: $what" >&2
    failures=$((failures + 1))
  fi
}

case $1 in
  links)
    if output=$(bash "$here/../check_links.sh" "$fixture" "$fixture/programs.tsv" 2>&1); then
      echo "check_links.sh passed the faulty manual:" >&2
      echo "$output" >&2
      exit 1
    fi
    expect "$output" "index.html: missing.html: no such file"
    expect "$output" "index.html: index.html#nowhere: no id nowhere in index.html"
    expect "$output" "index.html: missing.svg: no such file"
    expect "$output" "absent_program has no page"
    expect "$output" "index.html does not say what undescribed shows"
    if grep -q "#top" <<<"$output" || grep -q "broken.svg" <<<"$output"; then
      echo "check_links.sh named a link that resolves:" >&2
      echo "$output" >&2
      failures=$((failures + 1))
    fi
    ;;
  browser)
    if output=$(bash "$here/../check_in_browser.sh" "$2" "$fixture/index.html" 2>&1); then
      echo "check_in_browser.sh passed a page whose pictures do not load:" >&2
      echo "$output" >&2
      exit 1
    fi
    expect "$output" "picture not shown: missing.svg"
    expect "$output" "picture not shown: broken.svg"
    if output=$(bash "$here/../check_in_browser.sh" "$2" "$fixture/blank.html" 2>&1); then
      echo "check_in_browser.sh passed a blank page:" >&2
      echo "$output" >&2
      exit 1
    fi
    expect "$output" "the page is blank"
    if output=$(bash "$here/../check_in_browser.sh" "$2" "$fixture/wide.html" 2>&1); then
      echo "check_in_browser.sh passed a page that needs scrolling sideways:" >&2
      echo "$output" >&2
      exit 1
    fi
    expect "$output" "the page needs scrolling sideways"
    ;;
  pages)
    pages=$here/faulty_pages
    if output=$("$2" "$here/pages_in_browser.py" "$3" "$4" "$pages" "$pages/drawn" 2>&1); then
      echo "pages_in_browser.py passed the faulty pages:" >&2
      echo "$output" >&2
      exit 1
    fi
    expect "$output" "cut.1.html at 1280 pixels: pictures/wide.svg reaches"
    expect "$output" "print.1.html in print: pictures/wide.svg scrolls in its frame"
    expect "$output" "steps.1.html in print: pictures/overflow.svg does not show"
    expect "$output" 'overflow.svg: "a text far wider than its box"'
    expect "$output" "steps.1.html, picture 1: marks ['line of step two'], not its lines ['line of step one']"
    expect "$output" "1 marked lines, 0 of them marked for assistive technology"
    expect "$output" "the live region says 'step 2 of 2', not the caption 'step two'"
    expect "$output" "the right answer 'x' was told 'Wrong.'"
    expect "$output" "the wrong answer 'y' was told 'Right.'"
    expect "$output" "End pressed outside the step-through moved it"
    expect "$output" "print.1.html: the page does not say its language"
    expect "$output" "steps.1.html: the step-through without an id is no labelled region"
    # A wide picture that scrolls from its left edge is no fault on a screen.
    if grep -q "print.1.html at 1280" <<<"$output"; then
      echo "pages_in_browser.py named a picture that can be scrolled to:" >&2
      echo "$output" >&2
      failures=$((failures + 1))
    fi
    ;;
  *)
    echo "usage: checks_catch_faults.sh links | browser CHROMIUM | pages PYTHON CHROMIUM CHROMEDRIVER" >&2
    exit 2
    ;;
esac
[ "$failures" -eq 0 ] || exit 1
echo "the checks fail the faulty manual, naming each fault"
