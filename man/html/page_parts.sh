# shellcheck shell=bash
# The parts of a page that shows a program's pictures, shared by the HTML manual
# (build_html.sh) and by structure_pictures, which draws a reader's own data: the
# legend, the PICTURES section with a step-through and report for the program's own
# run and one for each example run, and the questions. Sourced, not run. The caller
# sets `pictures`, the folder draw_program.sh drew into (PROGRAM.pictures,
# PROGRAM.legend, PROGRAM.report, PROGRAM.examples, PROGRAM-example-K.report,
# PROGRAM.questions, PROGRAM-NN.printed, PROGRAM-NN.svg, and for a reader's own data
# PROGRAM.listed and PROGRAM.warnings), and defines
#   picture_src NAME                      where the page finds picture NAME
#   pictures_intro PROGRAM KIND ORDER     the words above the pictures (ORDER: steps
#                                         or views, the first line of the legend)
# A picture given as a data: URI (a self-contained page) is held once: its link holds
# no href, and a question's answer leads to its step instead of showing it again.
# Every picture stands in a frame of its own that scrolls sideways from the picture's
# left edge; the script (step_through.js) adds the step-through's controls, a "Fit to
# width" control, and the checking of the questions' answers. Without the script every
# picture shows at its own size with its lines, and each answer is folded in a
# <details>.

escaped() {
  local text=$1
  # The replacements are quoted: from bash 5.2 on, an & in an unquoted one stands for
  # the text matched.
  text=${text//&/"&amp;"}
  text=${text//</"&lt;"}
  text=${text//>/"&gt;"}
  text=${text//\"/"&quot;"}
  printf '%s' "$text"
}

# What a step printed, for the page: its lines without the line ends before the first
# and after the last.
printed_of() {
  local text
  text=$(cat "$1")
  printf '%s' "${text#"${text%%[!$'\n']*}"}"
}

# split_fields ARRAY LINE: the tab-separated fields of LINE into the array named ARRAY,
# an empty field kept as one (read alone would take a run of tabs for one separator).
split_fields() {
  local -n into=$1
  local line=$2
  # shellcheck disable=SC2034 # the caller's array, set through its name
  IFS=$'\x1f' read -r -a into <<< "${line//$'\t'/$'\x1f'}"
}

# The lines of a report (STEP, a tab, the line), each as <span data-step="STEP">, escaped
# as `escaped` does; the tabs around the line are dropped, as read drops them. One awk for the whole report: a report of thousands of lines is read in no time.
report_spans() {
  awk -F'\t' '{
    step = $1
    text = substr($0, length($1) + 2)
    if (index($0, "\t") == 0) text = ""
    sub(/^\t+/, "", text)
    sub(/\t+$/, "", text)
    gsub(/&/, "\\&amp;", text); gsub(/</, "\\&lt;", text); gsub(/>/, "\\&gt;", text); gsub(/"/, "\\&quot;", text)
    printf "<span data-step=\"%s\">%s</span>", step, text
  }'
}

# The steps a page lists instead of drawing (PROGRAM.listed: the picture's number, its
# caption and its first lines, apart by tabs), after the pictures: a step a line, its
# lines under it, indented. One block of text, which a browser lays out at once however
# many thousand steps it holds (as many list items take it a minute).
listed_steps() {
  local program=$1
  [ -s "$pictures/$program.listed" ] || return 0
  printf '<h2 class="Ss" id="listed-steps">The steps listed, not drawn</h2>\n'
  printf '<p class="Pp">Each step of the run that is not drawn, by its number in the run and its caption, the lines it printed under it.</p>\n<pre class="listed-steps">'
  awk -F'\t' 'function esc(text) {
      gsub(/&/, "\\&amp;", text); gsub(/</, "\\&lt;", text); gsub(/>/, "\\&gt;", text); gsub(/"/, "\\&quot;", text)
      return text
    }
    {
      printf "step %d: %s\n", $1, esc($2)
      for (k = 3; k <= NF; k++) printf "    %s\n", esc($k)
    }' "$pictures/$program.listed"
  printf '</pre>\n'
}

# The warnings of a reader's own data (PROGRAM.warnings, one sentence a line), which
# the pictures are drawn in spite of.
warnings_note() {
  local program=$1 sentence
  [ -s "$pictures/$program.warnings" ] || return 0
  printf '<div class="warnings" role="note"><p class="Pp"><strong>Check your data:</strong> the program accepts it, but it is almost surely not what you meant:</p>\n<ul>\n'
  while IFS= read -r sentence; do
    printf '<li>%s</li>\n' "$(escaped "$sentence")"
  done < "$pictures/$program.warnings"
  printf '</ul></div>\n'
}

# How many steps the page draws and lists, when it lists some.
bounds_note() {
  local program=$1 drawn listed
  [ -s "$pictures/$program.listed" ] || return 0
  drawn=$(wc -l < "$pictures/$program.pictures")
  listed=$(wc -l < "$pictures/$program.listed")
  printf '<p class="Pp bounds-note">This run has %d steps, too many to draw on one page: %d of them are drawn in full (the first, those with the most work, the last and others spread evenly over the run, each small enough to draw), and the other %d are listed after the pictures, each with its caption and the lines it printed. The step numbers of the pictures count the drawn ones; the report beside them is the whole run%s.</p>\n' \
    $((drawn + listed)) "$drawn" "$listed" ", each line cut where it is long"
}

# The legend of a program's pictures: one entry a mark, its colour and its second cue
# shown as the pictures show them, and what it means on this page.
legend_list() {
  local program=$1 kind line fill cue meaning style shape
  printf '<ul class="legend">\n'
  printf '<li><span class="swatch" style="background:#ffffff;border:1px solid #222222"></span> plain: a part of the structure</li>\n'
  while IFS=$'\t' read -r kind line fill cue meaning; do
    shape=""
    case $cue in
      thick) style="3px solid" ;;
      dashed) style="1px dashed" ;;
      dotted) style="2px dotted" ;;
      rounded) style="2px solid" shape=";border-radius:0.4rem" ;;
      *) style="1px solid" ;;
    esac
    if [ "$kind" = line ]; then
      printf '<li><span class="swatch line" style="border-top:%s %s"></span> %s</li>\n' \
        "${style/1px/2px}" "$line" "$(escaped "$meaning")"
    else
      printf '<li><span class="swatch" style="background:%s;border:%s %s%s"></span> %s</li>\n' \
        "$fill" "$style" "$line" "$shape" "$(escaped "$meaning")"
    fi
  done < <(tail -n +2 "$pictures/$program.legend")
  printf '</ul>\n'
}

