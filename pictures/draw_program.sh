#!/usr/bin/env bash
# Draws one program's pictures for the HTML manual: runs draw_structures in the
# samples folder (behind the build's emulator, when it has one), then Graphviz's dot
# on each description it wrote, and at last marks the program drawn.
#
#   draw_program.sh DOT FOLDER PROGRAM SAMPLES SESSION -- COMMAND...
#
# COMMAND is draw_structures, perhaps behind an emulator (Wine for the Windows build).
# SESSION is the session script of an interactive program, or - for none. FOLDER gets
# PROGRAM-NN.dot and PROGRAM-NN.svg for each picture, PROGRAM.pictures (what the
# pictures show), PROGRAM.output (what the program printed while it built) and, once
# everything is drawn, PROGRAM.drawn. Any message of dot fails the drawing: a picture
# that Graphviz warns about is a fault of its drawing module.
set -euo pipefail
dot=$1 folder=$2 program=$3 samples=$4 session=$5
shift 5
[ "${1:-}" = -- ] || { echo "draw_program.sh: usage: DOT FOLDER PROGRAM SAMPLES SESSION -- COMMAND..." >&2; exit 2; }
shift

mkdir -p "$folder"
folder=$(cd "$folder" && pwd)
rm -f "$folder/$program".drawn "$folder/$program".pictures "$folder/$program"-*.dot \
  "$folder/$program"-*.svg
arguments=("$program" "$folder")
[ "$session" = - ] || arguments+=("$session")
(cd "$samples" && "$@" "${arguments[@]}") > "$folder/$program.output"

while IFS=$'\t' read -r name _; do
  messages=$("$dot" -Tsvg -o "$folder/$name.svg" "$folder/$name.dot" 2>&1) ||
    { echo "draw_program.sh: dot failed on $folder/$name.dot: $messages" >&2; exit 1; }
  if [ -n "$messages" ]; then
    echo "draw_program.sh: dot warns about $folder/$name.dot: $messages" >&2
    exit 1
  fi
done < "$folder/$program.pictures"
touch "$folder/$program.drawn"
