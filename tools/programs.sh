#!/usr/bin/env bash
# The one reader of programs.list: the build runs it at configure (cmake/programs.cmake)
# and every script that needs the programs, their folders, kinds, Data files, groups or
# sessions asks it, so the list's layout and the lines it takes are known here only.
#
#   tools/programs.sh [WHICH] [COLUMN...]
#
# WHICH picks the programs:
#   all          every program (the default)
#   report       the report programs
#   interactive  the interactive programs
#   fixed        the report programs without a Data file (their report never changes)
#   reading      the programs with a Data file
# COLUMN is one of name (the default), folder, kind, data (a Data file's name, or -
# for none), group, session (a session case's name, or - for none) and description;
# the first word is taken as WHICH when it is one.
# One line a program, in the list's order, its columns in the order asked for and
# separated by a tab. A description may hold blanks, so it is best asked for last.
#
# A program line is seven columns apart by blanks or tabs, the last one the rest of
# the line: a name and a folder (lower-case letters, digits and _, starting with a
# letter; the name starts the line), report or interactive, a Data file or -, a group
# (as a name), a session (as a name for an interactive program, - for a report
# program) and a description. Blank lines and lines that start with # are skipped. A
# name stands once, and the lines of a group stand together.
#
# Status 0; 2, with one line on standard error and nothing on standard output, for
# an unknown WHICH or COLUMN; 1, the same way, when the list cannot be read or a line
# of it is refused (the line's number and what is wrong with it).
#
# Plain bash 3.2 and POSIX tools, so it runs as macOS and the BSDs ship them, from
# any current folder: the list is the one in the folder above this script's, or the
# file that PROGRAM_LIST names when it is set (the checks of this reader and of the
# overview page feed it lists of their own so).
set -u
# Letter ranges and bytes as in ASCII, whatever the user's locale.
LC_ALL=C
list=${PROGRAM_LIST:-$(cd "$(dirname "$0")/.." && pwd)/programs.list}

which=all
case ${1:-} in
  all | report | interactive | fixed | reading) which=$1; shift ;;
esac
if [ $# -gt 0 ]; then columns=("$@"); else columns=(name); fi
for column in "${columns[@]}"; do
  case $column in
    name | folder | kind | data | group | session | description) ;;
    *)
      echo "programs.sh: '$column' is no column; usage: programs.sh" \
        "[all|report|interactive|fixed|reading]" \
        "[name|folder|kind|data|group|session|description]..." >&2
      exit 2
      ;;
  esac
done

[ -r "$list" ] || { echo "programs.sh: cannot read $list" >&2; exit 1; }
# Nothing is printed before the whole list has been read: a list with a bad line
# gives no programs at all.
output=
number=0
names=' '
# The groups met so far, and the one of the line before.
groups=' '
last_group=
refuse() {
  echo "programs.sh: $list:$number: $1" >&2
  exit 1
}
is_name() {
  case $1 in [a-z]*) ;; *) return 1 ;; esac
  case $1 in *[!a-z0-9_]*) return 1 ;; esac
}
# The last line counts even without a line end.
while IFS= read -r raw || [ -n "$raw" ]; do
  number=$((number + 1))
  case $raw in '' | '#'*) continue ;; esac
  # read leaves the blanks inside the description as they are.
  read -r name folder kind data group session description <<<"$raw"
  [ -n "$description" ] ||
    refuse "not a program line (name, folder, report or interactive, Data file or -, group, session or -, description)"
  case $raw in [a-z]*) ;; *) refuse "a program line starts with its name" ;; esac
  is_name "$name" || refuse "'$name' is no name (a-z, 0-9 and _, from a letter)"
  is_name "$folder" || refuse "'$folder' is no folder (a-z, 0-9 and _, from a letter)"
  is_name "$group" || refuse "'$group' is no group (a-z, 0-9 and _, from a letter)"
  case $kind in
    report) [ "$session" = - ] || refuse "a report program has no session: - in place of '$session'" ;;
    interactive) is_name "$session" || refuse "an interactive program names its session case, not '$session'" ;;
    *) refuse "'$kind' is no kind (report or interactive)" ;;
  esac
  case $names in *" $name "*) refuse "$name is listed twice" ;; esac
  names="$names$name "
  if [ "$group" != "$last_group" ]; then
    case $groups in *" $group "*) refuse "the lines of group $group do not stand together" ;; esac
    groups="$groups$group "
    last_group=$group
  fi
  case $which in
    report | interactive) [ "$kind" = "$which" ] || continue ;;
    fixed) if [ "$kind" != report ] || [ "$data" != - ]; then continue; fi ;;
    reading) [ "$data" != - ] || continue ;;
  esac
  line=
  separator=
  for column in "${columns[@]}"; do
    case $column in
      name) value=$name ;;
      folder) value=$folder ;;
      kind) value=$kind ;;
      data) value=$data ;;
      group) value=$group ;;
      session) value=$session ;;
      description) value=$description ;;
    esac
    line=$line$separator$value
    separator=$'\t'
  done
  output=$output$line$'\n'
done <"$list"
printf '%s' "$output"
