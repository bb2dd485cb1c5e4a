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
# language), a regular file of at most 1 MB. Writes PROGRAM.html in the current
# folder, whole or not at all, and prints its path.
#
# The page is written into a file of its own, made exclusively beside it (mktemp),
# and renamed over PROGRAM.html: a file or link planted in the folder is never written
# through, and two runs at once in one folder each leave a whole page (the later
# rename wins). A folder, or anything else but a regular file or a symbolic link, at
# PROGRAM.html is refused. The names it is given or finds (the folders, the session
# script, the program) reach the page, standard output and standard error as text: a
# control byte, or a byte that is not part of a UTF-8 character, is written \xHH, as
# the pictures write them.
#
# Status 0 with the page written (a path that cannot be printed is said on standard
# error, and the page stays); 1 with one line on standard error and no page: the
# program's own line for a Data file it refuses, a line naming the folder that cannot
# be written, what is wrong with the session script, or the package to install when
# Graphviz's dot is missing; 2 for a wrong command line. On SIGHUP, SIGINT or SIGTERM
# it stops its children, removes what it made and ends by that signal.
#
# Installed as PREFIX/bin/structure_pictures, beside PREFIX/libexec/structure-demos/
# draw_structures (the drawings) and PREFIX/share/structure-demos/ (page_parts.sh,
# style.css, step_through.js).
set -u
# No file of the command is written by > over one that is there.
set -o noclobber
LC_ALL=C
# A CDPATH of the user's would send a `cd` elsewhere, and make it print where.
CDPATH=
me=structure_pictures
# The largest session script it reads; the samples' are a few hundred bytes.
session_limit=1048576

# as_text TEXT: TEXT as text for a page or a terminal: each control byte (below 0x20,
# and 0x7F) and each byte that is not part of a well-formed UTF-8 character as \xHH.
as_text() {
  local text=$1 out="" i=0 n=${#1} c code more k next low high
  while [ "$i" -lt "$n" ]; do
    c=${text:i:1}
    printf -v code '%d' "'$c"
    more=0 low=128 high=191
    if [ "$code" -ge 32 ] && [ "$code" -lt 127 ]; then
      out+=$c
      i=$((i + 1))
      continue
    elif [ "$code" -ge 194 ] && [ "$code" -le 223 ]; then
      more=1
    elif [ "$code" -ge 224 ] && [ "$code" -le 239 ]; then
      more=2
      # No overlong form (E0 80..9F) and no surrogate (ED A0..BF).
      [ "$code" -ne 224 ] || low=160
      [ "$code" -ne 237 ] || high=159
    elif [ "$code" -ge 240 ] && [ "$code" -le 244 ]; then
      more=3
      # Nothing overlong (F0 80..8F) and nothing past U+10FFFF (F4 90..BF).
      [ "$code" -ne 240 ] || low=144
      [ "$code" -ne 244 ] || high=143
    fi
    k=1
    while [ "$k" -le "$more" ]; do
      [ $((i + k)) -lt "$n" ] || break
      printf -v next '%d' "'${text:i+k:1}"
      [ "$next" -ge "$low" ] && [ "$next" -le "$high" ] || break
      low=128 high=191
      k=$((k + 1))
    done
    if [ "$more" -gt 0 ] && [ "$k" -gt "$more" ]; then
      out+=${text:i:more+1}
      i=$((i + more + 1))
    else
      printf -v c '\\x%02X' "$code"
      out+=$c
      i=$((i + 1))
    fi
  done
  printf '%s' "$out"
}

# say LINE: LINE on standard error after the command's name, as text.
say() {
  printf '%s: %s\n' "$me" "$(as_text "$*")" >&2
}
# progress WHAT: at a terminal, what the command is doing, on one line of standard
# error that the next one replaces, so that a run of many seconds is not silent;
# cleared (progress_done) before anything else is said. Elsewhere nothing.
progress_shown=false
progress() {
  if [ -t 2 ]; then
    printf '\r\033[K%s: %s' "$me" "$*" >&2
    progress_shown=true
  fi
}
progress_done() {
  if $progress_shown; then
    printf '\r\033[K' >&2
    progress_shown=false
  fi
}
fail() {
  progress_done
  say "$@"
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
# Each folder is taken with a mark after it, since $(...) alone would drop the line
# ends that a folder's name may end in.
prefix=$(cd -- "$bin/.." && pwd -P && echo .) || fail "cannot find the folder it is installed in"
prefix=${prefix%?.}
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

folder=$(pwd -P && echo .) || fail "cannot find the current folder"
folder=${folder%?.}
page=$folder/$program.html

# The session script, checked before anything is drawn: a regular file (not a pipe
# or a device, which could be read without end), of at most the limit.
if [ -n "$session" ]; then
  case $session in /*) ;; *) session=$folder/$session ;; esac
  [ -e "$session" ] || fail "cannot read the session script ${2}: there is no such file"
  [ -f "$session" ] || fail "cannot read the session script ${2}: it is not a regular file"
  [ -r "$session" ] || fail "cannot read the session script ${2}: it may not be read"
  size=$(wc -c < "$session") || fail "cannot read the session script $2"
  size=$((size + 0))
  [ "$size" -le "$session_limit" ] ||
    fail "the session script $2 is $size bytes long: a session script holds at most $session_limit bytes (1 MB)"
fi

# What stands at PROGRAM.html may be replaced if it is a regular file or a symbolic
# link to anything but a folder; the rename replaces the link itself.
if [ -d "$page" ]; then
  fail "cannot write $page: it is a folder"
elif [ -e "$page" ] && [ ! -L "$page" ] && [ ! -f "$page" ]; then
  fail "cannot write $page: it is neither a file nor a symbolic link"
fi
[ -w "$folder" ] || fail "cannot write $page: the folder $folder is not writable"

# Each child runs in the background and is waited for, so that a signal is taken at
# once: it stops the child that is running, waits for it, and only then removes the
# temporary folder and the page's file in the making.
work="" part="" child=""
clean_up() {
  [ -z "$work" ] || rm -rf -- "$work"
  [ -z "$part" ] || rm -f -- "$part"
}
on_signal() {
  local signal=$1
  trap '' HUP INT TERM
  progress_done
  if [ -n "$child" ]; then
    kill -s TERM "$child" 2> /dev/null
    wait "$child" 2> /dev/null
  fi
  clean_up
  trap - EXIT "$signal"
  kill -s "$signal" $$
  exit $((128 + $(kill -l "$signal")))
}
trap clean_up EXIT
for signal in HUP INT TERM; do
  # shellcheck disable=SC2064 # the signal's name, fixed as the trap is set
  trap "on_signal $signal" "$signal"
done
# in_background COMMAND...: runs COMMAND as a child that a signal can stop.
in_background() {
  "$@" &
  child=$!
  wait "$child"
  local status=$?
  child=""
  return "$status"
}

work=$(mktemp -d -- "${TMPDIR:-/tmp}/$me.XXXXXX") || fail "cannot make a temporary folder"

arguments=(--own-data "$program" "$work")
[ -z "$session" ] || arguments+=("$session")
# The drawing runs the program's own operations: a Data file it refuses gets the
# program's own line, which is passed on as it stands. It runs under this command's
# name, which its own lines (the warnings of the data, the steps it drew) carry.
# Its lines on standard error are kept aside while the progress line stands, and said
# after it.
named_engine() { exec -a "$me" "$engine" "$@"; }
progress "drawing the steps of $program"
drawn=0
in_background named_engine "${arguments[@]}" > "$work/$program.output" 2> "$work/drawing.errors" ||
  drawn=$?
progress_done
cat -- "$work/drawing.errors" >&2
[ "$drawn" -eq 0 ] || exit 1
total=$(wc -l < "$work/$program.pictures")
laid_out=0
while IFS=$'\t' read -r name _; do
  laid_out=$((laid_out + 1))
  progress "laying out picture $laid_out of $((total))"
  in_background "$dot" -Tsvg -o "$work/$name.svg" "$work/$name.dot" 2>| "$work/dot.errors" ||
    fail "Graphviz's dot failed on a picture: $(cat -- "$work/dot.errors")"
done < "$work/$program.pictures"
progress "writing the page"

pictures=$work
# shellcheck source=../man/html/page_parts.sh
. "$parts/page_parts.sh"
picture_src() {
  printf 'data:image/svg+xml;base64,%s' "$(base64 < "$work/$1.svg" | tr -d '\n')"
}
pictures_intro() {
  local name=$1 order=$3 where
  if [ -n "$session" ]; then
    where="the keys and lines of your session script <code>$(escaped "$(as_text "${session##*/}")")</code>"
  elif [ "$data" != - ]; then
    where="your <code>$(escaped "$data")</code>"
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

