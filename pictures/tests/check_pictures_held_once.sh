#!/usr/bin/env bash
# A self-contained page holds each picture once: page_parts.sh, given pictures as data:
# URIs, puts no second copy in a link around the image, nor a third in a question's
# answer; given them as files (the manual), each picture still opens from its link.
#
#   check_pictures_held_once.sh DRAW_STRUCTURES PAGE_PARTS
set -u
engine=$1 parts=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# A session of list_sorted whose run asks questions, each answered by a next step.
printf 'key a\nline 5\nkey a\nline 3\nkey a\nline 8\nkey a\nline 4\nkey s\nkey r\nkey q\n' > "$work/script"
"$engine" --own-data list_sorted "$work" "$work/script" > /dev/null 2>&1 || { echo "FAIL: no drawing" >&2; exit 1; }
[ -s "$work/list_sorted.questions" ] || fail "the session asks no question, so the answers are not tried"
# A picture of its own for each: the page's parts read only its width.
while IFS=$'\t' read -r name _; do
  printf '<svg width="100pt" height="10pt"><text>%s</text></svg>\n' "$name" > "$work/$name.svg"
done < "$work/list_sorted.pictures"

# The page's parts as structure_pictures uses them (data: URIs), then as the manual does.
pictures=$work
# shellcheck source=../../man/html/page_parts.sh
. "$parts"
pictures_intro() { :; }
picture_src() { printf 'data:image/svg+xml;base64,%s' "$(base64 < "$work/$1.svg" | tr -d '\n')"; }
pictures_section list_sorted interactive > "$work/inline.html"
picture_src() { printf 'pictures/%s.svg' "$1"; }
pictures_section list_sorted interactive > "$work/manual.html"

while IFS=$'\t' read -r name _; do
  uri="data:image/svg+xml;base64,$(base64 < "$work/$name.svg" | tr -d '\n')"
  count=$(grep -oF "$uri" "$work/inline.html" | wc -l)
  [ "$count" -eq 1 ] || fail "$name is held $count times in the self-contained page"
  grep -qF "<a href=\"pictures/$name.svg\"><img src=\"pictures/$name.svg\"" "$work/manual.html" ||
    fail "$name does not open from its link on the manual's page"
done < "$work/list_sorted.pictures"
# Each answer of the self-contained page leads to a figure that is there.
grep -o 'href="#step-[0-9]*"' "$work/inline.html" | sed 's/href="#\(.*\)"/\1/' | sort -u |
  while read -r anchor; do
    grep -q "id=\"$anchor\"" "$work/inline.html" || echo "$anchor"
  done > "$work/missing"
[ ! -s "$work/missing" ] || fail "answers lead to steps not on the page: $(paste -sd ' ' "$work/missing")"
grep -q 'href="#step-' "$work/inline.html" || fail "no answer leads to its step"
[ "$failures" -eq 0 ] || exit 1
echo "each picture held once"
