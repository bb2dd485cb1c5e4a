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
# BUILD_FOLDER/fuzz-findings/ and the script fails. A long run of one target:
#
#   build-fuzz/fuzzers/fuzz_thread_matrix -max_total_time=3600 -max_len=4096 \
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
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for fuzzer in "$build"/fuzzers/fuzz_*; do
    [ -x "$fuzzer" ] && targets+=("$(basename "$fuzzer")")
  done
fi
[ ${#targets[@]} -gt 0 ] || { echo "no fuzz targets in $build/fuzzers" >&2; exit 1; }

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
  log="$build/fuzz-findings/$target.log"
  printf '%-22s %3ss, %4d inputs in corpus ... ' "$target" "$seconds" "$(ls "$corpus" | wc -l)"
  if "$build/fuzzers/$target" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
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
