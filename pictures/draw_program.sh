#!/usr/bin/env bash
# Draws one program's pictures for the HTML manual: runs draw_structures in the
# samples folder (behind the build's emulator, when it has one), then Graphviz's dot
# on each description it wrote, and at last marks the program drawn.
#
#   draw_program.sh DOT FOLDER PROGRAM SAMPLES SESSION -- COMMAND...
#
# COMMAND is draw_structures, perhaps behind an emulator (Wine for the Windows build).
# SESSION is the session script of an interactive program, or - for none. FOLDER gets
# what draw_structures writes (PROGRAM-NN.dot and .printed for each picture,
# PROGRAM.legend, PROGRAM.pictures), PROGRAM-NN.svg for each picture, PROGRAM.output
# (the report the drawing printed) and, once everything is drawn, PROGRAM.drawn. Each
# file is written aside and moved into place. A drawing that runs longer than
# DRAWING_TIME_LIMIT seconds (120 unless set) is stopped and fails, naming the
# program. Any message of dot fails the drawing: a picture that Graphviz warns about
# is a fault of its drawing.
set -euo pipefail
dot=$1 folder=$2 program=$3 samples=$4 session=$5
shift 5
[ "${1:-}" = -- ] || { echo "draw_program.sh: usage: DOT FOLDER PROGRAM SAMPLES SESSION -- COMMAND..." >&2; exit 2; }
shift

mkdir -p "$folder"
folder=$(cd "$folder" && pwd)
rm -f "$folder/$program".drawn "$folder/$program".pictures "$folder/$program".legend \
  "$folder/$program".report "$folder/$program".typed "$folder/$program".examples \
  "$folder/$program".questions "$folder/$program"-example-*.report \
  "$folder/$program"-*.dot "$folder/$program"-*.printed "$folder/$program"-*.svg
arguments=("$program" "$folder")
[ "$session" = - ] || arguments+=("$session")
# A drawing is the project's own code, run at build time: one that loops for ever (a
# fault in a structure or in the field reader) must fail the build, not hang it.
limit=${DRAWING_TIME_LIMIT:-120}
command=("$@")
if command -v timeout > /dev/null; then
  command=(timeout "$limit" "$@")
fi
status=0
(cd "$samples" && "${command[@]}" "${arguments[@]}") > "$folder/$program.output.part" || status=$?
if [ "$status" -eq 124 ]; then
  echo "draw_program.sh: drawing $program took more than $limit seconds; stopped" >&2
  exit 1
fi
[ "$status" -eq 0 ] || exit "$status"
mv "$folder/$program.output.part" "$folder/$program.output"

while IFS=$'\t' read -r name _; do
  messages=$("$dot" -Tsvg -o "$folder/$name.svg.part" "$folder/$name.dot" 2>&1) ||
    { echo "draw_program.sh: dot failed on $folder/$name.dot: $messages" >&2; exit 1; }
  if [ -n "$messages" ]; then
    echo "draw_program.sh: dot warns about $folder/$name.dot: $messages" >&2
    exit 1
  fi
  mv "$folder/$name.svg.part" "$folder/$name.svg"
done < "$folder/$program.pictures"
touch "$folder/$program.drawn"
