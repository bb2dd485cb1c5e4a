#!/bin/sh
# Checks that a report which cannot be written in full is a failure, not a success.
#
#   run_full_output.sh [EMULATOR...] PROGRAM
#
# Runs PROGRAM in the current folder (samples/, where its Data file is) with standard
# output on /dev/full; a program of a cross build runs through its EMULATOR command
# (run_under_wine.sh PREFIX, qemu-aarch64 ...). It must end with status 1 and exactly
# one line on standard error that names standard output.
err=$("$@" 2>&1 >/dev/full </dev/null)
status=$?
if [ "$status" -ne 1 ]; then
  echo "expected status 1 with standard output on /dev/full, got $status" >&2
  exit 1
fi
lines=$(printf '%s\n' "$err" | wc -l)
if [ "$lines" -ne 1 ]; then
  printf 'expected one line on standard error, got %d:\n%s\n' "$lines" "$err" >&2
  exit 1
fi
case $err in
  *"standard output"*) exit 0 ;;
esac
printf 'the line on standard error does not name standard output:\n%s\n' "$err" >&2
exit 1
