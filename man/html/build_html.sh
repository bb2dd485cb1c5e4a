#!/usr/bin/env bash
# Builds the HTML manual: the manual pages rendered by mandoc, each program's page
# with its pictures under a heading of its own (PICTURES, right after DESCRIPTION)
# and a line that leads to the previous and next program in the order of reading,
# and index.html, the learner's entry point: the programs in their groups, each with
# a thumbnail and its one line, in the suggested order.
#
#   build_html.sh MANDOC PAGES PICTURES PROGRAMS SOURCE OUTPUT
#
# PAGES is a manual folder (man1/, man7/); PICTURES holds what draw_program.sh drew
# (PROGRAM.pictures, PROGRAM-NN.svg); PROGRAMS has one line a program, in the order of
# reading: its name, kind (report or interactive), group (words joined by _), whether
# it has a page and whether it has pictures (yes or -), and what it shows, apart by
# tabs; the groups stand in the order in which their programs come. SOURCE is this
# folder (style.css). OUTPUT is made anew: the overview and the pages of the programs
# of PROGRAMS as NAME.SECTION.html, style.css, pictures/ with the pictures of those
# programs, and index.html; nothing else that lies in PAGES or PICTURES goes in. The
# pages are static files: no script is needed to read them. PAGE_NOTE, when set in
# the environment, is a line of HTML put at the top of every page (the Windows build
# says there that the examples are written for Linux).
set -euo pipefail
mandoc=$1 pages=$2 pictures=$3 programs=$4 source=$5 output=$6

work=$output.new
rm -rf "$work"
mkdir -p "$work/pictures"
cp "$source/style.css" "$work/"

