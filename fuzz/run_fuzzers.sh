#!/usr/bin/env bash
# Runs every fuzz target for a bounded time, seeded from samples/ and the golden cases
# with the Data files that the program list names (as tools/programs.sh reads it).
# Beyond POSIX it needs find -maxdepth and -print0 and grep -o (GNU and the BSDs
# have them).
#
#   fuzz/run_fuzzers.sh [SECONDS_PER_TARGET [BUILD_FOLDER [TARGET...]]]
#
# SECONDS_PER_TARGET defaults to 8, BUILD_FOLDER to build-fuzz (made by
# `cmake --workflow --preset fuzz`). Each target starts from a fresh working corpus
# that holds its seeds: every samples/ file and golden-case input with the name of the
# Data file it reads. New inputs the fuzzer finds are kept in
# BUILD_FOLDER/fuzz-corpus/TARGET/ for the next run; a crashing input is written to
# BUILD_FOLDER/fuzz-findings/ and the script fails. Each target is given inputs of at
# most its own length (max_len_of below). A long run of one target, with its length:
#
#   build-fuzz/fuzzers/fuzz_thread_matrix -max_total_time=3600 -max_len=512 \
#       build-fuzz/fuzz-corpus/fuzz_thread_matrix
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-8}
build=$(cd "${2:-$root/build-fuzz}" && pwd)
shift $(( $# < 2 ? $# : 2 ))

# The Data files a target reads its bytes as, from the program list: fuzz_NAME reads
# the Data file of the program NAME, or of the programs in the folder NAME; a target
# that matches no program (the field reader's) is seeded with every Data file.
reading=$("$root/tools/programs.sh" reading name folder data)
seeds_of() {
  local target=${1#fuzz_} found="" all="" name folder data
  while IFS=$'\t' read -r name folder data; do
    case " $all " in *" $data "*) ;; *) all="$all $data" ;; esac
    if [ "$name" = "$target" ] || [ "$folder" = "$target" ]; then
      case " $found " in *" $data "*) ;; *) found="$found $data" ;; esac
    fi
  done <<<"$reading"
  echo "${found:-$all}"
}
# The longest input each target is given (-max_len). A long campaign's inputs grow to
# that length, so each is the longest length tried at which the heaviest input of that
# length still runs at 6,000 executions a second or more on one worker: the five of the
# Data files keep above 5,000, with room for a slower machine, and a long campaign
# covers them alike; the session scripts' target, slower at any length, says why.
# The figures are executions per CPU second of such inputs in the fuzz build, at the
# length chosen and at the next one tried, on the machine of the README's measurements.
max_len_of() {
  case $1 in
    # Its trace holds the whole heap on each line, one line a letter: the work grows
    # with the square of the letters. All letters: 6,500 at 32 bytes, 4,500 at 40.
    fuzz_letter_heap) echo 32 ;;
    # Each record walks both threaded lists from their heads: the square of the
    # records. Records of one cell, 10 bytes each: 6,300 at 512, 4,100 at 768.
    fuzz_thread_matrix) echo 512 ;;
    # One pass over the bytes against the model, in proportion to the length. Fields
    # of one character, a line each: 8,800 at 1024, 5,100 at 2048.
    fuzz_field_reader) echo 1024 ;;
    # Two passes and a count of the records, each in proportion to the length; every
    # table size, 13 to 50, is still reached (the length modulo 38). Records of
    # 8 bytes: 9,100 at 1024, 5,200 at 2048.
    fuzz_hash_sweep) echo 1024 ;;
    # Reads 32 fields at the most, so the length beyond them costs little: 16,700 at
    # 4096, the longest tried.
    fuzz_sparse_matrix) echo 4096 ;;
    # A script of key and line lines, each input drawn by four drawings, every picture
    # of a list holding the whole list: far below the others at any length, 1,300 at
    # 128 and 800 at 256 (some 50 keys), the length taken, so that a list grows long
    # enough for its walks and turns to be tried.
    fuzz_session_script) echo 256 ;;
    *) echo "fuzz/run_fuzzers.sh: no input length for $1; give it one in max_len_of" >&2
       return 1 ;;
  esac
}
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for fuzzer in "$build"/fuzzers/fuzz_*; do
    [ -x "$fuzzer" ] && targets+=("$(basename "$fuzzer")")
  done
fi
[ ${#targets[@]} -gt 0 ] || { echo "no fuzz targets in $build/fuzzers" >&2; exit 1; }
for target in "${targets[@]}"; do
  max_len_of "$target" >/dev/null
done

mkdir -p "$build/fuzz-findings"
failed=0
for target in "${targets[@]}"; do
  corpus="$build/fuzz-corpus/$target"
  mkdir -p "$corpus"
  for name in $(seeds_of "$target"); do
    while IFS= read -r -d '' seed; do
      # Seeds are stored under their content's checksum, as libFuzzer names its own.
      cp "$seed" "$corpus/seed-$(cksum <"$seed" | tr ' ' '-')"
    done < <(find "$root/samples" -maxdepth 1 -name "$name" -print0;
             find "$root"/*/tests/golden -path '*/input/*' -name "$name" -print0)
  done
  # The session scripts' reader starts from the bundled sessions and the terminal cases.
  if [ "$target" = fuzz_session_script ]; then
    while IFS= read -r -d '' seed; do
      cp "$seed" "$corpus/seed-$(cksum <"$seed" | tr ' ' '-')"
    done < <(find "$root/samples" -maxdepth 1 -name '*.session' -print0;
             find "$root/interactive/tests/sessions" -name script -print0)
  fi
  log="$build/fuzz-findings/$target.log"
  max_len=$(max_len_of "$target")
  printf '%-22s %3ss, %4d inputs in corpus, at most %4d bytes ... ' "$target" "$seconds" \
    "$(ls "$corpus" | wc -l)" "$max_len"
  if "$build/fuzzers/$target" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 \
       -rss_limit_mb=1024 -print_final_stats=1 \
       -artifact_prefix="$build/fuzz-findings/$target-" "$corpus" >"$log" 2>&1; then
    echo "$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') runs, nothing found"
  else
    echo "FAILED; see $log"
    tail -n 40 "$log"
    failed=1
  fi
done
exit "$failed"
