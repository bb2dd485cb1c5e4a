#!/usr/bin/env bash
# Writes the DESCRIPTION of each program's manual page as an HTML fragment, for the page
# that structure_pictures writes of a reader's own data: so that a page handed on
# explains the structure it shows, as the program's page does.
#
#   description_parts.sh MANDOC PAGES PROGRAMS OUTPUT
#
# PAGES is a manual folder (man1/); PROGRAMS has one line a program, its name first and
# in its fifth field whether it has a page (yes), apart by tabs (the manual's
# programs.tsv). OUTPUT is made anew with PROGRAM.part for each program with a page:
# the section DESCRIPTION as mandoc renders it, from its <section> to its </section>,
# "the bundled sample" said as "the example Data file that comes with the programs".
# page_parts.sh takes it from the folder descriptions/ beside itself.
set -euo pipefail
mandoc=$1 pages=$2 programs=$3 output=$4

work=$output.new
rm -rf "$work"
mkdir -p "$work"
while IFS=$'\t' read -r program _ _ _ has_page _; do
  [ "$has_page" = yes ] || continue
  # The section that holds the heading DESCRIPTION, with the sections inside it. awk
  # reads on to the end (an early exit would stop mandoc by a broken pipe).
  "$mandoc" -Thtml -Ofragment "$pages/man1/$program.1" |
    awk 'done { next }
         /<section/ && !inside { start = NR; buffer = "" }
         /<h1 class="Sh" id="DESCRIPTION">/ { inside = 1; depth = 1 }
         !inside && /<section/ { held = $0; next }
         inside {
           if (held != "") { print held; held = "" }
           if (NR > start || !/<section/) {
             depth += gsub(/<section/, "&") - gsub(/<\/section>/, "&")
           }
           print
           if (depth == 0) done = 1
         }' |
    # The page it goes into shows a reader's own data, and speaks of no bundled sample:
    # the manual's worked example is named for what it is.
    perl -0pe 's/\b([Tt])he\s+bundled\s+sample\b/$1he example Data file that comes with the programs/g' \
      > "$work/$program.part"
  [ -s "$work/$program.part" ] || { echo "description_parts.sh: $program.1 has no DESCRIPTION" >&2; exit 1; }
done < "$programs"
rm -rf "$output"
mv "$work" "$output"
