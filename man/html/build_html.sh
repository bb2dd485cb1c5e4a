#!/usr/bin/env bash
# Builds the HTML manual: the manual pages rendered by mandoc, each program's page
# with its pictures under a heading of its own (PICTURES, right after DESCRIPTION)
# and a line that leads to the previous and next program in the order of reading,
# and index.html, the learner's entry point: the programs in their groups, each with
# a thumbnail and its one line, in the suggested order.
#
#   build_html.sh MANDOC PAGES PICTURES PROGRAMS SOURCE OUTPUT [TOOL...]
#
# PAGES is a manual folder (man1/, man7/); PICTURES holds what draw_program.sh drew
# (PROGRAM.pictures, PROGRAM-NN.svg); PROGRAMS has one line a program, in the order of
# reading: its name, kind (report or interactive), group (words joined by _), Data
# file (- for none), whether it has a page and whether it has pictures (yes or -), and
# what it shows, apart by tabs; the groups stand in the order in which their programs come. SOURCE is this
# folder (style.css). OUTPUT is made anew: the overview and the pages of the programs
# of PROGRAMS as NAME.SECTION.html, style.css, pictures/ with the pictures of those
# programs, the page of each TOOL (man1/TOOL.1, structure_pictures), and index.html;
# nothing else that lies in PAGES or PICTURES goes in. No script is needed to read a
# page: the step-through's only shows one step at a time. PAGE_NOTE, when set in the
# environment, is a line of HTML put at the top of every page (the Windows build says
# there that the examples are written for Linux).
set -euo pipefail
mandoc=$1 pages=$2 pictures=$3 programs=$4 source=$5 output=$6
shift 6
tools=("$@")

work=$output.new
rm -rf "$work"
mkdir -p "$work/pictures"
cp "$source/style.css" "$source/step_through.js" "$work/"
# shellcheck source=page_parts.sh
. "$source/page_parts.sh"

# The order of reading, the groups, and the programs with a page and pictures.
order=()
group_titles=()
group_members=()
paged=" "
pictured=" "
while IFS=$'\t' read -r program _ group _ has_page has_pictures _; do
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

# Each picture's file in the manual: identical pictures (the same SVG, byte for byte)
# are stored once, under the name of the first, and every page shows that one.
stored_pictures=$work/stored-pictures
: > "$stored_pictures"
for program in "${order[@]}"; do
  has "$pictured" "$program" || continue
  while IFS=$'\t' read -r name _; do
    sum=$(cksum < "$pictures/$name.svg" | tr ' \t' '__')
    stored=$(awk -F'\t' -v sum="$sum" '$3 == sum { print $2; exit }' "$stored_pictures")
    if [ -z "$stored" ]; then
      stored=$name
      cp "$pictures/$name.svg" "$work/pictures/"
    fi
    printf '%s\t%s\t%s\n' "$name" "$stored" "$sum" >> "$stored_pictures"
  done < "$pictures/$program.pictures"
done
stored_name() {
  awk -F'\t' -v name="$1" '$1 == name { print $2 }' "$stored_pictures"
}
picture_src() { printf 'pictures/%s.svg' "$(stored_name "$1")"; }
# Where a program's own run takes its data from, in words.
own_data_words() {
  local program=$1 data
  data=$(column_of "$program" 4)
  if [ "$(column_of "$program" 2)" = interactive ]; then
    printf 'the terminal session in the EXAMPLES of its page'
  elif [ "$data" != - ]; then
    printf 'the bundled sample <code>%s</code>' "$(escaped "$data")"
  else
    printf 'its built-in data'
  fi
}
# The examples of a program's page, in words: "pictures 17 to 24 from an example of
# its page, the letters d, c, c and a", joined by "; ". Nothing when it has none.
example_words() {
  local program=$1 first last title words=""
  [ -f "$pictures/$program.examples" ] || return 0
  while IFS=$'\t' read -r first last title; do
    [ -z "$words" ] || words="$words; "
    words="${words}pictures $first to $last from an example of its page, $(escaped "$title")"
  done < "$pictures/$program.examples"
  printf '%s' "$words"
}
# The example that holds picture NUMBER of a program, "" for its own run.
example_of() {
  local program=$1 number=$2 first last title
  [ -f "$pictures/$program.examples" ] || return 0
  while IFS=$'\t' read -r first last title; do
    if [ "$number" -ge "$first" ] && [ "$number" -le "$last" ]; then
      printf '%s' "$title"
      return
    fi
  done < "$pictures/$program.examples"
}
pictures_intro() {
  local program=$1 kind=$2 sequence=$3 from examples
  from=$(own_data_words "$program")
  from=${from/its page/this page}
  examples=$(example_words "$program")
  if [ "$kind" = interactive ]; then
    printf '<p class="Pp">The structure after each command of the session in EXAMPLES, drawn from the very structure that <code class="Nm">%s</code> keeps, by its own functions.' "$program"
  elif [ "$sequence" = steps ]; then
    printf '<p class="Pp">The structure step by step, drawn from the very structure that <code class="Nm">%s</code> builds, by its own functions, from %s: the pictures and the report cannot disagree.' "$program" "$from"
  else
    printf '<p class="Pp">The structure, drawn from the very structure that <code class="Nm">%s</code> builds, by its own functions, from %s.' "$program" "$from"
  fi
  if [ -n "$examples" ]; then
    printf ' After its own run come other runs on other data, each with its own report: %s.' "${examples//its page/this page}"
  fi
  printf '</p>\n'
}

