#!/usr/bin/env bash
# Checks how a report program ends when memory runs out.
#
#   run_out_of_memory.sh [--must-run-out] [EMULATOR...] PROGRAM
#
# Runs PROGRAM in the current folder (samples/) under a falling series of address-
# space limits (ulimit -v). At every limit the run must either complete with status 0
# and the full report, or end with status 1, exactly the line "NAME: out of memory" on
# standard error and a beginning of the report on standard output. An abort, a crash
# or any other line fails. A limit too low for the program to be started at all is
# no run of it and is passed over. With --must-run-out (a program that takes its Data
# file's block from the heap) at least one limit must reach the out-of-memory line, or
# the series missed the range where the program allocates; a program that needs
# little or no heap may only ever complete. A program of a cross build runs through
# its EMULATOR command, although no emulator known here runs under such limits (the
# tests are registered with a label that the cross builds' test presets leave out).
set -u
must_run_out=0
if [ "$1" = --must-run-out ]; then
  must_run_out=1
  shift
fi
program=("$@")   # the program, behind its emulator when there is one
name=$(basename "${!#}")
work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT

# Whether the file $1 is a beginning of the file $2 (the same bytes, perhaps fewer).
begins() {
  size=$(($(wc -c <"$1")))
  [ "$size" -eq 0 ] || dd if="$2" bs="$size" count=1 2>/dev/null | cmp -s - "$1"
}

"${program[@]}" >"$work/full" 2>/dev/null </dev/null || { echo "$name fails without a limit" >&2; exit 1; }
limits=
limit=6000
while [ "$limit" -ge 500 ]; do
  limits="$limits $limit"
  limit=$((limit - 50))
done
out_of_memory=0
for limit in $limits; do
  # The inner shell reports a crash on its own standard error; that report is not
  # the program's, so it goes nowhere. The GNU C library's malloc grows the heap by
  # 128 KiB beyond each request, and its own start-up asks first, for a few hundred
  # bytes. Under libstdc++, whose 71 KiB pool for exceptions comes next, the Data
  # file's 64 KiB block needs the heap to grow again; under libc++, which allocates
  # nothing before main, the block fits in that padding, and no limit could let the
  # program start yet refuse it the block. Without the padding (top_pad=0) the block
  # needs room of its own under either library, a window wider than the steps.
  ( ulimit -v "$limit" && GLIBC_TUNABLES=glibc.malloc.top_pad=0 "${program[@]}" \
      >"$work/out" 2>"$work/err" </dev/null
    echo $? >"$work/status" ) 2>/dev/null
  status=$(cat "$work/status")
  if [ "$status" -eq 0 ] && cmp -s "$work/out" "$work/full" && [ ! -s "$work/err" ]; then
    continue
  fi
  if [ "$status" -eq 1 ] && [ "$(cat "$work/err")" = "$name: out of memory" ] &&
     begins "$work/out" "$work/full"; then
    out_of_memory=$((out_of_memory + 1))
    continue
  fi
  # The process could not be set up at all: the loader or the kernel refused it
  # before the program's first instruction, so it printed nothing of its own.
  if [ ! -s "$work/out" ] && { [ "$status" -eq 127 ] || [ "$status" -eq 139 ] ||
                              grep -q 'error while loading shared libraries' "$work/err"; }; then
    continue
  fi
  printf 'ulimit -v %s: status %d, standard error:\n' "$limit" "$status" >&2
  cat "$work/err" >&2
  exit 1
done
if [ "$must_run_out" -eq 1 ] && [ "$out_of_memory" -eq 0 ]; then
  echo "no limit between 6000 and 500 KiB reached the out-of-memory line" >&2
  exit 1
fi
echo "$name: $out_of_memory limits ended with the out-of-memory line, the rest completed"