# The runs of a program's pictures, into page_run_first, page_run_last, page_run_title
# and page_run_report (arrays, run 0 the program's own): the program's own run up to
# the first example's first picture, then each example of PROGRAM.examples with its
# own report.
read_runs() {
  local program=$1 count first last title k=0
  count=$(wc -l < "$pictures/$program.pictures")
  page_run_first=(1) page_run_last=("$count") page_run_title=("") page_run_report=("$program.report")
  [ -f "$pictures/$program.examples" ] || return 0
  while IFS=$'\t' read -r first last title; do
    k=$((k + 1))
    [ "$k" -gt 1 ] || page_run_last[0]=$((first - 1))
    page_run_first+=("$first")
    page_run_last+=("$last")
    page_run_title+=("$title")
    page_run_report+=("$program-example-$k.report")
  done < "$pictures/$program.examples"
}

# The run that holds picture NUMBER.
run_of() {
  local number=$1 r
  for r in "${!page_run_first[@]}"; do
    if [ "$number" -ge "${page_run_first[$r]}" ] && [ "$number" -le "${page_run_last[$r]}" ]; then
      printf '%s' "$r"
      return
    fi
  done
  printf '0'
}

# The line of PROGRAM.pictures of picture NUMBER.
picture_line() {
  sed -n "$2p" "$pictures/$1.pictures"
}

# A figure: the picture in a frame that scrolls from its left edge, the caption, and,
# when LINES is yes, what its step printed. The rest of the figure's opening tag is
# ATTRIBUTES; EXTRA goes before its end.
figure_of() {
  local name=$1 caption=$2 description=$3 lines=$4 attributes=$5 extra=${6:-} stored
  stored=$(picture_src "$name")
  # A picture held in the page itself (a data: URI) is not repeated in a link, which
  # would hold every byte of it a second time: its <a> (which places it in the frame)
  # has no href.
  if [ "${stored#data:}" != "$stored" ]; then
    printf '<figure%s><div class="frame"><a><img src="%s" alt="%s"></a></div><figcaption>%s</figcaption>' \
      "$attributes" "$stored" "$(escaped "$description")" "$(escaped "$caption")"
  else
    printf '<figure%s><div class="frame"><a href="%s"><img src="%s" alt="%s"></a></div><figcaption>%s</figcaption>' \
      "$attributes" "$stored" "$stored" "$(escaped "$description")" "$(escaped "$caption")"
  fi
  if [ "$lines" = yes ] && [ -s "$pictures/$name.printed" ]; then
    printf '<pre class="step-lines">%s</pre>' "$(escaped "$(printed_of "$pictures/$name.printed")")"
  fi
  printf '%s</figure>\n' "$extra"
}

