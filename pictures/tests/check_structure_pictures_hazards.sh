#!/usr/bin/env bash
# structure_pictures where the folder, the names, the session script or the run itself
# go against it, installed into a prefix of its own. Each group states what must come
# of it:
#   what stands at PROGRAM.html (a folder, a link to one, a pipe, a link to a file, a
#   dangling link, an old page, a planted PROGRAM.html.part link): refused with one
#   line and status 1, or replaced by the page; nothing outside the folder written;
#   two runs at once in one folder, 20 times: each exits 0, and the page is whole and
#   of one run's data alone;
#   standard output full or closed: status 0, the page there, one line of its own;
#   CDPATH set, a session script named -x or ./-x, a folder whose name ends in a line
#   end or holds control bytes and 0xFF: the page where it belongs and valid UTF-8, the
#   path printed and every message as text;
#   a session script that is a device, a pipe, a folder or over 1 MB: one line and
#   status 1, before anything is drawn;
#   SIGTERM while it draws and SIGHUP while it writes the page: it ends by that signal,
#   its children gone, no temporary folder and no page file in the making left.
# After every case the temporary folder (TMPDIR) is empty, no page file in the making
# is left, and no page holds the absolute path of its folder.
#
#   check_structure_pictures_hazards.sh BUILD INTERACTIVE
#
# INTERACTIVE is an interactive program, whose sessions add numbers by `key a` and
# `line N`. The signals' cases need pgrep (procps), to see the command's children.
set -u
build=$1 interactive=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" > "$work/install.log" 2>&1 ||
  { echo "the install failed:" >&2; cat "$work/install.log" >&2; exit 1; }
command=$prefix/bin/structure_pictures
export TMPDIR=$work/tmp
mkdir "$TMPDIR" "$work/outside"
failures=0
fault() {
  echo "case $1: $2" >&2
  failures=$((failures + 1))
}
letters=dcca

# text_only FILE: FILE is valid UTF-8 with no control byte but its line ends.
text_only() {
  if command -v python3 > /dev/null; then
    python3 -c 'import sys; t = open(sys.argv[1], "rb").read().decode("utf-8")
sys.exit(any(ord(c) < 32 and c != "\n" or ord(c) == 127 for c in t))' "$1" 2> /dev/null
  else
    iconv -f UTF-8 -t UTF-8 "$1" > /dev/null 2>&1 && ! tr -d '\n' < "$1" | LC_ALL=C grep -q '[[:cntrl:]]'
  fi
}

# run NAME FOLDER ARGUMENTS...: the command in FOLDER, its status, standard output and
# standard error kept in $work/NAME.*.
run() {
  local name=$1 folder=$2
  shift 2
  (cd "$folder" && "$command" "$@") > "$work/$name.out" 2> "$work/$name.err"
  echo $? > "$work/$name.status"
}
status_of() { cat "$work/$1.status"; }

