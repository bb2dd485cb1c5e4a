#!/usr/bin/env bash
# Runs one golden case of a program and says what differs. Beyond POSIX it needs
# cat -vet and diff --label (GNU, the BSDs and macOS have them), and perl for
# --windows.
#
#   run_golden_case.sh PROGRAM CASE_FOLDER
#
# The program runs in a fresh temporary folder that holds a copy of CASE_FOLDER/input/
# (when there is one), with standard input closed. Its standard output must equal
# CASE_FOLDER/expected_stdout byte for byte and its exit status must equal
# CASE_FOLDER/expected_status (0 when that file is absent). Standard error must equal
# CASE_FOLDER/expected_stderr when that file exists; otherwise it must be empty after
# a status of 0, and exactly one non-empty line after any other status.
#
#   run_golden_case.sh --memcheck VALGRIND PROGRAM CASE_FOLDER
#
# runs the program under valgrind memcheck and makes the same comparisons. Valgrind
# writes to a log of its own, so standard error stays the program's; an invalid
# access, a use of uninitialised memory or a block definitely or indirectly lost
# turns the exit status into 99 and the log is shown.
#
#   run_golden_case.sh --windows WINE_PREFIX PROGRAM CASE_FOLDER
#
# runs a program of the Windows build under Wine (run_under_wine.sh, with the build's
# prefix). Its standard output and standard error are text streams that end every
# line with a carriage return and a line feed, so each "\n" of the expected files is
# taken as "\r\n"; no other difference is accepted.
#
#   run_golden_case.sh --emulator EMULATOR... -- PROGRAM CASE_FOLDER
#
# starts the program through the command EMULATOR... (a cross build's emulator, such
# as qemu-aarch64 -L /usr/aarch64-linux-gnu) and makes the same comparisons.
set -u

valgrind=
wine_prefix=
emulator=()
if [ "${1:-}" = --memcheck ]; then
  valgrind=$2
  shift 2
elif [ "${1:-}" = --windows ]; then
  wine_prefix=$2
  shift 2
elif [ "${1:-}" = --emulator ]; then
  shift
  while [ "$#" -gt 0 ] && [ "$1" != -- ]; do
    emulator+=("$1")
    shift
  done
  shift
fi
program=$1
case_folder=$2

work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT
mkdir "$work/run"
if [ -d "$case_folder/input" ]; then
  cp -R "$case_folder/input/." "$work/run/"
fi

expected_status=0
if [ -f "$case_folder/expected_status" ]; then
  expected_status=$(tr -d ' \n' <"$case_folder/expected_status")
fi

expected_stdout=$case_folder/expected_stdout
expected_stderr=$case_folder/expected_stderr
if [ -n "$wine_prefix" ]; then
  perl -pe 's/\n/\r\n/' <"$expected_stdout" >"$work/expected_stdout"
  expected_stdout=$work/expected_stdout
  if [ -f "$expected_stderr" ]; then
    perl -pe 's/\n/\r\n/' <"$expected_stderr" >"$work/expected_stderr"
    expected_stderr=$work/expected_stderr
  fi
fi

if [ -n "$wine_prefix" ]; then
  (cd "$work/run" && exec sh "$(dirname "$0")/run_under_wine.sh" "$wine_prefix" \
      "$program" <&- >"$work/stdout" 2>"$work/stderr")
elif [ -n "$valgrind" ]; then
  (cd "$work/run" && exec "$valgrind" -q --vgdb=no --log-file="$work/memcheck.log" \
      --leak-check=full --show-leak-kinds=definite,indirect \
      --errors-for-leak-kinds=definite,indirect --error-exitcode=99 \
      "$program" <&- >"$work/stdout" 2>"$work/stderr")
elif [ ${#emulator[@]} -gt 0 ]; then
  (cd "$work/run" && exec "${emulator[@]}" "$program" <&- >"$work/stdout" 2>"$work/stderr")
else
  (cd "$work/run" && exec "$program" <&- >"$work/stdout" 2>"$work/stderr")
fi
status=$?

# cat -vet shows every byte: a line end as $, a tab as ^I, other control bytes as ^X.
show_diff() {
  diff -u --label "expected $1" --label "actual $1" <(cat -vet "$2") <(cat -vet "$3")
}

failed=0
if ! cmp -s "$expected_stdout" "$work/stdout"; then
  echo "standard output differs (\$ marks a line end):"
  show_diff "standard output" "$expected_stdout" "$work/stdout"
  failed=1
fi

if [ "$status" != "$expected_status" ]; then
  echo "exit status is $status, expected $expected_status"
  failed=1
fi

if [ -n "$valgrind" ] && [ -s "$work/memcheck.log" ]; then
  echo "valgrind memcheck reports:"
  cat "$work/memcheck.log"
  failed=1
fi

if [ -f "$expected_stderr" ]; then
  if ! cmp -s "$expected_stderr" "$work/stderr"; then
    echo "standard error differs:"
    show_diff "standard error" "$expected_stderr" "$work/stderr"
    failed=1
  fi
elif [ "$expected_status" = 0 ]; then
  if [ -s "$work/stderr" ]; then
    echo "standard error should be empty, holds:"
    cat "$work/stderr"
    failed=1
  fi
else
  lines=$(($(wc -l <"$work/stderr")))   # arithmetic: some wc pad the count with blanks
  first=$(head -n 1 "$work/stderr")
  if [ "$lines" -ne 1 ] || [ -z "$first" ] || [ "$(tail -c 1 "$work/stderr" | od -An -c | tr -d ' ')" != '\n' ]; then
    echo "standard error should be one non-empty line, holds:"
    cat -vet "$work/stderr"
    failed=1
  fi
fi

exit "$failed"
