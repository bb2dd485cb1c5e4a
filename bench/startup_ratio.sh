#!/usr/bin/env bash
# Times the start-up of every report program against the floor: a statically linked
# C program that writes the same bytes and does nothing else. Needs a C compiler that
# links -static (Linux).
#
#   bench/startup_ratio.sh [BUILD_FOLDER [PAIRS [LIMIT [PROGRAM_FOLDER]]]]
#
# BUILD_FOLDER (default build, the release preset) must hold bench/time_pairs; the
# programs are taken from PROGRAM_FOLDER (default BUILD_FOLDER/bin), so that another
# build's link can be measured with the same timer.
# For each report program of the program list (tools/programs.sh) the script
# records its report on samples/, writes a C program that prints exactly those bytes
# with one fwrite, links it with `cc -O2 -static` and checks that it prints the same
# bytes. Then time_pairs runs the two in PAIRS (default 2000) back-to-back pairs in a
# copy of samples/ with standard output to /dev/null. One line a program: the median
# wall times of both in microseconds and the median of the pair ratios. The status is
# 1 when the ratio of a program with a fixed report (one that reads no Data file) is
# above LIMIT (default 1.10). The programs that read a Data file come last, for
# comparison only: their time includes reading it, which the C program does not do.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
pairs=${2:-2000}
limit=${3:-1.10}
bin=$(cd "${4:-$build/bin}" && pwd)
time_pairs=$build/bench/time_pairs

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -R "$root/samples" "$work/run"

fixed=$("$root/tools/programs.sh" fixed)
reading=$("$root/tools/programs.sh" reading)
over=0
printf '%-16s %10s %10s %7s\n' program "median us" "C floor us" ratio
for program in $fixed - $reading; do
  if [ "$program" = - ]; then
    echo "reading a Data file in samples/ (not held to the limit):"
    continue
  fi
  (cd "$work/run" && "$bin/$program") > "$work/$program.report"
  {
    echo '#include <stdio.h>'
    echo 'static const unsigned char report[] = {'
    od -An -v -tx1 "$work/$program.report" | awk '{ for (i = 1; i <= NF; i++) printf "0x%s,", $i; print "" }'
    echo '};'
    echo 'int main(void) { fwrite(report, 1, sizeof report, stdout); return 0; }'
  } > "$work/$program.c"
  cc -O2 -static -o "$work/$program.floor" "$work/$program.c"
  (cd "$work/run" && "$work/$program.floor") > "$work/$program.floor_report"
  cmp -s "$work/$program.report" "$work/$program.floor_report" || {
    echo "the C program for $program prints other bytes" >&2
    exit 1
  }
  read -r program_us floor_us ratio < <("$time_pairs" "$work/run" "$pairs" "$bin/$program" "$work/$program.floor")
  mark=
  if [[ " $fixed " == *" $program "* ]] &&
     awk -v r="$ratio" -v l="$limit" 'BEGIN { exit !(r > l) }'; then
    mark="  above $limit"
    over=1
  fi
  printf '%-16s %10s %10s %7s%s\n' "$program" "$program_us" "$floor_us" "$ratio" "$mark"
done
exit "$over"
