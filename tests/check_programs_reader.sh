#!/usr/bin/env bash
# Checks tools/programs.sh, the shell reader of the program list, on lists of its own
# (through PROGRAM_LIST): each selection and column, the order of columns asked for,
# blanks kept inside a description, a last line without a line end, and the refusals
# (status 2 for an unknown selection or column, 1 for a list line that is not a
# program line or a list that cannot be read). Then the real list, found by the
# reader itself from any current folder.
#
#   check_programs_reader.sh SOURCE_FOLDER
set -uo pipefail
root=$(cd "$1" && pwd)
reader=$root/tools/programs.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/elsewhere"

# $1 is the text of the list the cases read.
list=$work/list
make_list() { printf '%s' "$1" > "$list"; }

failures=0
count=0
# case_ ARGUMENTS STATUS EXPECTED_STDOUT: runs the reader on the list from another
# folder with the words of ARGUMENTS; a refusal (a status other than 0) must print
# one line on standard error and nothing on standard output.
case_() {
  local arguments=$1 expected_status=$2 expected=$3 status=0
  count=$((count + 1))
  # shellcheck disable=SC2086 # the words of ARGUMENTS are the reader's arguments
  (cd "$work/elsewhere" && PROGRAM_LIST=$list bash "$reader" $arguments) \
    > "$work/stdout" 2> "$work/stderr" || status=$?
  local problem=
  if [ "$status" -ne "$expected_status" ]; then
    problem="status $status, not $expected_status"
  elif [ "$status" -eq 0 ] && [ "$(cat "$work/stdout")" != "$expected" ]; then
    problem="other output"
  elif [ "$status" -eq 0 ] && [ -s "$work/stderr" ]; then
    problem="something on standard error"
  elif [ "$status" -ne 0 ] && { [ -s "$work/stdout" ] || [ "$(wc -l < "$work/stderr")" -ne 1 ]; }; then
    problem="not one line on standard error alone"
  fi
  if [ -n "$problem" ]; then
    echo "programs.sh $arguments (case $count): $problem" >&2
    if [ "$expected_status" -eq 0 ]; then
      diff <(printf '%s\n' "$expected") "$work/stdout" | sed 's/^/  /' >&2
    fi
    sed 's/^/  stderr: /' "$work/stderr" >&2
    failures=$((failures + 1))
  fi
}

T=$'\t'
make_list "# name folder kind data description

alpha    fa   report       -        a fixed report,  two  blanks kept
beta${T}fb${T}report${T}B.DAT${T}columns apart by tabs
# a comment between programs
gamma    fc   interactive  -        keys only
delta    fd   interactive  D.DAT    keys and a file   
epsilon  fe   report       E.DAT    the last line, without a line end"

case_ ''                         0 $'alpha\nbeta\ngamma\ndelta\nepsilon'
case_ 'all'                      0 $'alpha\nbeta\ngamma\ndelta\nepsilon'
case_ 'name'                     0 $'alpha\nbeta\ngamma\ndelta\nepsilon'
case_ 'report'                   0 $'alpha\nbeta\nepsilon'
case_ 'interactive'              0 $'gamma\ndelta'
case_ 'fixed'                    0 'alpha'
case_ 'reading'                  0 $'beta\ndelta\nepsilon'
case_ 'folder'                   0 $'fa\nfb\nfc\nfd\nfe'
case_ 'reading data name'        0 "B.DAT${T}beta"$'\n'"D.DAT${T}delta"$'\n'"E.DAT${T}epsilon"
case_ 'interactive kind folder'  0 "interactive${T}fc"$'\n'"interactive${T}fd"
case_ 'all description'          0 $'a fixed report,  two  blanks kept\ncolumns apart by tabs\nkeys only\nkeys and a file\nthe last line, without a line end'
case_ 'fixed name name'          0 "alpha${T}alpha"
case_ 'report name folder kind data description' 0 \
  "alpha${T}fa${T}report${T}-${T}a fixed report,  two  blanks kept"$'\n'"beta${T}fb${T}report${T}B.DAT${T}columns apart by tabs"$'\n'"epsilon${T}fe${T}report${T}E.DAT${T}the last line, without a line end"
case_ 'reports'                  2 ''
case_ 'report Name'              2 ''
case_ 'name report'              2 ''
case_ 'all fixed'                2 ''
case_ 'report name -'            2 ''

# Lines the reader must refuse, each in an otherwise good list.
good="alpha    fa   report       -        a fixed report"$'\n'
for line in \
  "beta     fb   report       -" \
  "beta     fb   reports      -        a kind that is none" \
  "  beta   fb   report       -        a name that does not start the line" \
  "Beta     fb   report       -        a name in capitals" \
  "beta     f/b  report       -        a folder that is a path"; do
  make_list "$good$line"$'\n'
  case_ 'all' 1 ''
  grep -q ':2: ' "$work/stderr" || {
    echo "the refusal of '$line' does not give its line number: $(cat "$work/stderr")" >&2
    failures=$((failures + 1))
  }
done
rm "$list"
case_ 'all' 1 ''

# The real list, found next to the reader whatever the current folder, reads without
# a refusal, and every program is a report or interactive, exactly once.
unset PROGRAM_LIST
all=$(cd "$root" && bash tools/programs.sh all) || { echo "the program list is refused" >&2; exit 1; }
[ -n "$all" ] || { echo "the program list gives no programs" >&2; failures=$((failures + 1)); }
for folder in "$work/elsewhere" "$root/man"; do
  if [ "$(cd "$folder" && bash "$reader" all)" != "$all" ]; then
    echo "the reader run from $folder gives other programs" >&2
    failures=$((failures + 1))
  fi
done
if [ "$(cd "$root/man" && bash ../tools/programs.sh all)" != "$all" ]; then
  echo "the reader started as ../tools/programs.sh gives other programs" >&2
  failures=$((failures + 1))
fi
split=$( { bash "$reader" report; bash "$reader" interactive; } | sort)
if [ "$(printf '%s\n' "$all" | sort)" != "$split" ]; then
  echo "the report and the interactive programs are not every program once" >&2
  failures=$((failures + 1))
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures failures in $count cases" >&2
  exit 1
fi
echo "$count cases as expected"