escaped() {
  local text=$1
  text=${text//&/&amp;}
  text=${text//</&lt;}
  text=${text//>/&gt;}
  text=${text//\"/&quot;}
  printf '%s' "$text"
}

# The order of reading, the groups, and the programs with a page and pictures.
order=()
group_titles=()
group_members=()
paged=" "
pictured=" "
while IFS=$'\t' read -r program _ group has_page has_pictures _; do
  # A program without a page is left out until its page is written.
  [ "$has_page" = yes ] || continue
  order+=("$program")
  paged="$paged$program "
  [ "$has_pictures" != yes ] || pictured="$pictured$program "
  last=$((${#group_titles[@]} - 1))
  if [ "$last" -lt 0 ] || [ "${group_titles[$last]}" != "${group//_/ }" ]; then
    group_titles+=("${group//_/ }")
    group_members+=("")
    last=$((last + 1))
  fi
  group_members[$last]="${group_members[$last]} $program"
done < "$programs"
has() { case $1 in *" $2 "*) return 0 ;; esac; return 1; }

column_of() {
  awk -F'\t' -v name="$1" -v column="$2" '$1 == name { print $column }' "$programs"
}

# The line above and below a program's page: the manual's entry point and the
# neighbours in the order of reading.
navigation() {
  local program=$1 k previous= next=
  for k in "${!order[@]}"; do
    if [ "${order[$k]}" = "$program" ]; then
      [ "$k" -eq 0 ] || previous=${order[$((k - 1))]}
      [ $((k + 1)) -ge ${#order[@]} ] || next=${order[$((k + 1))]}
    fi
  done
  printf '<nav class="manual-nav"><a href="index.html">All structures</a>'
  [ -z "$previous" ] || printf ' · previous: <a href="%s.1.html">%s</a>' "$previous" "$previous"
  [ -z "$next" ] || printf ' · next: <a href="%s.1.html">%s</a>' "$next" "$next"
  printf '</nav>\n'
}

# The PICTURES section of a program's page, from what its pictures show.
pictures_section() {
  local program=$1 kind=$2 name caption description widest=0 width count
  count=$(wc -l < "$pictures/$program.pictures")
  # A picture wider than half a laptop's page is given the page's width, one a row.
  while IFS=$'\t' read -r name caption description; do
    width=$(sed -n 's/^<svg width="\([0-9]*\)pt".*/\1/p' "$pictures/$name.svg")
    [ "${width:-0}" -le "$widest" ] || widest=$width
  done < "$pictures/$program.pictures"
  local layout=steps
  [ "$widest" -le 520 ] || layout=wide
  [ "$count" -gt 1 ] || layout=single
  printf '<section class="Sh">\n'
  printf '<h1 class="Sh" id="PICTURES"><a class="permalink" href="#PICTURES">PICTURES</a></h1>\n'
  if [ "$kind" = interactive ]; then
    printf '<p class="Pp">The structure after each command of the session in EXAMPLES, drawn from the very structure that <code class="Nm">%s</code> keeps, by its own functions.</p>\n' "$program"
  elif [ "$count" -gt 1 ]; then
    printf '<p class="Pp">The structure step by step, drawn from the very structure that <code class="Nm">%s</code> builds from the bundled sample, by its own functions: the pictures and the report cannot disagree.</p>\n' "$program"
  else
    printf '<p class="Pp">The structure, drawn from the very structure that <code class="Nm">%s</code> builds, by its own functions.</p>\n' "$program"
  fi
  printf '<div class="pictures %s">\n' "$layout"
  while IFS=$'\t' read -r name caption description; do
    printf '<figure><a href="pictures/%s.svg"><img src="pictures/%s.svg" alt="%s"></a></figure>\n' \
      "$name" "$name" "$(escaped "$description")"
  done < "$pictures/$program.pictures"
  printf '</div>\n</section>\n'
}

rendered=("$pages/man7/structure_demos.7")
for program in "${order[@]}"; do rendered+=("$pages/man1/$program.1"); done
for page in "${rendered[@]}"; do
  file=${page##*/}
  program=${file%.*}
  raw=$("$mandoc" -Thtml -Oman=%N.%S.html,style=style.css "$page")
  extra_top=""
  extra_section=""
  if [ "$file" != "$program.1" ]; then
    extra_top='<nav class="manual-nav"><a href="index.html">All structures</a></nav>'
  else
    extra_top=$(navigation "$program")
    if has "$pictured" "$program"; then
      extra_section=$(pictures_section "$program" "$(column_of "$program" 2)")
      while IFS=$'\t' read -r name _; do
        cp "$pictures/$name.svg" "$work/pictures/"
      done < "$pictures/$program.pictures"
    fi
  fi
  [ -z "${PAGE_NOTE:-}" ] || extra_top="$extra_top"$'\n'"$PAGE_NOTE"
  printf '%s\n' "$raw" | EXTRA_TOP=$extra_top EXTRA_SECTION=$extra_section awk '
    { print }
    /^<body>$/ && ENVIRON["EXTRA_TOP"] != "" { print ENVIRON["EXTRA_TOP"] }
    /^<h1 class="Sh" id="DESCRIPTION">/ { in_description = 1 }
    in_description && /^<\/section>$/ {
      in_description = 0
      if (ENVIRON["EXTRA_SECTION"] != "") print ENVIRON["EXTRA_SECTION"]
    }' > "$work/$file.html"
done

# index.html: the entry point.
{
  cat <<'HEAD'
<!DOCTYPE html>
<html lang="en">
<head>
  <meta charset="utf-8"/>
  <meta name="viewport" content="width=device-width, initial-scale=1.0"/>
  <link rel="stylesheet" href="style.css" type="text/css" media="all"/>
  <title>Structure demonstrations: see each structure</title>
</head>
<body class="index">
<h1>Structure demonstrations</h1>
HEAD
  printf '<p>%s small programs, each of which builds one classic data structure over fixed data and prints what it built. Every picture here is drawn from the very structure a program builds, by the program&#39;s own functions, on the bundled sample data: picture and report cannot disagree. Each program&#39;s manual page shows its pictures step by step beside the report, column by column.</p>\n' "${#order[@]}"
  printf '<p>The Data files, the fatal messages and the conventions all the programs share are in <a href="structure_demos.7.html">structure_demos(7)</a>.</p>\n'
  printf '<h2>A suggested order of reading</h2>\n<p>From arrays of a few cells to a matrix threaded on two lists at once:</p>\n<ol class="reading-order">\n'
  for program in "${order[@]}"; do
    printf '<li><a href="%s.1.html">%s</a></li>\n' "$program" "$program"
  done
  printf '</ol>\n'
  number=0
  for k in "${!group_titles[@]}"; do
    printf '<h2>%s</h2>\n<ul class="programs">\n' "$(escaped "${group_titles[$k]^}")"
    for program in ${group_members[$k]}; do
      number=$((number + 1))
      thumbnail=""
      if has "$pictured" "$program"; then
        # The thumbnail is the fullest picture: the one with the largest drawing.
        best=0
        while IFS=$'\t' read -r candidate candidate_caption _; do
          size=$(wc -c < "$pictures/$candidate.svg")
          if [ "$size" -gt "$best" ]; then
            best=$size name=$candidate caption=$candidate_caption
          fi
        done < "$pictures/$program.pictures"
        thumbnail=$(printf '<a class="thumbnail" href="%s.1.html"><img src="pictures/%s.svg" alt="%s: %s"></a>' \
          "$program" "$name" "$program" "$(escaped "$caption")")
      fi
      printf '<li>%s<p><span class="number">%d.</span> <a href="%s.1.html"><code>%s</code></a>: %s</p></li>\n' \
        "$thumbnail" "$number" "$program" "$program" "$(escaped "$(column_of "$program" 6)")"
    done
    printf '</ul>\n'
  done
  printf '</body>\n</html>\n'
} > "$work/index.html"

rm -rf "$output"
mv "$work" "$output"
