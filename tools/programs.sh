#!/usr/bin/env bash
# The one shell reader of programs.list: every script that needs the programs, their
# folders, kinds or Data files asks this one, so the list's layout is known here only
# (and in cmake/programs.cmake for the build).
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
# for none) and description; the first word is taken as WHICH when it is one.
# One line a program, in the list's order, its columns in the order asked for and
# separated by a tab. A description may hold blanks, so it is best asked for last.
#
# Status 0; 2, with one line on standard error and nothing on standard output, for
# an unknown WHICH or COLUMN; 1, the same way, when the list cannot be read or a line
# of it is not a program line (a name, a folder, report or interactive, a Data file
# or -, and a description; blank lines and lines that start with # are skipped).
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
    name | folder | kind | data | description) ;;
    *)
      echo "programs.sh: '$column' is no column; usage: programs.sh" \
        "[all|report|interactive|fixed|reading] [name|folder|kind|data|description]..." >&2
      exit 2
      ;;
  esac
done

[ -r "$list" ] || { echo "programs.sh: cannot read $list" >&2; exit 1; }
# Nothing is printed before the whole list has been read: a list with a bad line
# gives no programs at all.
output=
number=0
# The last line counts even without a line end.
while IFS= read -r raw || [ -n "$raw" ]; do
  number=$((number + 1))
  case $raw in '' | '#'*) continue ;; esac
  # read leaves the blanks inside the description as they are.
  read -r name folder kind data description <<<"$raw"
  # A program line starts with its name, as the build's reader of the list takes it.
  valid=1
  case $raw in [a-z]*) ;; *) valid=0 ;; esac
  case $name$folder in *[!a-z0-9_]*) valid=0 ;; esac
  case $kind in report | interactive) ;; *) valid=0 ;; esac
  [ -n "$description" ] || valid=0
  if [ "$valid" -eq 0 ]; then
    echo "programs.sh: $list:$number: not a program line (name, folder," \
      "report or interactive, Data file or -, description)" >&2
    exit 1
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
      description) value=$description ;;
    esac
    line=$line$separator$value
    separator=$'\t'
  done
  output=$output$line$'\n'
done <"$list"
printf '%s' "$output"