# The page's file in the making, made by mktemp alone (O_EXCL, in this folder, so the
# rename stays in one file system), with the mode a new file gets under the umask.
part=$(mktemp -- "$folder/.$program.html.XXXXXX") || fail "cannot write $page: no file can be made beside it"
chmod -- "$(printf '%o' $((0666 & ~$(umask))))" "$part" ||
  fail "cannot write $page: cannot set the mode of $part"
{
  printf '<!DOCTYPE html>\n<html lang="en">\n<head>\n<meta charset="utf-8"/>\n'
  printf '<meta name="viewport" content="width=device-width, initial-scale=1.0"/>\n'
  printf '<title>%s: the pictures of your data</title>\n<style>\n' "$(escaped "$program")"
  cat -- "$parts/style.css"
  printf '</style>\n</head>\n<body>\n<h1 class="Sh">%s: the pictures of your data</h1>\n' "$(escaped "$program")"
  pictures_section "$program" "$kind"
  if [ "$(head -n 1 -- "$work/$program.legend")" != steps ]; then
    printf '<section class="Sh">\n<h1 class="Sh" id="REPORT">REPORT</h1>\n'
    printf '<p class="Pp">What <code class="Nm">%s</code> prints for this data:</p>\n<pre>%s</pre>\n</section>\n' \
      "$(escaped "$program")" "$(escaped "$(cat -- "$work/$program.output")")"
  fi
  printf '<script>\n'
  cat -- "$parts/step_through.js"
  printf '</script>\n</body>\n</html>\n'
} >> "$part" 2>| "$work/errors" || fail "cannot write $page: $(head -n 1 -- "$work/errors")"
# GNU mv's -T renames onto the name itself, never into a folder put there meanwhile.
no_target_folder=()
! mv -T --help > /dev/null 2>&1 || no_target_folder=(-T)
mv -f "${no_target_folder[@]}" -- "$part" "$page" 2>| "$work/errors" ||
  fail "cannot write $page: $(head -n 1 -- "$work/errors")"
part=""
progress_done

# The page is written: a path that cannot be printed is said, and the status stays 0.
if ! { printf '%s\n' "$(as_text "$page")"; } 2>| "$work/errors"; then
  reason=$(sed -n '1s/.*: //p' -- "$work/errors")
  say "the page is written, but its path could not be printed: ${reason:-standard output is closed}"
fi
exit 0