# left_behind NAME FOLDER PROGRAM: nothing of the run's own is left in TMPDIR or
# beside the page.
left_behind() {
  local name=$1 folder=$2 program=$3 left
  left=$(ls -A "$TMPDIR")
  [ -z "$left" ] || { fault "$name" "left in the temporary folder: $left"; rm -rf "${TMPDIR:?}"/*; }
  left=$(cd "$folder" && ls -A | grep -F ".$program.html.")
  [ -z "$left" ] || fault "$name" "a page file in the making was left: $left"
}

# whole_page NAME FILE: one page, whole, valid UTF-8, with no folder of the test's in it.
whole_page() {
  local name=$1 file=$2
  [ -f "$file" ] && [ ! -L "$file" ] || { fault "$name" "no page at $file"; return 1; }
  [ "$(head -n 1 "$file")" = '<!DOCTYPE html>' ] || fault "$name" "the page does not start as a page"
  [ "$(tail -c 8 "$file")" = '</html>' ] || fault "$name" "the page does not end with </html>"
  [ "$(grep -c '^<script>$' "$file")" -eq 1 ] || fault "$name" "the page holds $(grep -c '^<script>$' "$file") scripts"
  [ "$(tr -d '\000' < "$file" | wc -c)" -eq "$(wc -c < "$file")" ] || fault "$name" "the page holds NUL bytes"
  text_only "$file" || fault "$name" "the page is not valid UTF-8 text"
  ! grep -qF "$work" "$file" || fault "$name" "the page holds the absolute path of its folder"
}

# expect_page NAME FOLDER PROGRAM [PRINTED]: status 0, nothing on standard error, the
# page whole, and the path printed as PRINTED (by default the page's path).
expect_page() {
  local name=$1 folder=$2 program=$3 printed=${4:-$2/$3.html}
  [ "$(status_of "$name")" -eq 0 ] || { fault "$name" "status $(status_of "$name"): $(cat "$work/$name.err")"; return; }
  [ ! -s "$work/$name.err" ] || fault "$name" "something on standard error: $(cat "$work/$name.err")"
  [ "$(cat "$work/$name.out")" = "$printed" ] || fault "$name" "it printed '$(cat "$work/$name.out")', not '$printed'"
  whole_page "$name" "$folder/$program.html"
  left_behind "$name" "$folder" "$program"
}

# expect_refusal NAME FOLDER PROGRAM LINE: status 1, LINE alone on standard error,
# nothing on standard output, nothing left of the run.
expect_refusal() {
  local name=$1 folder=$2 program=$3 line=$4
  [ "$(status_of "$name")" -eq 1 ] || fault "$name" "status $(status_of "$name"), not 1"
  [ "$(cat "$work/$name.err")" = "$line" ] || fault "$name" "standard error is '$(cat "$work/$name.err")', not '$line'"
  text_only "$work/$name.err" || fault "$name" "standard error is not text"
  [ ! -s "$work/$name.out" ] || fault "$name" "something on standard output"
  left_behind "$name" "$folder" "$program"
}

# What may stand at PROGRAM.html, each planted by a function of the case's name into
# the case's folder; `outside/` holds `keep`, "original", which no case may change.
printf 'original\n' > "$work/outside/keep"
plant_folder() { mkdir "$1/letter_heap.html"; }
plant_link_to_folder() { ln -s "$work/outside" "$1/letter_heap.html"; }
plant_pipe() { mkfifo "$1/letter_heap.html"; }
plant_link_to_file() { ln -s "$work/outside/keep" "$1/letter_heap.html"; }
plant_dangling_link() { ln -s "$work/outside/made" "$1/letter_heap.html"; }
plant_old_page() { printf 'an old page\n' > "$1/letter_heap.html"; }
plant_part_link() { ln -s "$work/outside/made" "$1/letter_heap.html.part"; }
# case            refused with
planted_cases="
folder            it is a folder
link_to_folder    it is a folder
pipe              it is neither a file nor a symbolic link
link_to_file      -
dangling_link     -
old_page          -
part_link         -"
while read -r case refusal; do
  [ -n "$case" ] || continue
  folder=$work/planted_$case
  mkdir "$folder"
  printf '%s\n' "$letters" > "$folder/CHARACTS.DAT"
  "plant_$case" "$folder"
  run "planted_$case" "$folder" letter_heap
  if [ "$refusal" = - ]; then
    expect_page "planted_$case" "$folder" letter_heap
  else
    expect_refusal "planted_$case" "$folder" letter_heap \
      "structure_pictures: cannot write $folder/letter_heap.html: $refusal"
    [ -e "$folder/letter_heap.html" ] || fault "planted_$case" "what stood at the page is gone"
    [ -L "$folder/letter_heap.html" ] || [ ! -d "$folder/letter_heap.html" ] || [ -z "$(ls -A "$folder/letter_heap.html/")" ] ||
      fault "planted_$case" "the folder at the page was written into: $(ls -A "$folder/letter_heap.html/")"
  fi
  [ "$(ls -A "$work/outside")" = keep ] && [ "$(cat "$work/outside/keep")" = original ] ||
    fault "planted_$case" "a file outside the folder was written: $(ls -A "$work/outside")"
done <<< "$planted_cases"
[ -L "$work/planted_part_link/letter_heap.html.part" ] ||
  fault planted_part_link "the planted link was taken away"

# Two runs at once in one folder, each of its own session script: both exit 0 and the
# page is one run's, whole (a run's numbers and not the other's).
together=$work/together
mkdir "$together"
for run in 1 2; do
  for number in 11 12 13 14 15 16 17 18; do printf 'key a\nline %d%d\n' "$run$run" "$number"; done > "$together/run$run.session"
  printf 'key s\nkey q\n' >> "$together/run$run.session"
done
for pair in $(seq 20); do
  run "together_${pair}_1" "$together" "$interactive" run1.session &
  first=$!
  run "together_${pair}_2" "$together" "$interactive" run2.session &
  second=$!
  wait "$first" "$second"
  for run in 1 2; do
    name=together_${pair}_$run
    [ "$(status_of "$name")" -eq 0 ] || fault "$name" "status $(status_of "$name"): $(cat "$work/$name.err")"
    [ "$(cat "$work/$name.out")" = "$together/$interactive.html" ] || fault "$name" "it printed '$(cat "$work/$name.out")'"
  done
  page=$together/$interactive.html
  whole_page "together_$pair" "$page"
  left_behind "together_$pair" "$together" "$interactive"
  if grep -q '<code>run1.session</code>' "$page"; then mine=11 theirs=22; else mine=22 theirs=11; fi
  grep -q "${mine}11" "$page" && ! grep -q "${theirs}11\|<code>run${theirs:0:1}.session" "$page" ||
    fault "together_$pair" "the page mixes both runs' data"
done

# Standard output that cannot be written: the page stays, the status is 0, and the
# command says it in its own name.
# case     redirection
output_cases="
full       >/dev/full
closed     >&-"
while read -r case redirection; do
  [ -n "$case" ] || continue
  folder=$work/output_$case
  mkdir "$folder"
  printf '%s\n' "$letters" > "$folder/CHARACTS.DAT"
  (cd "$folder" && eval "\"\$command\" letter_heap $redirection") 2> "$work/output_$case.err"
  status=$?
  [ "$status" -eq 0 ] || fault "output_$case" "status $status"
  [ "$(wc -l < "$work/output_$case.err")" -eq 1 ] &&
    grep -q '^structure_pictures: the page is written, but its path could not be printed: ' "$work/output_$case.err" ||
    fault "output_$case" "standard error is '$(cat "$work/output_$case.err")'"
  whole_page "output_$case" "$folder/letter_heap.html"
  left_behind "output_$case" "$folder" letter_heap
done <<< "$output_cases"

# A CDPATH of the user's: `cd` would follow it to a decoy of the install's folder.
mkdir -p "$work/cdpath" "$work/decoy/install/bin"
ln -s "$prefix" "$work/cdpath/install"
(cd "$work/cdpath" && CDPATH=$work/decoy install/bin/structure_pictures hash_probe) \
  > "$work/cdpath.out" 2> "$work/cdpath.err"
echo $? > "$work/cdpath.status"
expect_page cdpath "$work/cdpath" hash_probe

# Session scripts named as options, by the name alone and with its folder.
dashed=$work/dashed
mkdir "$dashed"
printf 'key a\nline 7\nkey s\nkey q\n' > "$dashed/-x"
for given in -x ./-x; do
  name=dashed_${given//[!x]/_}
  run "$name" "$dashed" "$interactive" "$given"
  expect_page "$name" "$dashed" "$interactive"
  grep -q '<code>-x</code>' "$dashed/$interactive.html" || fault "$name" "the page does not name the script -x"
done

# Folders named with a line end, with control bytes and 0xFF, and a session script so
# named: the page lands in that folder, and the path is printed as text.
named_cases=(line_end control)
named_raw=($'line end\n' $'c\001\033[31m\377')
named_shown=('line end\x0A' 'c\x01\x1B[31m\xFF')
for k in "${!named_cases[@]}"; do
  case=${named_cases[$k]} raw=${named_raw[$k]} shown=${named_shown[$k]}
  folder=$work/$raw
  mkdir "$folder"
  printf '%s\n' "$letters" > "$folder/CHARACTS.DAT"
  run "named_$case" "$folder" letter_heap
  expect_page "named_$case" "$folder" letter_heap "$work/$shown/letter_heap.html"
  text_only "$work/named_$case.out" || fault "named_$case" "the printed path is not text"
  printf 'key a\nline 5\nkey q\n' > "$folder/$raw.session"
  run "named_${case}_session" "$folder" "$interactive" "$raw.session"
  expect_page "named_${case}_session" "$folder" "$interactive" "$work/$shown/$interactive.html"
  grep -qF "<code>$shown.session</code>" "$folder/$interactive.html" ||
    fault "named_${case}_session" "the page does not name the script as $shown.session"
done
# A message that names what was given: as text, never a raw escape sequence; a
# well-formed UTF-8 character kept, each byte of a broken one written \xHH.
message_cases=(escape tab_del accented overlong surrogate cut_short four_bytes overlong_four past_unicode)
message_raw=($'\033[2J\377' $'a\tb\177' $'caf\303\251' $'\300\257x' $'\355\240\200'
  $'\342\202' $'\360\237\230\200' $'\360\217\277\277' $'\364\220\200\200')
message_shown=('\x1B[2J\xFF' 'a\x09b\x7F' $'caf\303\251' '\xC0\xAFx' '\xED\xA0\x80'
  '\xE2\x82' $'\360\237\230\200' '\xF0\x8F\xBF\xBF' '\xF4\x90\x80\x80')
for k in "${!message_cases[@]}"; do
  name=message_${message_cases[$k]}
  run "$name" "$work" "$interactive" "${message_raw[$k]}"
  expect_refusal "$name" "$work" "$interactive" \
    "structure_pictures: cannot read the session script ${message_shown[$k]}: there is no such file"
done

# Session scripts it does not read: each refused before a temporary folder is made.
scripts=$work/scripts
mkdir "$scripts" "$scripts/folder"
mkfifo "$scripts/pipe"
head -c 2097152 /dev/zero | tr '\0' '#' > "$scripts/big"
# case      script        refused as
script_cases="
zero        /dev/zero     cannot read the session script /dev/zero: it is not a regular file
pipe        pipe          cannot read the session script pipe: it is not a regular file
folder      folder        cannot read the session script folder: it is not a regular file
big         big           the session script big is 2097152 bytes long: a session script holds at most 1048576 bytes (1 MB)"
while read -r case script line; do
  [ -n "$case" ] || continue
  (cd "$scripts" && timeout 60 "$command" "$interactive" "$script") > "$work/script_$case.out" 2> "$work/script_$case.err"
  echo $? > "$work/script_$case.status"
  expect_refusal "script_$case" "$scripts" "$interactive" "structure_pictures: $line"
  [ ! -e "$scripts/$interactive.html" ] || fault "script_$case" "a page was written"
done <<< "$script_cases"

# Signals part-way: each sent once what it waits for is there, a child of the command
# in the first case, the page's file in the making in the second.
drawing() { [ -n "$(ls -A "$TMPDIR")" ] && pgrep -P "$1" > /dev/null; }
writing() { compgen -G "$2/.letter_heap.html.*" > /dev/null; }
# case   signal  sent while
signal_cases="
term     TERM    drawing
hangup   HUP     writing"
# Under CI every case runs: no pgrep there is a fault of the machine's set-up.
if ! command -v pgrep > /dev/null; then
  if [ "${CI:-}" = true ]; then
    echo "no pgrep (procps): the signals cannot be sent (Debian: apt-get install procps)" >&2
    exit 1
  fi
  echo "no pgrep (procps): the signals are not sent"
  signal_cases=""
fi
while read -r case signal phase; do
  [ -n "$case" ] || continue
  folder=$work/signal_$case
  mkdir "$folder"
  # Enough letters that drawing and writing take a few seconds each.
  printf 'thequickbrownfoxjumpsoverthelazydogsandcats\n' > "$folder/CHARACTS.DAT"
  (cd "$folder" && exec "$command" letter_heap) > "$work/signal_$case.out" 2> "$work/signal_$case.err" &
  pid=$!
  while kill -0 "$pid" 2> /dev/null && ! "$phase" "$pid" "$folder"; do sleep 0.01; done
  children=$(pgrep -P "$pid")
  kill -s "$signal" "$pid"
  wait "$pid"
  status=$?
  [ "$status" -eq $((128 + $(kill -l "$signal"))) ] || fault "signal_$case" "status $status: $(cat "$work/signal_$case.err")"
  for child in $children; do
    ! kill -0 "$child" 2> /dev/null || fault "signal_$case" "its child $child runs on"
  done
  [ ! -e "$folder/letter_heap.html" ] || fault "signal_$case" "a page was written"
  left_behind "signal_$case" "$folder" letter_heap
done <<< "$signal_cases"

[ "$failures" -eq 0 ] || { echo "$failures faults" >&2; exit 1; }
echo "structure_pictures held against every folder, name, script and signal"
