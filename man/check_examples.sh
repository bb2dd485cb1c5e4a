#!/usr/bin/env bash
# Checks that a manual page shows what its program really prints: the EXAMPLES, or
# with --diagnostics the forms of the DIAGNOSTICS.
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
#   check_examples.sh --diagnostics CAUSES DATA_FILE PAGE BIN_FOLDER SAMPLES_FOLDER
#
# Every line of a literal block of the page's DIAGNOSTICS section is a form: the
# line the program writes to standard error, with REASON standing for the system's
# reason, LINE for a line number and CAUSE for one of the causes the section lists
# (its ".It Sy" items). The program is made to stop in each of these ways, and each
# time it must end with status 1 and one line on standard error that one of the
# forms stands for: with standard output on /dev/full; and, when it reads the Data
# file DATA_FILE ("-" for none), with no such file, with a folder of that name and
# with each Data file that the table CAUSES (diagnostic_causes.list) gives for
# DATA_FILE, where the line must be a form with the table's line and cause put in.
# Every form must be printed by one of these runs, and every cause the page lists
# must have a Data file in CAUSES. No run here can make every program run out of
# memory, so that form must read exactly "PROGRAM: out of memory", the line the
# out_of_memory tests require of the program.
#
# In a cross build the programs run through the build's emulator, given in the
# environment as CROSSCOMPILING_EMULATOR (its words apart by blanks, as in
# "qemu-aarch64 -L /usr/aarch64-linux-gnu").
set -euo pipefail

causes=
data_file=
if [ "${1:-}" = --diagnostics ]; then
  causes=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
  data_file=$3
  shift 3
fi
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

# Runs COMMAND by sh in FOLDER with BIN_FOLDER first on PATH and standard input
# closed, its standard output to OUT and its standard error to ERR; the status is the
# command's. Every run of the check starts its program here.
run_in() {
  (cd "$1" && PATH=$bin:$PATH sh -c "$2" <&- >"$3" 2>"$4")
}

# True when the first argument equals one of the others. A loop in the shell, not
# printf into grep -q: grep quits at its first match, and under pipefail the write
# that then meets the closed pipe would fail the whole test at random.
is_among() {
  local wanted=$1 item
  shift
  for item in "$@"; do
    [ "$item" = "$wanted" ] && return 0
  done
  return 1
}

# The page's forms in $work/forms, one a line, and its causes in $work/causes, with
# the page's escapes undone (\& and \% dropped, "\ " a blank, \e a backslash) and a
# "Qq TEXT" cause written "TEXT" in double quotes.
read_diagnostics() {
  : >"$work/forms"
  : >"$work/causes"
  awk -v forms="$work/forms" -v causes="$work/causes" '
    /^\.Sh / { in_diagnostics = ($0 == ".Sh DIAGNOSTICS"); next }
    !in_diagnostics { next }
    /^\.Bd -literal/ { literal = 1; next }
    literal && /^\.Ed/ { literal = 0; next }
    {
      line = $0
      gsub(/\\[&%]/, "", line)
      gsub(/\\ /, " ", line)
      gsub(/\\e/, "\\", line)
    }
    literal { print line > forms; next }
    /^\.It Sy / {
      sub(/^\.It Sy /, "", line)
      if (sub(/ Qq /, " \"", line)) line = line "\""
      print line > causes
    }
  ' "$page"
}

# The lines a form stands for, as an extended regular expression.
form_pattern() {
  printf '%s' "$1" | sed -e 's/[][\.*^$+?(){}|]/\\&/g' \
    -e 's/REASON/.+/g; s/LINE/[0-9]+/g; s/CAUSE/.+/g'
}

