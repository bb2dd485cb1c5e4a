#!/usr/bin/env bash
# Runs the tests that depend most on timing (the terminal sessions, the pictures, the
# HTML manual and the packaging tests) many times over on a loaded machine, and fails on
# the first run of any of them that fails: a test that waits on time instead of on
# what the program did shows itself here.
#
#   tools/flakiness_check.sh [BUILD_FOLDER [REPEATS [LABELS]]]
#
# BUILD_FOLDER (default build) must be built. Each test runs up to REPEATS times
# (default 300) and stops at its first failure, with ctest running twice as many jobs
# as the machine has cores while as many busy loops as cores keep every core loaded.
# LABELS (default session|html|packaging) picks the tests by label; the tests named
# pictures.* run too. A cross build runs its tests under its emulator, so that
# BUILD_FOLDER=build-aarch64 LABELS=session checks the sessions under qemu.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
repeats=${2:-300}
labels=${3:-session|html|packaging}
cores=$(nproc 2>/dev/null || echo 2)

loads=()
stop_loads() {
  [ ${#loads[@]} -eq 0 ] || kill "${loads[@]}" 2>/dev/null || true
}
trap stop_loads EXIT
for _ in $(seq "$cores"); do
  sh -c 'while :; do :; done' &
  loads+=($!)
done

# A cross build leaves out, as its test presets do, the tests that cannot run under its
# emulator.
left_out=memcheck
if grep -q '^CMAKE_CROSSCOMPILING_EMULATOR:' "$build/CMakeCache.txt" 2>/dev/null ||
   grep -q '^CMAKE_TOOLCHAIN_FILE:.*linux-cross' "$build/CMakeCache.txt" 2>/dev/null; then
  left_out="memcheck|native_only"
fi

started=$SECONDS
status=0
echo "== $repeats runs of each test labelled $labels, $((cores * 2)) at a time, $cores busy loops"
ctest --test-dir "$build" -L "$labels" -LE "$left_out" -j "$((cores * 2))" \
  --repeat "until-fail:$repeats" --output-on-failure || status=1
echo "== $repeats runs of each test named pictures.*"
ctest --test-dir "$build" -R '^pictures\.' -LE "$labels|$left_out" -j "$((cores * 2))" \
  --repeat "until-fail:$repeats" --output-on-failure || status=1
echo "== $((SECONDS - started)) s"
exit "$status"