# The anchor of picture NUMBER of run R, which a self-contained page's answers lead to;
# none on the manual's pages, whose answers show the picture itself.
step_anchor() {
  [ "$1" -eq 0 ] || return 0
  [ "$(picture_src "$(picture_line "$program" "$2" | cut -f1)" | head -c 5)" = data: ] || return 0
  printf ' id="step-%d"' "$2"
}

# The pictures of run R: as a step-through beside the run's own report when STEPS is
# yes, else one after the other.
run_pictures() {
  local program=$1 kind=$2 r=$3 steps=$4 first=${page_run_first[$3]} last=${page_run_last[$3]}
  local name parts caption description width widest=0 number label asked
  [ "$last" -ge "$first" ] || return 0
  while IFS=$'\t' read -r name _; do
    width=$(sed -n 's/^<svg width="\([0-9]*\)pt".*/\1/p' "$pictures/$name.svg")
    [ "${width:-0}" -le "$widest" ] || widest=$width
  done < <(sed -n "${first},${last}p" "$pictures/$program.pictures")
  # A picture wider than half a laptop's page is given the page's width, one a row.
  local layout=steps
  [ "$widest" -le 520 ] || layout=wide
  [ "$last" -gt "$first" ] || layout=single
  if [ "$steps" = yes ]; then
    if [ "$r" -eq 0 ]; then
      label="$program, step by step"
    else
      label="example $r, step by step: ${page_run_title[$r]}"
    fi
    # The step-through: its controls stay hidden, and every step shows, until the
    # script takes over (step_through.js). The keys act while the focus is inside.
    printf '<div class="step-through" id="run-%d" data-run="%d" role="region" aria-label="%s" aria-keyshortcuts="ArrowLeft ArrowRight Home End">\n' \
      "$r" "$r" "$(escaped "$label")"
    printf '<div class="stepper-controls" hidden><button type="button" data-go="first">First</button> <button type="button" data-go="previous">&#x25C0; Previous</button> <span class="step-count"></span> <button type="button" data-go="next">Next &#x25B6;</button> <button type="button" data-go="last">Last</button> <button type="button" data-go="play" aria-pressed="false">Play</button> <label>speed <select class="speed"><option value="2000">slow</option><option value="1000" selected>medium</option><option value="400">fast</option></select></label> <label class="go-to">go to step <input type="range" class="step-slider" min="1" max="%d" value="1"></label> <button type="button" data-go="fit" aria-pressed="false">Fit to width</button></div>\n' \
      $((last - first + 1))
    printf '<p class="keys-hint" hidden>Keys, with the focus in this box: the left and right arrows go a step back or on, Home and End to the first and the last step.</p>\n'
    # What a screen reader says at each step: the step, its caption and its lines.
    printf '<p class="step-announcement visually-hidden" aria-live="polite" aria-atomic="true"></p>\n'
    printf '<div class="stepper-body">\n'
  else
    printf '<div class="picture-group" id="run-%d">\n' "$r"
    printf '<div class="picture-controls" hidden><button type="button" data-go="fit" aria-pressed="false">Fit to width</button></div>\n'
  fi
  printf '<div class="pictures %s">\n' "$layout"
  number=$((first - 1))
  while IFS=$'\t' read -r name parts caption description; do
    number=$((number + 1))
    # Where a question is asked after this step, the step says so.
    asked=""
    if [ -s "$pictures/$program.questions" ]; then
      asked=$(awk -F'\t' -v step="$number" '$1 == step { print NR "\t" $4 }' "$pictures/$program.questions" |
        while IFS=$'\t' read -r q text; do
          printf '<p class="asked-here"><a href="#question-%d">A question at this step</a>: %s</p>' "$q" "$(escaped "$text")"
        done)
    fi
    figure_of "$name" "$caption" "$description" "$steps" " data-step=\"$number\"$(step_anchor "$r" "$number")" "$asked"
  done < <(sed -n "${first},${last}p" "$pictures/$program.pictures")
  printf '</div>\n'
  if [ "$steps" = yes ]; then
    if [ -s "$pictures/${page_run_report[$r]}" ]; then
      # An interactive program also writes "Command:  " before each key, on the same
      # standard output; the steps are the keys' answers, so the prompts are not here.
      if [ "$kind" = interactive ]; then
        printf '<p class="report-note">What the program answers to each key, as it writes it; the prompt <code>Command:</code> that it writes before each key, and the key echoed there, are left out.</p>\n'
      fi
      printf '<pre class="report" aria-label="the report of this run, the lines of the step shown marked as current">'
      report_spans < "$pictures/${page_run_report[$r]}"
      printf '</pre>\n'
    fi
    printf '</div>\n'
  fi
  printf '</div>\n'
}

