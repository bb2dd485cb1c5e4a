#!/usr/bin/env bash
# Checks tools/programs.sh, the one reader of the program list, on lists of its own
# (through PROGRAM_LIST): each selection and column, the order of columns asked for,
# blanks kept inside a description, a last line without a line end, and the refusals
# (status 2 for an unknown selection or column, 1 for a list line that is refused or a
# list that cannot be read). Every list is read by the build's side too
# (print_program_list.cmake, which runs the reader as configure does), which must give
# the same programs, column for column, and refuse the same lines with the reader's
# own words. Then the real list, found by the reader itself from any current folder.
#
#   check_programs_reader.sh SOURCE_FOLDER [CMAKE]
set -uo pipefail
root=$(cd "$1" && pwd)
reader=$root/tools/programs.sh
cmake=${2:-cmake}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/elsewhere"

failures=0
count=0
# $1 is the text of the list the cases read. The build's side reads it at once.
list=$work/list
make_list() {
  printf '%s' "$1" > "$list"
  local status=0 build_status=0
  PROGRAM_LIST=$list bash "$reader" all name folder kind data group session description \
    > "$work/rows" 2> "$work/refusal" || status=$?
  "$cmake" -DPROGRAM_LIST_FILE="$list" -DOUTPUT="$work/build_rows" \
    -P "$root/tests/print_program_list.cmake" > /dev/null 2> "$work/build_refusal" ||
    build_status=$?
  count=$((count + 1))
  if [ "$status" -eq 0 ] && [ "$build_status" -eq 0 ]; then
    if ! cmp -s "$work/rows" "$work/build_rows"; then
      echo "the build reads list $count otherwise than the reader (< reader, > build):" >&2
      diff "$work/rows" "$work/build_rows" | sed 's/^/  /' >&2
      failures=$((failures + 1))
    fi
  elif [ "$status" -eq 0 ] || [ "$build_status" -eq 0 ]; then
    echo "list $count: the reader gives status $status, the build $build_status:" >&2
    cat "$work/refusal" "$work/build_refusal" | sed 's/^/  /' >&2
    failures=$((failures + 1))
  # CMake breaks its message into lines. The joined lines go to a file first, since
  # under pipefail grep -q, which quits at its first match, would fail the writer.
  elif tr -s ' \n' '  ' < "$work/build_refusal" > "$work/joined_refusal" &&
       ! grep -qF "$(cat "$work/refusal")" "$work/joined_refusal"; then
    echo "list $count: the build refuses it without the reader's line ($(cat "$work/refusal")):" >&2
    sed 's/^/  /' "$work/build_refusal" >&2
    failures=$((failures + 1))
  fi
}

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
make_list "# name folder kind data group session description

alpha    fa   report       -        g_1  -     a fixed report,  two  blanks kept
beta${T}fb${T}report${T}B.DAT${T}g_1${T}-${T}columns apart by tabs
# a comment between programs
gamma    fc   interactive  -        g2   keys  keys only; [brackets and a semicolon]
delta2   fd   interactive  D.DAT    g2   case_2  keys and a file, a tab${T}inside   
epsilon  f3   report       E.DAT    g3   -     the last line, without a line end"

case_ ''                         0 $'alpha\nbeta\ngamma\ndelta2\nepsilon'
case_ 'all'                      0 $'alpha\nbeta\ngamma\ndelta2\nepsilon'
case_ 'name'                     0 $'alpha\nbeta\ngamma\ndelta2\nepsilon'
case_ 'report'                   0 $'alpha\nbeta\nepsilon'
case_ 'interactive'              0 $'gamma\ndelta2'
case_ 'fixed'                    0 'alpha'
case_ 'reading'                  0 $'beta\ndelta2\nepsilon'
case_ 'folder'                   0 $'fa\nfb\nfc\nfd\nf3'
case_ 'group'                    0 $'g_1\ng_1\ng2\ng2\ng3'
case_ 'interactive session'      0 $'keys\ncase_2'
case_ 'report session'           0 $'-\n-\n-'
case_ 'reading data name'        0 "B.DAT${T}beta"$'\n'"D.DAT${T}delta2"$'\n'"E.DAT${T}epsilon"
case_ 'interactive kind folder'  0 "interactive${T}fc"$'\n'"interactive${T}fd"
case_ 'all description'          0 "a fixed report,  two  blanks kept"$'\n'"columns apart by tabs"$'\n'"keys only; [brackets and a semicolon]"$'\n'"keys and a file, a tab${T}inside"$'\n'"the last line, without a line end"
case_ 'fixed name name'          0 "alpha${T}alpha"
case_ 'report name folder kind data group session description' 0 \
  "alpha${T}fa${T}report${T}-${T}g_1${T}-${T}a fixed report,  two  blanks kept"$'\n'"beta${T}fb${T}report${T}B.DAT${T}g_1${T}-${T}columns apart by tabs"$'\n'"epsilon${T}f3${T}report${T}E.DAT${T}g3${T}-${T}the last line, without a line end"
case_ 'reports'                  2 ''
case_ 'report Name'              2 ''
case_ 'name report'              2 ''
case_ 'all fixed'                2 ''
case_ 'report name -'            2 ''

# Lines the reader must refuse, each in an otherwise good list, and the lines it must
# take there.
good="alpha    fa   report       -        g1   -      a fixed report"$'\n'
for line in \
  "beta     fb   report       -        g1   -" \
  "beta     fb   report       -" \
  "beta     fb   reports      -        g1   -      a kind that is none" \
  "  beta   fb   report       -        g1   -      a name that does not start the line" \
  "Beta     fb   report       -        g1   -      a name in capitals" \
  "2beta    fb   report       -        g1   -      a name that starts with a digit" \
  "beta     f/b  report       -        g1   -      a folder that is a path" \
  "beta     fb   report       -        G-1  -      a group that is no name" \
  "beta     fb   report       -        g1   keys   a report program with a session" \
  "beta     fb   interactive  -        g1   -      an interactive program without one" \
  "alpha    fb   report       -        g1   -      a name listed twice"; do
  make_list "$good$line"$'\n'
  case_ 'all' 1 ''
  grep -q ':2: ' "$work/stderr" || {
    echo "the refusal of '$line' does not give its line number: $(cat "$work/stderr")" >&2
    failures=$((failures + 1))
  }
done
make_list "${good}beta fb report - g2 - b"$'\n'"gamma fc report - g1 - a group that comes back"$'\n'
case_ 'all' 1 ''
grep -q ':3: the lines of group g1 do not stand together' "$work/stderr" || {
  echo "a group that comes back is not refused at its line: $(cat "$work/stderr")" >&2
  failures=$((failures + 1))
}
make_list "${good}beta2_x fb_2 report - g1 - names with digits and _"$'\n'"gamma${T}fc${T}interactive${T}-${T}g1${T}keys_2${T}tabs"$'\n'
case_ 'all name session' 0 "alpha${T}-"$'\n'"beta2_x${T}-"$'\n'"gamma${T}keys_2"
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
