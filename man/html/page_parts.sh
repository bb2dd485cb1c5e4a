# shellcheck shell=bash
# The parts of a page that shows a program's pictures, shared by the HTML manual
# (build_html.sh) and by structure_pictures, which draws a reader's own data: the
# legend, the PICTURES section with its step-through and report, and the questions.
# Sourced, not run. The caller sets `pictures`, the folder draw_program.sh drew into
# (PROGRAM.pictures, PROGRAM.legend, PROGRAM.report, PROGRAM-NN.printed), and defines
#   picture_src NAME                      where the page finds picture NAME
#   pictures_intro PROGRAM KIND ORDER     the words above the pictures (ORDER: steps
#                                         or views, the first line of the legend)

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

# The legend of a program's pictures: one entry a mark, its colour and its second cue
# shown as the pictures show them, and what it means on this page.
legend_list() {
  local program=$1 kind line fill cue meaning style
  printf '<ul class="legend">\n'
  printf '<li><span class="swatch" style="background:#ffffff;border:1px solid #222222"></span> plain: a part of the structure</li>\n'
  while IFS=$'\t' read -r kind line fill cue meaning; do
    case $cue in thick) style="3px solid" ;; dashed) style="1px dashed" ;; *) style="1px solid" ;; esac
    if [ "$kind" = line ]; then
      printf '<li><span class="swatch line" style="border-top:%s %s"></span> %s</li>\n' \
        "${style/1px/2px}" "$line" "$(escaped "$meaning")"
    else
      printf '<li><span class="swatch" style="background:%s;border:%s %s"></span> %s</li>\n' \
        "$fill" "$style" "$line" "$(escaped "$meaning")"
    fi
  done < <(tail -n +2 "$pictures/$program.legend")
  printf '</ul>\n'
}

# The PICTURES section of a program's page, from what its pictures show.
pictures_section() {
  local program=$1 kind=$2 name parts caption description widest=0 width count stored
  count=$(wc -l < "$pictures/$program.pictures")
  # A picture wider than half a laptop's page is given the page's width, one a row.
  while IFS=$'\t' read -r name _; do
    width=$(sed -n 's/^<svg width="\([0-9]*\)pt".*/\1/p' "$pictures/$name.svg")
    [ "${width:-0}" -le "$widest" ] || widest=$width
  done < "$pictures/$program.pictures"
  local layout=steps
  [ "$widest" -le 520 ] || layout=wide
  [ "$count" -gt 1 ] || layout=single
  printf '<section class="Sh">\n'
  printf '<h1 class="Sh" id="PICTURES"><a class="permalink" href="#PICTURES">PICTURES</a></h1>\n'
  pictures_intro "$program" "$kind" "$(head -n 1 "$pictures/$program.legend")"
  legend_list "$program"
  local steps=no
  [ "$(head -n 1 "$pictures/$program.legend")" != steps ] || [ "$count" -lt 2 ] || steps=yes
  if [ "$steps" = yes ]; then
    # The step-through: its controls stay hidden, and every step shows, until the
    # script takes over (step_through.js).
    printf '<div class="step-through">\n'
    printf '<div class="stepper-controls" hidden><button type="button" data-go="first">First</button> <button type="button" data-go="previous">&#x25C0; Previous</button> <span class="step-count" aria-live="polite"></span> <button type="button" data-go="next">Next &#x25B6;</button> <button type="button" data-go="last">Last</button> <button type="button" data-go="play" aria-pressed="false">Play</button> <label>speed <select class="speed"><option value="2000">slow</option><option value="1000" selected>medium</option><option value="400">fast</option></select></label></div>\n'
    printf '<div class="stepper-body">\n'
  fi
  printf '<p class="scroll-hint">Each picture opens at full size when followed; on a narrow screen a wide one scrolls sideways.</p>\n'
  printf '<div class="pictures %s">\n' "$layout"
  local number=0
  while IFS=$'\t' read -r name parts caption description; do
    number=$((number + 1))
    stored=$(picture_src "$name")
    printf '<figure data-step="%d"><a href="%s"><img src="%s" alt="%s"></a><figcaption>%s</figcaption>' \
      "$number" "$stored" "$stored" "$(escaped "$description")" "$(escaped "$caption")"
    if [ "$steps" = yes ] && [ -s "$pictures/$name.printed" ]; then
      printf '<pre class="step-lines">%s</pre>' "$(escaped "$(printed_of "$pictures/$name.printed")")"
    fi
    printf '</figure>\n'
  done < "$pictures/$program.pictures"
  printf '</div>\n'
  if [ "$steps" = yes ]; then
    if [ -s "$pictures/$program.report" ]; then
      # An interactive program also writes "Command:  " before each key, on the same
      # standard output; the steps are the keys' answers, so the prompts are not here.
      if [ "$kind" = interactive ]; then
        printf '<p class="report-note">What the program answers to each key, as it writes it; the prompt <code>Command:</code> that it writes before each key, and the key echoed there, are left out.</p>\n'
      fi
      printf '<pre class="report" aria-label="the report, the lines of this step marked">'
      while IFS=$'\t' read -r step text; do
        printf '<span data-step="%s">%s</span>' "$step" "$(escaped "$text")"
      done < "$pictures/$program.report"
      printf '</pre>\n'
    fi
    printf '</div>\n</div>\n'
  fi
  printf '</section>\n'
  [ "$steps" = no ] || questions_section "$program"
}

# A few "what comes next?" questions from the steps themselves: the step a quarter,
# half and three quarters of the way through, each answered by the program's own
# next picture, folded so that no script is needed and the answer cannot be wrong.
questions_section() {
  local program=$1 total asked=" " k next name caption description stored printed
  total=$(wc -l < "$pictures/$program.pictures")
  [ "$total" -ge 3 ] || return 0
  printf '<section class="Sh">\n'
  printf '<h1 class="Sh" id="QUESTIONS"><a class="permalink" href="#QUESTIONS">QUESTIONS</a></h1>\n'
  printf '<p class="Pp">What comes next? Each answer is the next step as <code class="Nm">%s</code> takes it.</p>\n<ol class="questions">\n' "$program"
  for k in $((total / 4)) $((total / 2)) $((3 * total / 4)); do
    [ "$k" -ge 1 ] && [ "$k" -lt "$total" ] || continue
    case $asked in *" $k "*) continue ;; esac
    asked="$asked$k "
    next=$((k + 1))
    # A caption that names its step already ("step 4: ...") is not numbered twice.
    caption=$(sed -n "${k}p" "$pictures/$program.pictures" | cut -f3 | sed 's/^step [0-9]*: //')
    IFS=$'\t' read -r name _ answer description < <(sed -n "${next}p" "$pictures/$program.pictures")
    stored=$(picture_src "$name")
    printf '<li><p>Step %d: %s. What does step %d do, and how does the structure look after it?</p>\n' \
      "$k" "$(escaped "$caption")" "$next"
    printf '<details><summary>The answer: step %d of %d</summary><figure><img src="%s" alt="%s"><figcaption>%s</figcaption>' \
      "$next" "$total" "$stored" "$(escaped "$description")" "$(escaped "$answer")"
    if [ -s "$pictures/$name.printed" ]; then
      printf '<pre class="step-lines">%s</pre>' "$(escaped "$(printed_of "$pictures/$name.printed")")"
    fi
    printf '</figure></details></li>\n'
  done
  printf '</ol>\n</section>\n'
}
