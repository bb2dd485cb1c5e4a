#!/usr/bin/env bash
# Checks the golden-case runner, run_golden_case.sh, on small programs of its own (shell
# scripts): the comparisons it passes and fails, the one line of standard error after
# a failing status, and the start through an emulator. Every case runs twice: with
# the system's wc, and with a wc in front on PATH that pads its counts with blanks as
# the BSDs and macOS do ("       1"), which the runner must read as a number.
#
#   check_golden_runner.sh RUNNER
set -uo pipefail
runner=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

system_wc=$(command -v wc)
mkdir "$work/padding"
cat >"$work/padding/wc" <<EOF
#!/bin/sh
# wc with every count right-aligned in eight columns, as the BSDs print it.
"$system_wc" "\$@" | awk '{ for (i = 1; i <= NF; i++) if (\$i ~ /^[0-9]+\$/) \$i = sprintf("%8d", \$i); print }'
EOF
chmod +x "$work/padding/wc"
if [ "$(printf 'a\n' | "$work/padding/wc" -l)" != "       1" ]; then
  echo "the padding wc does not pad: \"$(printf 'a\n' | "$work/padding/wc" -l)\"" >&2
  exit 2
fi

failures=0
count=0
# case_ NAME EXPECTED(pass|fail) STATUS MODE BODY: a case folder expecting the report
# "report" and the exit status STATUS, and a program whose shell commands are BODY.
# MODE is "direct" (the program started as it is) or "emulated" (the program is not
# executable, and the runner starts it through sh as its emulator).
case_() {
  local name=$1 expected=$2 status=$3 mode=$4 body=$5
  local folder=$work/$name
  mkdir -p "$folder/case"
  printf 'report\n' >"$folder/case/expected_stdout"
  [ "$status" = 0 ] || printf '%s\n' "$status" >"$folder/case/expected_status"
  printf '#!/bin/sh\n%s\n' "$body" >"$folder/program"
  local mode_arguments=()
  if [ "$mode" = emulated ]; then
    chmod -x "$folder/program"
    mode_arguments=(--emulator sh --)
  else
    chmod +x "$folder/program"
  fi
  local wc_kind path result
  for wc_kind in system padding; do
    count=$((count + 1))
    path=$PATH
    [ "$wc_kind" = system ] || path=$work/padding:$PATH
    result=pass
    PATH=$path bash "$runner" ${mode_arguments[@]+"${mode_arguments[@]}"} \
      "$folder/program" "$folder/case" >"$folder/output" 2>&1 || result=fail
    if [ "$result" != "$expected" ]; then
      echo "case $name with the $wc_kind wc: the runner should $expected, it did $result:" >&2
      sed 's/^/  /' "$folder/output" >&2
      failures=$((failures + 1))
    fi
  done
}

case_ report_as_expected        pass 0 direct   'echo report'
case_ report_differs            fail 0 direct   'echo other'
case_ standard_error_after_0    fail 0 direct   'echo report; echo note >&2'
case_ one_line_after_status_1   pass 1 direct   'echo report; echo "program: cause" >&2; exit 1'
case_ two_lines_after_status_1  fail 1 direct   'echo report; printf "program: cause\nmore\n" >&2; exit 1'
case_ no_line_after_status_1    fail 1 direct   'echo report; exit 1'
case_ line_without_its_end      fail 1 direct   'echo report; printf "program: cause" >&2; exit 1'
case_ empty_line_after_status_1 fail 1 direct   'echo report; echo >&2; exit 1'
case_ other_status              fail 1 direct   'echo report; echo "program: cause" >&2; exit 2'
case_ through_the_emulator      pass 0 emulated 'echo report'
case_ fatal_through_emulator    pass 1 emulated 'echo report; echo "program: cause" >&2; exit 1'

if [ "$failures" -ne 0 ]; then
  echo "$failures of $count runs went the wrong way" >&2
  exit 1
fi
echo "$count runs as expected"
