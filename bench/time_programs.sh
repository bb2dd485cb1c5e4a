#!/usr/bin/env bash
# Times every file-reading program on the large Data files of make_large_inputs, and
# every other non-interactive program on its built-in data.
#
#   bench/time_programs.sh [BUILD_FOLDER]
#
# BUILD_FOLDER (default build, the release preset) must hold bin/ and bench/. Each run
# starts in a fresh copy of its Data file's folder with standard output into a file,
# not a terminal. One line a run: wall time, CPU time, peak resident memory, and the
# read and write system calls with the bytes they moved (see measure_run.cpp). A
# program that reads or prints a character at a time shows about as many calls as
# bytes; a buffered one shows bytes / calls in the thousands.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
bin=$build/bin
measure=$build/bench/measure_run
# The report programs without a Data file, from the program list (tools/programs.sh).
fixed=$("$root/tools/programs.sh" fixed)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/make_large_inputs" "$work/inputs"

# run NAME PROGRAM [INPUT_FOLDER]
run() {
  local folder=$work/runs/$1
  mkdir -p "$folder"
  if [ -n "${3:-}" ]; then
    cp "$work/inputs/$3"/* "$folder"/
  fi
  printf '%-26s %-15s' "$1" "$(du -k "$folder" | cut -f1) KiB in"
  "$measure" "$folder" "$bin/$2"
  printf '%-42s output %d KiB\n' "" "$(( $(wc -c <"$folder/stdout") / 1024 ))"
}

echo "Large Data files (100000 records; CHARACTS.DAT 1000000 bytes, 31 letters):"
run thread_matrix_descending thread_matrix thread_matrix_descending
run thread_matrix_random thread_matrix thread_matrix_random
run thread_matrix_ascending thread_matrix thread_matrix_ascending
run hash_sweep hash_sweep hash_sweep
run letter_heap letter_heap letter_heap
for program in sparse_bsearch sparse_rsearch sparse_scan; do
  run "$program" "$program" sparse_matrix
done
echo
echo "Built-in data:"
for program in $fixed; do
  if [ -x "$bin/$program" ]; then
    run "$program" "$program"
  fi
done
