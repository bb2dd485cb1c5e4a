#!/usr/bin/env bash
# Checks that the EXAMPLES of a manual page show what the program really prints.
#
#   check_examples.sh PAGE BIN_FOLDER SAMPLES_FOLDER [TRANSCRIPT]
#
# Every literal block (.Bd -literal ... .Ed) of the page's EXAMPLES section is one
# run: its "$ " lines are the commands, every other line is output. A "$ cd" line
# only says where the samples are installed and is skipped; the one other command is
# run by sh in a fresh copy of SAMPLES_FOLDER with BIN_FOLDER first on PATH and
# standard input closed. For an interactive program, which needs a terminal, the
# bare command "$ PROGRAM" stands for a terminal session: its output is TRANSCRIPT
# (a session transcript that the session tests check against the program).
#
# The output lines, with the page's escapes undone (\& dropped, \e a backslash), must
# be the lines the run printed, in order. A line "..." stands for lines left out:
# the lines between two such gaps must appear in a row, and an example that does not
# begin (end) with a gap must begin (end) where the output does.
#
# In a cross build the programs run through the build's emulator, given in the
# environment as CROSSCOMPILING_EMULATOR (its words apart by blanks, as in
# "qemu-aarch64 -L /usr/aarch64-linux-gnu").
set -euo pipefail

page=$1
bin=$(cd "$2" && pwd)
samples=$(cd "$3" && pwd)
transcript=${4:-}
program=$(basename "$page" | sed 's/\.[0-9]$//')

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Under an emulator the commands find, under each program's name, a script that
# starts the program through it.
if [ -n "${CROSSCOMPILING_EMULATOR:-}" ]; then
  mkdir "$work/bin"
  for each in "$bin"/*; do
    printf '#!/bin/sh\nexec %s "%s" "$@"\n' "$CROSSCOMPILING_EMULATOR" "$each" >"$work/bin/${each##*/}"
    chmod +x "$work/bin/${each##*/}"
  done
  bin=$work/bin
fi

# Splits the EXAMPLES section into block files 1, 2, ... in $work/blocks.
mkdir "$work/blocks"
awk -v out="$work/blocks" '
  /^\.Sh / { in_examples = ($0 == ".Sh EXAMPLES"); next }
  in_examples && /^\.Bd -literal/ { block++; literal = 1; next }
  literal && /^\.Ed/ { literal = 0; next }
  literal {
    line = $0
    gsub(/\\&/, "", line)
    gsub(/\\e/, "\\", line)
    print line > (out "/" block)
  }
' "$page"

blocks=$(find "$work/blocks" -type f | wc -l)
if [ "$blocks" -eq 0 ]; then
  echo "$page: no literal example in EXAMPLES" >&2
  exit 1
fi

failed=0
for number in $(awk -v last="$blocks" 'BEGIN { for (n = 1; n <= last; n++) print n }'); do
  block=$work/blocks/$number
  command=$(grep '^\$ ' "$block" | grep -v '^\$ cd ' | sed 's/^\$ //' || true)
  if [ "$(printf '%s' "$command" | grep -c '')" -ne 1 ]; then
    echo "$page: example $number must have exactly one command besides cd" >&2
    failed=1
    continue
  fi
  grep -v '^\$ ' "$block" > "$work/shown" || true

  if [ -n "$transcript" ] && [ "$command" = "$program" ]; then
    cp "$transcript" "$work/printed"
  else
    rm -rf "$work/run"
    cp -R "$samples" "$work/run"
    (cd "$work/run" && PATH=$bin:$PATH sh -c "$command" <&- > "$work/printed" 2>/dev/null) || true
  fi

  if ! awk -v page="$page" -v number="$number" -v command="$command" '
    NR == FNR { printed[++count] = $0; next }
    { shown[++lines] = $0 }
    function fail(text) {
      printf "%s: example %d (%s): %s\n", page, number, command, text > "/dev/stderr"
      failed = 1
    }
    END {
      at = 1       # next printed line that may be matched
      free = 0     # whether a gap lets the next run start later
      i = 1
      while (i <= lines && !failed) {
        if (shown[i] == "...") { free = 1; i++; continue }
        j = i; while (j <= lines && shown[j] != "...") j++
        # shown[i..j-1] is one run; find it at or after `at` (exactly at `at` without a gap)
        found = 0
        for (start = at; start + (j - i) - 1 <= count; start++) {
          ok = 1
          for (k = 0; k < j - i; k++) if (printed[start + k] != shown[i + k]) { ok = 0; break }
          if (ok) { found = start; break }
          if (!free) break
        }
        if (!found && !free) {
          for (k = 0; k < j - i && printed[at + k] == shown[i + k]; k++) {}
          if (at + k > count)
            fail(sprintf("line %d of the example, \"%s\", is past the end of the output", i + k, shown[i + k]))
          else
            fail(sprintf("line %d of the example, \"%s\", should be \"%s\"", i + k, shown[i + k], printed[at + k]))
          break
        }
        if (!found) {
          fail(sprintf("the lines from \"%s\" (line %d of the example) are not printed in a row after line %d", shown[i], i, at - 1))
          break
        }
        at = found + (j - i); free = 0; i = j
      }
      if (!failed && !free && at != count + 1)
        fail(sprintf("the program printed %d lines, the example ends after %d of them", count, at - 1))
      exit failed
    }' "$work/printed" "$work/shown"; then
    echo "--- the program printed:" >&2
    cat -vet "$work/printed" >&2
    failed=1
  fi
done
exit "$failed"
