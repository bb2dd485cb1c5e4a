#!/usr/bin/env bash
# structure_pictures as a user runs it: installed into a prefix of its own, run in
# folders of the user's own data. Each case states what must come of it:
#   a page for the bundled samples, for a changed Data file (the page follows the
#   file), for a program with built-in data, for an interactive session and for each
#   interactive program's session script among the installed samples;
#   a Data file the program refuses: the program's own line, status 1, no page and
#   nothing half written;
#   a folder that cannot be written, a missing Graphviz, an unknown program, an
#   interactive program without its session: one line, status 1, no page.
#
#   check_structure_pictures.sh BUILD SAMPLES INTERACTIVE SESSION_SCRIPT PROGRAMS_BIN
#
# SESSION_SCRIPT is a session of the interactive program INTERACTIVE; PROGRAMS_BIN is
# the build's bin/, whose programs say what the right diagnostic line is.
set -u
build=$1 samples=$2 interactive=$3 session=$4 bin=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" > "$work/install.log" 2>&1 ||
  { echo "the install failed:" >&2; cat "$work/install.log" >&2; exit 1; }
command=$prefix/bin/structure_pictures
failures=0
fault() {
  echo "case $1: $2" >&2
  failures=$((failures + 1))
}

# run NAME FOLDER ARGUMENTS...: runs the command in FOLDER, keeping its status,
# standard output and standard error in $work/NAME.*.
run() {
  local name=$1 folder=$2
  shift 2
  (cd "$folder" && "$command" "$@") > "$work/$name.out" 2> "$work/$name.err"
  echo $? > "$work/$name.status"
}
expect_page() {
  local name=$1 folder=$2 program=$3
  [ "$(cat "$work/$name.status")" -eq 0 ] || { fault "$name" "status $(cat "$work/$name.status"): $(cat "$work/$name.err")"; return; }
  [ -s "$folder/$program.html" ] || { fault "$name" "no page $folder/$program.html"; return; }
  [ "$(cat "$work/$name.out")" = "$(cd "$folder" && pwd -P)/$program.html" ] ||
    fault "$name" "it printed '$(cat "$work/$name.out")', not the page's path"
  [ ! -s "$work/$name.err" ] || fault "$name" "something on standard error: $(cat "$work/$name.err")"
  grep -q 'data:image/svg+xml;base64,' "$folder/$program.html" || fault "$name" "no picture inline"
  grep -q 'Your data' "$folder/$program.html" || fault "$name" "the page does not say it shows your data"
  ! grep -qiw 'sample' "$folder/$program.html" || fault "$name" "the page speaks of the bundled sample"
  ! grep -q 'dcca\|repeated rows' "$folder/$program.html" || fault "$name" "the page draws an example of the manual"
  ! grep -qE '(src|href)="pictures/' "$folder/$program.html" || fault "$name" "the page refers to files beside it"
}
expect_refusal() {
  local name=$1 folder=$2 program=$3 line=$4
  [ "$(cat "$work/$name.status")" -eq 1 ] || fault "$name" "status $(cat "$work/$name.status"), not 1"
  [ "$(cat "$work/$name.err")" = "$line" ] ||
    fault "$name" "standard error is '$(cat "$work/$name.err")', not '$line'"
  [ ! -s "$work/$name.out" ] || fault "$name" "something on standard output"
  if ls -A "$folder" | grep -q "^\.\?$program\.html"; then fault "$name" "a page was left: $(ls -A "$folder")"; fi
}

