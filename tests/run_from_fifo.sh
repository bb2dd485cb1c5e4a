#!/usr/bin/env bash
# Checks that a program reads its Data file in a way that a file which can be read
# only once (a named pipe) serves as well as a regular one.
#
#   run_from_fifo.sh DATA_FILE [EMULATOR...] PROGRAM
#
# Runs PROGRAM in the current folder (samples/, where DATA_FILE is), then again in a
# fresh folder where DATA_FILE is a named pipe through which one writer sends the
# sample's bytes once. Both runs must print the same standard output and standard
# error and end with the same status. A run from the pipe that has not ended after
# 20 seconds (a program that opens its file a second time waits for a writer that
# never comes) is stopped and fails the check. Needs mkfifo; PROGRAM is given by an
# absolute path.
set -u
data_file=$1
shift
work=$(mktemp -d) || exit 2
writer=
program=
cleanup() {
  for pid in $program $writer; do
    kill -9 "$pid" 2>/dev/null
  done
  rm -rf "$work"
}
trap cleanup EXIT

"$@" >"$work/expected_stdout" 2>"$work/expected_stderr" </dev/null
expected_status=$?

mkdir "$work/run"
mkfifo "$work/run/$data_file" || exit 2
cat "$data_file" >"$work/run/$data_file" &
writer=$!
(cd "$work/run" && exec "$@" >"$work/stdout" 2>"$work/stderr" </dev/null) &
program=$!
waited=0
while kill -0 "$program" 2>/dev/null && [ "$waited" -lt 200 ]; do
  sleep 0.1
  waited=$((waited + 1))
done
if kill -0 "$program" 2>/dev/null; then
  kill -9 "$program"
  wait "$program" 2>/dev/null
  program=
  echo "with $data_file a named pipe, the program had not ended after 20 seconds" >&2
  echo "standard output so far:" >&2
  cat "$work/stdout" >&2
  exit 1
fi
wait "$program"
status=$?
program=
failed=0
if [ "$status" -ne "$expected_status" ]; then
  echo "with $data_file a named pipe: status $status, from the file: $expected_status" >&2
  failed=1
fi
for stream in stdout stderr; do
  if ! cmp -s "$work/expected_$stream" "$work/$stream"; then
    echo "with $data_file a named pipe, standard ${stream#std} differs from the file's:" >&2
    diff "$work/expected_$stream" "$work/$stream" >&2
    failed=1
  fi
done
exit "$failed"
