#!/bin/sh
# Runs the golden-case runner under valgrind on a program that loses 100 bytes. The
# runner must fail the case and show valgrind's report of exactly that block; a
# runner that passes (valgrind blind to the heap, as it is for a static program) or
# that fails for another reason fails this test.
#
#   expect_leak_found.sh RUNNER VALGRIND PROGRAM CASE_FOLDER
runner=$1 valgrind=$2 program=$3 case=$4
output=$(bash "$runner" --memcheck "$valgrind" "$program" "$case" 2>&1)
status=$?
if [ "$status" -eq 0 ]; then
  printf 'the runner passed a program that loses 100 bytes:\n%s\n' "$output" >&2
  exit 1
fi
case $output in
  *"100 bytes in 1 blocks are definitely lost"*) exit 0 ;;
esac
printf 'the runner failed, but not on the lost block:\n%s\n' "$output" >&2
exit 1