# The folder this file lies in: installed, the programs' descriptions lie beside it.
page_parts_folder=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# The DESCRIPTION of PROGRAM's manual page, where the install holds it
# (descriptions/PROGRAM.part beside this file, as description_parts.sh writes it): a
# page of a reader's own data then explains its structure as the program's page does.
# The manual's own pages hold their DESCRIPTION already, and find none here.
description_section() {
  local fragment=$page_parts_folder/descriptions/$1.part
  [ -f "$fragment" ] || return 0
  cat "$fragment"
}

# The PICTURES section of a program's page, from what its pictures show.
pictures_section() {
  local program=$1 kind=$2 order count steps=no r
  order=$(head -n 1 "$pictures/$program.legend")
  count=$(wc -l < "$pictures/$program.pictures")
  [ "$order" != steps ] || [ "$count" -lt 2 ] || steps=yes
  read_runs "$program"
  description_section "$program"
  printf '<section class="Sh">\n'
  printf '<h1 class="Sh" id="PICTURES"><a class="permalink" href="#PICTURES">PICTURES</a></h1>\n'
  pictures_intro "$program" "$kind" "$order"
  warnings_note "$program"
  bounds_note "$program"
  legend_list "$program"
  # A picture held in the page is no link (see figure_of): it does not open apart.
  if [ "$count" -gt 0 ] && [ "$(picture_src "$(picture_line "$program" 1 | cut -f1)" | head -c 5)" = data: ]; then
    printf '<p class="scroll-hint">A picture wider than the screen scrolls sideways from its left edge; Fit to width shrinks it to the screen.</p>\n'
  else
    printf '<p class="scroll-hint">A picture wider than the screen scrolls sideways from its left edge; Fit to width shrinks it to the screen, and each opens at full size when followed.</p>\n'
  fi
  for r in "${!page_run_first[@]}"; do
    if [ "$r" -gt 0 ]; then
      printf '<h2 class="Ss" id="example-run-%d">Example %d: %s</h2>\n' "$r" "$r" "$(escaped "${page_run_title[$r]}")"
      printf '<p class="Pp">A run of its own on other data, pictures %d to %d, with its own report.</p>\n' \
        "${page_run_first[$r]}" "${page_run_last[$r]}"
    fi
    run_pictures "$program" "$kind" "$r" "$steps"
    [ "$r" -gt 0 ] || listed_steps "$program"
  done
  printf '</section>\n'
  questions_section "$program" "$steps"
}

# The answer to a question asked after picture AFTER: the explanation, if any, and the
# program's own next picture with its lines, folded.
answer_part() {
  local program=$1 after=$2 step=$3 total=$4 explanation=$5 name caption description
  IFS=$'\t' read -r name _ caption description < <(picture_line "$program" $((after + 1)))
  printf '<details class="answer"><summary>The answer: step %d of %d</summary>' $((step + 1)) "$total"
  [ -z "$explanation" ] || printf '<p class="explanation">%s</p>' "$(escaped "$explanation")"
  if [ "$(picture_src "$name" | head -c 5)" = data: ]; then
    # A page that holds its pictures in itself shows the step's picture once, among the
    # pictures: the answer gives its caption and lines, and leads to it.
    printf '<figure class="answer-step"><figcaption><a href="#step-%d">Step %d</a>: %s</figcaption>' \
      $((after + 1)) $((step + 1)) "$(escaped "$caption")"
    [ ! -s "$pictures/$name.printed" ] ||
      printf '<pre class="step-lines">%s</pre>' "$(escaped "$(printed_of "$pictures/$name.printed")")"
    printf '</figure>'
  else
    figure_of "$name" "$caption" "$description" yes ""
  fi
  printf '</details>'
}

# The caption of picture NUMBER, less a step number it may start with ("step 4: ").
caption_of() {
  picture_line "$1" "$2" | cut -f3 | sed 's/^step [0-9]*: //'
}

