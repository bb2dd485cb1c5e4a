#!/usr/bin/env bash
# Checks the HTML manual in FOLDER: every local href and src of every page resolves
# to a file of the manual, and a link to a #FRAGMENT to an id on that page; every
# program of PROGRAMS that has a page has it in the manual, and every one that has
# pictures shows at least one under its PICTURES heading, each with alt text, and
# index.html links each page with what its program shows (PROGRAMS:
# one line a program, columns apart by tabs: name, kind, group, Data file, page and
# pictures, yes or -, and what it shows).
#
#   check_links.sh FOLDER [PROGRAMS]
#
# Links to other sites (http:, https:, mailto:) are not followed. Each fault is named
# on standard error; the status is 1 when there is any.
set -u
folder=$1
programs=${2:-}
faults=0
fault() {
  echo "$*" >&2
  faults=$((faults + 1))
}

ids_of() {
  grep -o ' id="[^"]*"' "$1" | sed 's/^ id="//; s/"$//'
}

for page in "$folder"/*.html; do
  [ -e "$page" ] || { fault "no page in $folder"; break; }
  name=${page##*/}
  while IFS= read -r target; do
    case $target in
      http:* | https:* | mailto:*) continue ;;
    esac
    file=${target%%#*}
    fragment=
    [ "$file" = "$target" ] || fragment=${target#*#}
    [ -n "$file" ] || file=$name
    if [ ! -f "$folder/$file" ]; then
      fault "$name: $target: no such file"
    elif [ -n "$fragment" ] && ! ids_of "$folder/$file" | grep -qxF "$fragment"; then
      fault "$name: $target: no id $fragment in $file"
    fi
  done < <(grep -oE '(href|src)="[^"]*"' "$page" | sed -E 's/^(href|src)="//; s/"$//')
done

if [ -n "$programs" ]; then
  while IFS=$'\t' read -r program _ _ _ has_page has_pictures description; do
    [ "$has_page" = yes ] || continue
    page=$folder/$program.1.html
    if [ ! -f "$page" ]; then
      fault "$program has no page in the HTML manual"
      continue
    fi
    # index.html names it with what it shows, as the list words it.
    description=$(printf '%s' "$description" | sed 's/&/\&amp;/g; s/</\&lt;/g; s/>/\&gt;/g; s/"/\&quot;/g')
    grep -qF "<a href=\"$program.1.html\"><code>$program</code></a>: $description</p>" "$folder/index.html" ||
      fault "index.html does not say what $program shows"
    [ "$has_pictures" = yes ] || continue
    pictures=$(sed -n '/id="PICTURES"/,/<\/section>/p' "$page" | grep -c '<img ')
    [ "$pictures" -gt 0 ] || fault "$program.1.html shows no picture under PICTURES"
    if sed -n '/id="PICTURES"/,/<\/section>/p' "$page" | grep '<img ' | grep -qE 'alt=""|<img (src="[^"]*")>'; then
      fault "$program.1.html has a picture without alt text"
    fi
  done < "$programs"
fi

if [ "$faults" -gt 0 ]; then
  echo "$faults faults in the HTML manual in $folder" >&2
  exit 1
fi
echo "every local link of $(ls "$folder"/*.html | wc -l) pages resolves"
