#!/bin/sh
# Links two files that define one type differently, with the compiler and flags of a
# build that links with link-time optimisation and -Werror=odr. The link must fail, and
# fail on that type: a link that succeeds means the build would let a second definition
# of a type through.
#
#   expect_odr_caught.sh FOLDER COMPILER FLAG...
folder=$1 compiler=$2
shift 2
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
output=$("$compiler" "$@" "$folder/first_record.cpp" "$folder/second_record.cpp" \
           -o "$work/linked" 2>&1)
status=$?
if [ "$status" -eq 0 ]; then
  printf 'two definitions of one type linked without an error:\n%s\n' "$output" >&2
  exit 1
fi
case $output in
  *"One Definition Rule"*) exit 0 ;;
esac
printf 'the link failed, but not on the second definition:\n%s\n' "$output" >&2
exit 1