# Runs the program in FOLDER, with standard output to OUT (/dev/null if not given),
# and sets `said` to the one line it wrote to standard error. False, with the fault
# written, when it did not end with status 1 and one line; WHAT says what was done.
stop_program() {
  local what=$1 folder=$2 out=${3:-/dev/null} status=0
  run_in "$folder" "$program" "$out" "$work/said" || status=$?
  said=$(cat "$work/said")
  if [ "$status" -ne 1 ] || [ "$(grep -c '' "$work/said")" -ne 1 ]; then
    echo "$page: $what: $program ended with status $status and this on standard error:" >&2
    cat "$work/said" >&2
    return 1
  fi
}

# Notes which form the line `said` is; false, with the fault written, when it is none.
find_form() {
  local what=$1 index
  for index in "${!forms[@]}"; do
    if [[ $said =~ ^$(form_pattern "${forms[index]}")$ ]]; then
      printed[index]=1
      return 0
    fi
  done
  echo "$page: $what: $program wrote \"$said\", which no form of DIAGNOSTICS stands for" >&2
  return 1
}

check_diagnostics() {
  read_diagnostics
  local -a forms listed printed=()
  local line
  while IFS= read -r line; do forms+=("$line"); done <"$work/forms"
  while IFS= read -r line; do listed+=("$line"); done <"$work/causes"
  if [ "${#forms[@]}" -eq 0 ]; then
    echo "$page: no literal form in DIAGNOSTICS" >&2
    return 1
  fi
  local failed=0 folder=$work/stop

  rm -rf "$folder"
  cp -R "$samples" "$folder"
  { stop_program "standard output on /dev/full" "$folder" /dev/full &&
      find_form "standard output on /dev/full"; } || failed=1

  if [ "$data_file" != - ]; then
    rm -rf "$folder" && mkdir "$folder"
    { stop_program "no $data_file" "$folder" && find_form "no $data_file"; } || failed=1
    mkdir "$folder/$data_file"
    { stop_program "$data_file a folder" "$folder" &&
        find_form "$data_file a folder"; } || failed=1

    local row file line bytes cause what index wanted given=()
    while IFS= read -r row; do
      case $row in '#'* | '') continue ;; esac
      read -r file line bytes <<<"$row"
      [ "$file" = "$data_file" ] || continue
      bytes=${row#*\'}
      cause=${bytes#*\'}
      cause=${cause#"${cause%%[! ]*}"}
      bytes=${bytes%%\'*}
      given+=("$cause")
      rm -rf "$folder" && mkdir "$folder"
      # shellcheck disable=SC2059 # the table gives the bytes as a printf format
      printf -- "$bytes" >"$folder/$data_file"
      what="$data_file '$bytes'"
      if ! is_among "$cause" ${listed[@]+"${listed[@]}"}; then
        echo "$page: $what gives \"$cause\", which is not among the causes the page lists" >&2
        failed=1
        continue
      fi
      stop_program "$what" "$folder" || { failed=1; continue; }
      wanted=
      for index in "${!forms[@]}"; do
        case ${forms[index]} in
          *LINE*CAUSE*)
            wanted=${forms[index]//LINE/"$line"}
            wanted=${wanted//CAUSE/"$cause"}
            if [ "$said" = "$wanted" ]; then
              printed[index]=1
              continue 2
            fi
            ;;
        esac
      done
      echo "$page: $what: $program wrote \"$said\"; the forms give \"${wanted:-no form with LINE and CAUSE}\"" >&2
      failed=1
    done <"$causes"
    for cause in "${listed[@]}"; do
      if ! is_among "$cause" ${given[@]+"${given[@]}"}; then
        echo "$page: the page lists the cause \"$cause\", which no Data file of $causes gives" >&2
        failed=1
      fi
    done
  fi

  for index in "${!forms[@]}"; do
    if [ "${forms[index]}" = "$program: out of memory" ]; then
      continue
    fi
    if [ -z "${printed[$index]:-}" ]; then
      echo "$page: no run printed the form \"${forms[index]}\"" >&2
      failed=1
    fi
  done
  return "$failed"
}

if [ -n "$causes" ]; then
  check_diagnostics
  exit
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
    run_in "$work/run" "$command" "$work/printed" /dev/null || true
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
