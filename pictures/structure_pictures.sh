#!/usr/bin/env bash
# structure_pictures: the pictures of one program's structure built from your own data,
# as one self-contained HTML page: the pictures inline, the step-through beside the
# report, the legend and the questions, as the HTML manual shows them for the bundled
# samples.
#
#   structure_pictures PROGRAM [SESSION_SCRIPT]
#
# Run in the folder that holds PROGRAM's Data file (by its fixed name, as the program
# reads it); a program with built-in data is drawn as built; an interactive program
# takes a session script of key and line lines (structure_pictures(1) tells the
# language). Writes PROGRAM.html in the current folder, whole or not at all, and
# prints its path.
#
# Status 0 with the page written; 1 with one line on standard error and no page: the
# program's own line for a Data file it refuses, a line naming the folder that cannot
# be written, or the package to install when Graphviz's dot is missing; 2 for a wrong
# command line.
#
# Installed as PREFIX/bin/structure_pictures, beside PREFIX/libexec/structure-demos/
# draw_structures (the drawings) and PREFIX/share/structure-demos/ (page_parts.sh,
# style.css, step_through.js).
set -u
LC_ALL=C
me=structure_pictures
fail() {
  echo "$me: $*" >&2
  exit 1
}
if [ $# -lt 1 ] || [ $# -gt 2 ] || [ "${1#-}" != "$1" ]; then
  echo "usage: $me PROGRAM [SESSION_SCRIPT]" >&2
  exit 2
fi
program=$1
session=${2:-}

# The install's own files, found from where this command lies (PREFIX/bin), with no
# other command run first: so a missing Graphviz is what is said, whatever else is
# missing too.
case $0 in */*) bin=${0%/*} ;; *) bin=. ;; esac
prefix=$(cd "$bin/.." && pwd -P)
engine=$prefix/@CMAKE_INSTALL_LIBEXECDIR@/@PACKAGE_NAME@/draw_structures
parts=$prefix/@CMAKE_INSTALL_DATADIR@/@PACKAGE_NAME@
[ -x "$engine" ] || fail "cannot find its drawings at $engine"
dot=$(command -v dot) ||
  fail "Graphviz's dot is not installed (Debian, Ubuntu: apt-get install graphviz)"
command -v base64 > /dev/null || fail "base64 is not installed (coreutils)"

known=$("$engine" --programs) || exit 1
kind=$(printf '%s\n' "$known" | awk -F'\t' -v name="$program" '$1 == name { print $2 }')
data=$(printf '%s\n' "$known" | awk -F'\t' -v name="$program" '$1 == name { print $3 }')
if [ -z "$kind" ]; then
  fail "$program is none of the programs it draws: $(printf '%s\n' "$known" | cut -f1 | paste -sd ' ' -)"
fi
if [ "$kind" = interactive ] && [ -z "$session" ]; then
  fail "$program is interactive: give a session script of its keys and typed lines (see structure_pictures(1))"
fi
if [ "$kind" = report ] && [ -n "$session" ]; then
  fail "$program reads no keys: it takes no session script"
fi

folder=$(pwd -P)
page=$folder/$program.html
[ -w "$folder" ] || fail "cannot write $page: the folder $folder is not writable"

work=$(mktemp -d "${TMPDIR:-/tmp}/$me.XXXXXX") || fail "cannot make a temporary folder"
trap 'rm -rf "$work" "$page.part"' EXIT

arguments=(--own-data "$program" "$work")
if [ -n "$session" ]; then
  [ -r "$session" ] || fail "cannot read the session script $session"
  arguments+=("$(cd "$(dirname "$session")" && pwd)/${session##*/}")
fi
# The drawing runs the program's own operations: a Data file it refuses gets the
# program's own line, which is passed on as it stands.
"$engine" "${arguments[@]}" > "$work/$program.output" || exit 1
while IFS=$'\t' read -r name _; do
  messages=$("$dot" -Tsvg -o "$work/$name.svg" "$work/$name.dot" 2>&1) ||
    fail "Graphviz's dot failed on a picture: $messages"
done < "$work/$program.pictures"

pictures=$work
# shellcheck source=../man/html/page_parts.sh
. "$parts/page_parts.sh"
picture_src() {
  printf 'data:image/svg+xml;base64,%s' "$(base64 < "$work/$1.svg" | tr -d '\n')"
}
pictures_intro() {
  local name=$1 order=$3 where
  if [ -n "$session" ]; then
    where="the keys and lines of your session script <code>$(escaped "${session##*/}")</code>"
  elif [ "$data" != - ]; then
    where="your <code>$(escaped "$data")</code> in <code>$(escaped "$folder")</code>"
  else
    where="its built-in data (it reads no Data file, so its pictures are always these)"
  fi
  if [ "$order" = steps ]; then
    printf '<p class="Pp">Your data, step by step: the structure that <code class="Nm">%s</code> builds from %s, drawn by its own functions, beside the report it prints for that data.</p>\n' \
      "$name" "$where"
  else
    printf '<p class="Pp">Your data: the structure that <code class="Nm">%s</code> builds from %s, drawn by its own functions.</p>\n' \
      "$name" "$where"
  fi
}

{
  printf '<!DOCTYPE html>\n<html lang="en">\n<head>\n<meta charset="utf-8"/>\n'
  printf '<meta name="viewport" content="width=device-width, initial-scale=1.0"/>\n'
  printf '<title>%s: the pictures of your data</title>\n<style>\n' "$(escaped "$program")"
  cat "$parts/style.css"
  printf '</style>\n</head>\n<body>\n<h1 class="Sh">%s: the pictures of your data</h1>\n' "$(escaped "$program")"
  pictures_section "$program" "$kind"
  if [ "$(head -n 1 "$work/$program.legend")" != steps ]; then
    printf '<section class="Sh">\n<h1 class="Sh" id="REPORT">REPORT</h1>\n'
    printf '<p class="Pp">What <code class="Nm">%s</code> prints for this data:</p>\n<pre>%s</pre>\n</section>\n' \
      "$(escaped "$program")" "$(escaped "$(cat "$work/$program.output")")"
  fi
  printf '<script>\n'
  cat "$parts/step_through.js"
  printf '</script>\n</body>\n</html>\n'
} > "$page.part" 2> "$work/errors" || fail "cannot write $page: $(head -n 1 "$work/errors")"
mv "$page.part" "$page" 2> "$work/errors" || fail "cannot write $page: $(head -n 1 "$work/errors")"
trap 'rm -rf "$work"' EXIT
printf '%s\n' "$page"