# The questions: those the drawing asks (PROGRAM.questions: after, next or why, the
# answer, the question, the explanation, then the choices, apart by tabs), each with a
# form that the script shows to check the learner's answer; or, where the drawing asks
# none, a few "what comes next?" questions of the program's own run, a quarter, half
# and three quarters of the way through. Every answer is the program's own next
# picture, folded so that no script is needed and the answer cannot be wrong.
questions_section() {
  local program=$1 steps=$2 file=$pictures/$1.questions
  local line fields after kind answer text explanation r step total q=0 choice run_shown=-1
  if [ ! -s "$file" ]; then
    [ "$steps" = no ] || generic_questions "$program"
    return 0
  fi
  printf '<section class="Sh">\n'
  printf '<h1 class="Sh" id="QUESTIONS"><a class="permalink" href="#QUESTIONS">QUESTIONS</a></h1>\n'
  printf '<p class="Pp">Answer each before you look: pick one answer, or type a whole number, and press Check. The answer is the next step as <code class="Nm">%s</code> takes it, with its picture and the lines it prints.</p>\n' "$program"
  while IFS= read -r line; do
    split_fields fields "$line"
    after=${fields[0]} kind=${fields[1]} answer=${fields[2]} text=${fields[3]} explanation=${fields[4]:-}
    q=$((q + 1))
    r=$(run_of "$after")
    if [ "$r" != "$run_shown" ]; then
      [ "$run_shown" -lt 0 ] || printf '</ol>\n'
      [ "$r" -eq 0 ] || [ "${#page_run_first[@]}" -lt 2 ] ||
        printf '<h2 class="Ss">Example %d: %s</h2>\n' "$r" "$(escaped "${page_run_title[$r]}")"
      printf '<ol class="questions">\n'
      run_shown=$r
    fi
    step=$((after - page_run_first[r] + 1))
    total=$((page_run_last[r] - page_run_first[r] + 1))
    printf '<li class="question" id="question-%d" data-after="%d" data-kind="%s" data-answer="%s">' \
      "$q" "$after" "$kind" "$(escaped "$answer")"
    if [ "$kind" = why ]; then
      printf '<p class="asked"><strong class="question-kind">Why?</strong> '
    else
      printf '<p class="asked"><strong class="question-kind">What comes next?</strong> '
    fi
    printf 'Step %d of %d: %s. %s</p>\n' "$step" "$total" "$(escaped "$(caption_of "$program" "$after")")" "$(escaped "$text")"
    # Without the script the choices show, to think over, and the number field does
    # not; only the script checks an answer.
    if [ "${#fields[@]}" -gt 5 ]; then
      printf '<form class="answer-form"><fieldset><legend>Your answer</legend>'
      for choice in "${fields[@]:5}"; do
        printf '<label><input type="radio" name="answer-%d" value="%s"> %s</label> ' "$q" "$(escaped "$choice")" "$(escaped "$choice")"
      done
      printf '</fieldset>'
    else
      printf '<form class="answer-form" hidden><label>Your answer, a whole number: <input type="text" class="number-answer" inputmode="numeric" autocomplete="off" size="6" name="answer-%d"></label> ' "$q"
    fi
    printf '<button type="submit" hidden>Check</button><p class="verdict" role="status"></p></form>\n'
    answer_part "$program" "$after" "$step" "$total" "The answer: $answer.${explanation:+ $explanation}"
    printf '</li>\n'
  done < "$file"
  printf '</ol>\n</section>\n'
}

# A few "what comes next?" questions from the steps of the program's own run.
generic_questions() {
  local program=$1 total=${page_run_last[0]} asked=" " k
  [ "$total" -ge 3 ] || return 0
  printf '<section class="Sh">\n'
  printf '<h1 class="Sh" id="QUESTIONS"><a class="permalink" href="#QUESTIONS">QUESTIONS</a></h1>\n'
  printf '<p class="Pp">What comes next? Each answer is the next step as <code class="Nm">%s</code> takes it.</p>\n<ol class="questions">\n' "$program"
  for k in $((total / 4)) $((total / 2)) $((3 * total / 4)); do
    [ "$k" -ge 1 ] && [ "$k" -lt "$total" ] || continue
    case $asked in *" $k "*) continue ;; esac
    asked="$asked$k "
    printf '<li class="question generic" data-after="%d"><p class="asked">Step %d: %s. What does step %d do, and how does the structure look after it?</p>\n' \
      "$k" "$k" "$(escaped "$(caption_of "$program" "$k")")" $((k + 1))
    answer_part "$program" "$k" "$k" "$total" ""
    printf '</li>\n'
  done
  printf '</ol>\n</section>\n'
}