rendered=("$pages/man7/structure_demos.7")
for program in "${order[@]}" ${tools[@]+"${tools[@]}"}; do rendered+=("$pages/man1/$program.1"); done
for page in "${rendered[@]}"; do
  file=${page##*/}
  program=${file%.*}
  raw=$("$mandoc" -Thtml -Oman=%N.%S.html,style=style.css "$page")
  extra_top=""
  extra_section=""
  if [ "$file" != "$program.1" ] || ! has "$paged" "$program"; then
    extra_top='<nav class="manual-nav"><a href="index.html">All structures</a></nav>'
  else
    extra_top=$(navigation "$program")
    if has "$pictured" "$program"; then
      extra_section=$(pictures_section "$program" "$(column_of "$program" 2)")
    fi
  fi
  [ -z "${PAGE_NOTE:-}" ] || extra_top="$extra_top"$'\n'"$PAGE_NOTE"
  extra_end=""
  # The script of the step-through, of Fit to width and of the questions.
  case $extra_section in *'class="pictures '*) extra_end='<script src="step_through.js"></script>' ;; esac
  printf '%s\n' "$raw" | EXTRA_TOP=$extra_top EXTRA_SECTION=$extra_section EXTRA_END=$extra_end awk '
    /^<\/body>$/ && ENVIRON["EXTRA_END"] != "" { print ENVIRON["EXTRA_END"] }
    # Every page says its language, for a screen reader and for hyphenation.
    /^<html>$/ { print "<html lang=\"en\">"; next }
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
  printf '<p>%s small programs, each of which builds one classic data structure over fixed data and prints what it built. Every picture here is drawn from the very structure a program builds, by the program&#39;s own functions, on the data named under its thumbnail: the bundled sample (its Data file), the program&#39;s built-in data, the terminal session of its page, or an example of its page, another run on other data: picture and report cannot disagree. Each program&#39;s manual page shows its pictures, with a legend of their marks, beside the report of the run they belong to; each thumbnail here is the program&#39;s fullest picture, the one that shows the most parts of its structure.</p>\n' "${#order[@]}"
  printf '<p>The Data files, the fatal messages and the conventions all the programs share are in <a href="structure_demos.7.html">structure_demos(7)</a>.</p>\n'
  for tool in ${tools[@]+"${tools[@]}"}; do
    printf '<p>Pictures of your own data, as one page: <a href="%s.1.html">%s(1)</a>.</p>\n' "$tool" "$tool"
  done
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
      drawn_from=""
      if has "$pictured" "$program"; then
        # The thumbnail is the fullest picture: the one that shows the most parts of
        # the structure, the last of those that show as many.
        best=-1
        at=0
        while IFS=$'\t' read -r candidate parts candidate_caption _; do
          at=$((at + 1))
          if [ "$parts" -ge "$best" ]; then
            best=$parts name=$(stored_name "$candidate") caption=$candidate_caption shown=$at
          fi
        done < "$pictures/$program.pictures"
        thumbnail=$(printf '<a class="thumbnail" href="%s.1.html"><img src="pictures/%s.svg" alt="%s: %s"></a>' \
          "$program" "$name" "$program" "$(escaped "$caption")")
        # Where its pictures' data come from, and the thumbnail's.
        drawn_from="Drawn from $(own_data_words "$program")"
        examples=$(example_words "$program")
        [ -z "$examples" ] || drawn_from="$drawn_from; $examples"
        example=$(example_of "$program" "$shown")
        if [ -n "$example" ]; then
          drawn_from="$drawn_from. The thumbnail is of the example on $(escaped "$example")"
        fi
        drawn_from=$(printf '<p class="drawn-from">%s.</p>' "$drawn_from")
      fi
      printf '<li>%s<p><span class="number">%d.</span> <a href="%s.1.html"><code>%s</code></a>: %s</p>%s</li>\n' \
        "$thumbnail" "$number" "$program" "$program" "$(escaped "$(column_of "$program" 7)")" "$drawn_from"
    done
    printf '</ul>\n'
  done
  printf '</body>\n</html>\n'
} > "$work/index.html"

rm -f "$stored_pictures"
rm -rf "$output"
mv "$work" "$output"