mkdir "$work/samples"
cp "$samples"/* "$work/samples/"
run samples "$work/samples" letter_heap
expect_page samples "$work/samples" letter_heap

# The page follows the file: other letters give other pictures, with those letters.
# At a terminal it says what it is doing, on one line that it rewrites and clears at
# the end; elsewhere it says nothing of it (the case samples above: nothing on
# standard error). util-linux's script gives the run a terminal.
if command -v script > /dev/null; then
  mkdir "$work/terminal"
  cp "$samples"/* "$work/terminal/"
  (cd "$work/terminal" && script -qec "$command letter_heap" "$work/terminal.typescript") \
    < /dev/null > /dev/null 2>&1
  [ -s "$work/terminal/letter_heap.html" ] || fault terminal "no page written at a terminal"
  typed=$(tr '\r' '\n' < "$work/terminal.typescript")
  grep -q "^$(printf '\033')\[Kstructure_pictures: laying out picture 1 of [0-9]" <<<"$typed" ||
    fault terminal "no progress at a terminal: $(cat -v "$work/terminal.typescript")"
  grep -q "^$(printf '\033')\[K$(cd "$work/terminal" && pwd -P)/letter_heap.html\$" <<<"$typed" ||
    fault terminal "the progress line is not cleared before the page's path"
else
  echo "no script (util-linux): the progress at a terminal is not tried"
fi

mkdir "$work/changed"
printf 'Quiz\n' > "$work/changed/CHARACTS.DAT"
run changed "$work/changed" letter_heap
expect_page changed "$work/changed" letter_heap
if cmp -s "$work/samples/letter_heap.html" "$work/changed/letter_heap.html"; then
  fault changed "the page is the same for another file"
fi
grep -q 'Q:   1   Q' "$work/changed/letter_heap.html" || fault changed "the report of the new file is not on the page"

mkdir "$work/built_in"
run built_in "$work/built_in" hash_probe
expect_page built_in "$work/built_in" hash_probe

mkdir "$work/session"
run session "$work/session" "$interactive" "$session"
expect_page session "$work/session" "$interactive"

# The README's example: each interactive program drawn from its session script among
# the installed samples, one for every interactive program of the program list.
installed_samples=$prefix/share/doc/structure-demos/samples
for program in $("$samples/../tools/programs.sh" interactive name); do
  if [ ! -f "$installed_samples/$program.session" ]; then
    fault "sample_$program" "the install has no sample session script $program.session"
    continue
  fi
  mkdir "$work/sample_$program"
  run "sample_$program" "$work/sample_$program" "$program" "$installed_samples/$program.session"
  expect_page "sample_$program" "$work/sample_$program" "$program"
done

# A Data file the program refuses: the program's own line.
mkdir "$work/bad"
printf '1.0 2 3 1 1\n12345678 2 3\n' > "$work/bad/thredmat.dat"
expected=$(cd "$work/bad" && "$bin/thread_matrix" 2>&1 > /dev/null)
run bad "$work/bad" thread_matrix
expect_refusal bad "$work/bad" thread_matrix "$expected"
ls -A "$work/bad" | grep -vqx thredmat.dat && fault bad "it left files behind: $(ls -A "$work/bad")"
mkdir "$work/missing"
expected=$(cd "$work/missing" && "$bin/sparse_scan" 2>&1 > /dev/null)
run missing "$work/missing" sparse_scan
expect_refusal missing "$work/missing" sparse_scan "$expected"

# A folder that cannot be written (as root, the user nobody runs the case).
mkdir "$work/read_only"
cp "$samples"/* "$work/read_only/"
chmod 555 "$work/read_only"
chmod -R a+rX "$prefix"
if [ "$(id -u)" -eq 0 ]; then
  (cd "$work/read_only" && setpriv --reuid=nobody --regid=nogroup --clear-groups "$command" letter_heap) \
    > "$work/read_only.out" 2> "$work/read_only.err"
  echo $? > "$work/read_only.status"
else
  run read_only "$work/read_only" letter_heap
fi
expect_refusal read_only "$work/read_only" letter_heap \
  "structure_pictures: cannot write $(cd "$work/read_only" && pwd -P)/letter_heap.html: the folder $(cd "$work/read_only" && pwd -P) is not writable"

# No Graphviz: nothing but the shell to run with.
mkdir "$work/no_dot" "$work/empty_path"
(cd "$work/no_dot" && PATH=$work/empty_path "$BASH" "$command" hash_probe) \
  > "$work/no_dot.out" 2> "$work/no_dot.err"
echo $? > "$work/no_dot.status"
expect_refusal no_dot "$work/no_dot" hash_probe \
  "structure_pictures: Graphviz's dot is not installed (Debian, Ubuntu: apt-get install graphviz)"

run unknown "$work/built_in" no_such_program
[ "$(cat "$work/unknown.status")" -eq 1 ] && grep -q '^structure_pictures: no_such_program is none of the programs it draws: ' "$work/unknown.err" ||
  fault unknown "status $(cat "$work/unknown.status"): $(cat "$work/unknown.err")"
mkdir "$work/no_session"
run no_session "$work/no_session" "$interactive"
expect_refusal no_session "$work/no_session" "$interactive" \
  "structure_pictures: $interactive is interactive: give a session script of its keys and typed lines (see structure_pictures(1))"

[ "$failures" -eq 0 ] || { echo "$failures faults" >&2; exit 1; }
echo "structure_pictures drew each case and refused each bad one with its line"
