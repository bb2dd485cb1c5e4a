#!/usr/bin/env bash
# Fails when a library of the project holds writable data at namespace scope (an object
# in .data or .bss, .tdata or .tbss): every structure keeps its state in its own object,
# so a program's run is one object and a second run is a second one. Read-only tables
# (.rodata, and .data.rel.ro for tables of pointers) are fine. Two files keep
# process-wide state by design and are passed over: the console, whose signal handlers
# must reach the terminal's settings, and the program entry, whose handlers of exhausted
# memory must reach the program's name.
#
#   check_no_program_wide_data.sh OBJDUMP LIBRARY...
set -euo pipefail
objdump=$1
shift
found=0
for library in "$@"; do
  while IFS= read -r line; do
    echo "$(basename "$library"): $line" >&2
    found=1
  done < <("$objdump" -t -C "$library" | awk '
    # A member'"'"'s heading: "NAME.o: file format ..." (GNU) or "LIBRARY(NAME.o): file format
    # ..." (LLVM).
    /:[ \t]+file format / {
      member = $0
      sub(/:[ \t]+file format .*/, "", member)
      if (match(member, /\([^()]*\)$/)) member = substr(member, RSTART + 1, RLENGTH - 2)
      next
    }
    member ~ /^(console|console_windows|program_entry)\.cpp\.o(bj)?$/ { next }
    $3 == "O" || $2 == "O" {
      for (field = 2; field <= NF; ++field) {
        # DW.ref.__gxx_personality_v0 is the compiler'"'"'s own link to the runtime that
        # unwinds an exception, made in every file that can throw or catch.
        if ($field ~ /^\.(data|bss|tdata|tbss)(\.|$)/ && $field !~ /^\.data\.rel\.ro/ &&
            $field !~ /DW\.ref\./) {
          name = ""
          for (rest = field + 2; rest <= NF; ++rest) name = name (name == "" ? "" : " ") $rest
          print member ": " name " (" $field ")"
          break
        }
      }
    }')
done
if [ "$found" -ne 0 ]; then
  echo "writable data at namespace scope: keep it in the structure's object" >&2
  exit 1
fi
