#!/usr/bin/env bash
# Runs clang-tidy (checks in .clang-tidy) and cppcheck over every source file of the
# project, and fails on any finding.
#
#   tools/static_analysis.sh [BUILD_FOLDER]
#
# BUILD_FOLDER (default build, the release preset) supplies compile_commands.json,
# which names every program, library, test and benchmark source with its flags. The
# fuzz targets are not in it unless FUZZING is on there, so they are checked with the
# project's own flags. cppcheck runs with warning, style, performance and portability
# checks, less two style checks that only restate taste: useStlAlgorithm (the loops
# follow the algorithms step by step) and unusedStructMember (test tables whose
# members GoogleTest reads through its parameter info). A false positive is silenced
# where it stands, with a comment that says why. Beyond POSIX it needs xargs -0 -P,
# which GNU and the BSDs have.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
database=$build/compile_commands.json
[ -f "$database" ] || { echo "no $database: configure the build first" >&2; exit 1; }
jobs=$(nproc 2>/dev/null || echo 2)
clang_tidy=$(command -v clang-tidy-14 || command -v clang-tidy)

sources=()
while IFS= read -r source; do
  sources+=("$source")
done < <(sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$database" | sort -u)
[ ${#sources[@]} -gt 0 ] || { echo "no sources in $database" >&2; exit 1; }
# True when the file is one of the database's sources. A loop in the shell, not
# printf into grep -q: grep quits at its first match, and under pipefail the write
# that then meets the closed pipe would fail the check at random.
is_source() {
  local source
  for source in "${sources[@]}"; do
    [ "$source" = "$1" ] && return 0
  done
  return 1
}
# Every program of the program list (tools/programs.sh) must be among them: a folder
# that fell out of the build would otherwise go unchecked without a word.
listed=$("$root/tools/programs.sh" all name folder)
while IFS=$'\t' read -r program folder; do
  is_source "$root/$folder/$program.cpp" ||
    { echo "static analysis: $folder/$program.cpp (a program of the program list) is not in $database" >&2; exit 1; }
done <<<"$listed"
fuzz_sources=()
for source in "$root"/fuzz/*.cpp; do
  is_source "$source" || fuzz_sources+=("$source")
done

log=$(mktemp)
trap 'rm -f "$log"' EXIT
failed=0

echo "clang-tidy: ${#sources[@]} files from $database, ${#fuzz_sources[@]} fuzz targets"
# One file a process, so that the cores stay busy to the end: a few test files take
# far longer than the rest.
if ! printf '%s\0' "${sources[@]}" |
     xargs -0 -P "$jobs" -n 1 "$clang_tidy" -p "$build" --quiet >"$log" 2>&1; then
  failed=1
fi
if [ ${#fuzz_sources[@]} -gt 0 ] &&
   ! printf '%s\0' "${fuzz_sources[@]}" |
     xargs -0 -P "$jobs" -I{} "$clang_tidy" --quiet {} -- -std=c++20 -I"$root" >>"$log" 2>&1; then
  failed=1
fi
if [ "$failed" -ne 0 ]; then
  grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' "$log" || true
  echo "clang-tidy: findings above"
fi

echo "cppcheck: the same files"
if ! cppcheck --project="$database" --enable=warning,style,performance,portability \
       --library=googletest --inline-suppr --error-exitcode=1 --quiet -j "$jobs" \
       --suppress=missingIncludeSystem --suppress=missingInclude \
       --suppress=useStlAlgorithm --suppress=unusedStructMember \
       --template='{file}:{line}: {severity}: {message} [{id}]' 2>&1; then
  echo "cppcheck: findings above"
  failed=1
fi
if [ ${#fuzz_sources[@]} -gt 0 ] &&
   ! cppcheck --enable=warning,style,performance,portability --inline-suppr \
       --error-exitcode=1 --quiet --std=c++20 --language=c++ -I "$root" \
       --suppress=missingIncludeSystem --suppress=missingInclude \
       --suppress=useStlAlgorithm --suppress=unusedStructMember \
       --template='{file}:{line}: {severity}: {message} [{id}]' "${fuzz_sources[@]}" 2>&1; then
  echo "cppcheck: findings above in the fuzz targets"
  failed=1
fi

[ "$failed" -eq 0 ] && echo "static analysis: no findings"
exit "$failed"
