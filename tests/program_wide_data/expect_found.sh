#!/bin/sh
# Runs the check of program-wide data on a library that keeps a count at namespace
# scope: the check must fail, naming that count.
#
#   expect_found.sh CHECK OBJDUMP LIBRARY
output=$(bash "$1" "$2" "$3" 2>&1)
status=$?
if [ "$status" -eq 0 ]; then
  printf 'the check passed a library that keeps a count:\n%s\n' "$output" >&2
  exit 1
fi
case $output in
  *"holds_a_count.cpp.o: (anonymous namespace)::calls (.bss)"*) exit 0 ;;
esac
printf 'the check failed, but did not name the count:\n%s\n' "$output" >&2
exit 1
