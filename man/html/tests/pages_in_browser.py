#!/usr/bin/env python3
"""Every page of a manual in the real Chromium (Selenium over chromedriver), one
browser for all of them, as a learner sees and uses it:

- at 1280, 800 and 390 pixels, on every step of every step-through (and with every
  answer open), no picture or caption lies outside what its frame lets one scroll to,
  and no page scrolls sideways; with "Fit to width" on, the pictures of a run fit their
  frame at one scale;
- laid out for print on an A4 page, every picture shows whole within the page's width,
  nothing scrolls, and every answer is open;
- no text inside a picture (SVG) overflows the box or cell that holds it, nor the
  picture;
- every step of every run marks exactly the lines its step printed in that run's own
  report (PROGRAM.report, PROGRAM-example-K.report), marked for assistive technology
  too;
- every page says its language; each step-through is a region with a name, whose keys
  act only while the focus is inside it, and whose live region holds the step's
  caption and lines;
- each question the drawing asks (PROGRAM.questions) is on the page as written, and a
  wrong answer is told wrong, the right one right, with the explanation and the
  program's own next picture; a "what comes next?" question's answer is the next step.

    pages_in_browser.py CHROMIUM CHROMEDRIVER HTML_FOLDER PICTURES [HTML_FOLDER PICTURES]...

PICTURES is the folder the manual's pictures were drawn into. Exit status 0 when every
check holds, 1 naming each one that does not (page, width and step).
"""
import glob
import html
import os
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

WIDTHS = (1280, 800, 390)
# An A4 page less Chromium's default margins of 0.4 inch, in CSS pixels.
PRINT_WIDTH = 718
TIMEOUT = 30

faults = []


def fault(where, what):
    faults.append("%s: %s" % (where, what))


def browser(chromium, chromedriver):
    options = webdriver.ChromeOptions()
    options.binary_location = chromium
    for flag in ("--headless", "--disable-gpu", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--no-first-run",
                 "--disable-quic", "--window-size=1280,900", "--hide-scrollbars",
                 "--user-data-dir=" + tempfile.mkdtemp()):
        options.add_argument(flag)
    # Chromium's sandbox needs an unprivileged user.
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    return webdriver.Chrome(service=Service(chromedriver), options=options)


# The script's helpers, put into each page: `stepThrough(box, k)` shows step k of a
# step-through as the learner's Next does; `reach(print)` names every picture or caption
# shown that lies outside what its frames let one scroll to.
HELPERS = r"""
window.pageCheck = {
  all: function (root, selector) { return Array.prototype.slice.call(root.querySelectorAll(selector)); },
  // Shown: laid out with a size, and not in a part the browser leaves unpainted (the
  // content of a folded <details> keeps a size for a script that asks).
  shown: function (element) {
    var r = element.getBoundingClientRect();
    return r.width > 0 && r.height > 0 && (!element.checkVisibility || element.checkVisibility());
  },
  goTo: function (box, k) {
    box.querySelector("[data-go='first']").click();
    for (var n = 0; n < k; ++n) box.querySelector("[data-go='next']").click();
  },
  name: function (element) {
    var image = element.tagName === "IMG" ? element : element.parentElement.querySelector("img");
    return (image ? image.getAttribute("src").slice(0, 60) : "") +
      (element.tagName === "IMG" ? "" : " (its caption)");
  },
  // Faults of the pictures and captions shown: each must lie within reach of every
  // scrolling or clipping box that holds it (a box that scrolls reaches from its
  // content's left edge to its scroll width; in print nothing scrolls), and within the
  // page, which must not scroll sideways.
  reach: function (print) {
    var found = [];
    var page = document.documentElement;
    var width = page.clientWidth;
    if (page.scrollWidth > width + 1) found.push("the page scrolls sideways (" + page.scrollWidth + " > " + width + ")");
    var self = this;
    this.all(document, "figure img, figure figcaption").forEach(function (element) {
      if (!self.shown(element)) return;
      var r = element.getBoundingClientRect();
      var reached = {left: r.left, right: r.right};
      for (var box = element.parentElement; box !== null && box !== page; box = box.parentElement) {
        var style = getComputedStyle(box);
        if (style.overflowX === "visible") continue;
        var b = box.getBoundingClientRect();
        var seen = {left: b.left + box.clientLeft, right: b.left + box.clientLeft + box.clientWidth};
        var left = seen.left - box.scrollLeft;
        var right = left + box.scrollWidth;
        if (print || style.overflowX === "hidden" || style.overflowX === "clip") {
          left = seen.left;
          right = seen.right;
        }
        if (print && box.scrollWidth > box.clientWidth + 1) {
          found.push(self.name(element) + " scrolls in its frame");
        }
        if (reached.left < left - 1 || reached.right > right + 1) {
          found.push(self.name(element) + " reaches " + Math.round(reached.left) + " to " + Math.round(reached.right) +
            ", its frame only " + Math.round(left) + " to " + Math.round(right));
          return;
        }
        // Past a frame, what must be reached is the frame itself.
        reached = seen;
      }
      if (reached.left + window.scrollX < -1 || reached.right > width + 1) {
        found.push(self.name(element) + " lies outside the page: " + Math.round(reached.left) + " to " + Math.round(reached.right));
      }
    });
    return found;
  },
  // Every answer open, as a learner who checked each would have it.
  openAnswers: function () {
    this.all(document, "details").forEach(function (details) { details.hidden = false; details.open = true; });
  }
};
"""


def helpers(driver):
    driver.execute_script(HELPERS)


def load(driver, path, width):
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": width, "height": 900, "deviceScaleFactor": 1, "mobile": False})
    driver.get("file://" + path)
    WebDriverWait(driver, TIMEOUT).until(lambda d: d.execute_script(
        "return document.readyState === 'complete' && "
        "Array.prototype.every.call(document.images, function (i) { return i.complete; })"))
    broken = driver.execute_script(
        "return Array.prototype.filter.call(document.images, function (i) { return i.naturalWidth === 0; })"
        ".map(function (i) { return i.getAttribute('src').slice(0, 60); })")
    for src in broken:
        fault(os.path.basename(path), "the picture %s does not load" % src)
    helpers(driver)


def set_width(driver, width):
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": width, "height": 900, "deviceScaleFactor": 1, "mobile": False})
    # Wait until the page is laid out at the new width.
    WebDriverWait(driver, TIMEOUT).until(
        lambda d: d.execute_script("return document.documentElement.clientWidth") <= width)


def steps_of(driver):
    """The number of steps of each step-through of the page."""
    return driver.execute_script(
        "return pageCheck.all(document, 'div.step-through.stepping').map(function (box) {"
        " return box.querySelectorAll('figure[data-step]').length; })")


def check_reach(driver, where, print_layout=False):
    """The reach of every picture and caption on every step of every step-through."""
    found = driver.execute_script(r"""
      var found = pageCheck.reach(arguments[0]).map(function (f) { return [-1, 0, f]; });
      if (!arguments[0]) {
        pageCheck.all(document, "div.step-through.stepping").forEach(function (box, b) {
          box.querySelector("[data-go='first']").click();
          var count = box.querySelectorAll("figure[data-step]").length;
          for (var k = 0; k < count; ++k) {
            pageCheck.reach(false).forEach(function (f) { found.push([b, k + 1, f]); });
            box.querySelector("[data-go='next']").click();
          }
        });
      }
      return found;""", print_layout)
    for run, step, each in found:
        fault(where if run < 0 else "%s, run %d, step %d" % (where, run, step), each)


def check_fit(driver, where):
    """With Fit to width on, the pictures of each run fit their frame, at one scale."""
    found = driver.execute_script(r"""
      var found = [];
      pageCheck.all(document, "div.step-through.stepping, div.picture-group").forEach(function (box, b) {
        var fit = box.querySelector("[data-go='fit']");
        if (fit === null || fit.closest("[hidden]") !== null) return;
        fit.click();
        var figures = pageCheck.all(box, "figure[data-step]");
        var scales = [];
        var stepping = box.classList.contains("stepping");
        if (stepping) box.querySelector("[data-go='first']").click();
        figures.forEach(function (figure, k) {
          if (stepping && k > 0) box.querySelector("[data-go='next']").click();
          var frame = figure.querySelector("div.frame"), image = frame.querySelector("img");
          if (frame.scrollWidth > frame.clientWidth + 1)
            found.push("run " + b + ", step " + (k + 1) + ": fitted, the picture is still wider than its frame");
          scales.push(image.getBoundingClientRect().width / image.naturalWidth);
        });
        if (Math.max.apply(null, scales) - Math.min.apply(null, scales) > 0.01)
          found.push("run " + b + ": fitted, its pictures are not at one scale: " + scales.join(", "));
        fit.click();
      });
      return found;""")
    for each in found:
        fault(where, each)


def check_print(driver, where):
    """The page laid out for print: every picture whole within the page, every step
    and every answer shown."""
    driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
    set_width(driver, PRINT_WIDTH)
    check_reach(driver, where + " in print", print_layout=True)
    hidden = driver.execute_script(
        "return pageCheck.all(document, 'figure img').filter(function (i) { return !pageCheck.shown(i); })"
        ".map(function (i) { return pageCheck.name(i); });")
    for name in hidden:
        fault(where + " in print", "%s does not show" % name)
    driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})


def report_lines(pictures, report):
    """The lines of a report file: (step, text) in order."""
    lines = []
    with open(os.path.join(pictures, report), encoding="utf-8") as opened:
        for line in opened:
            number, _, text = line.rstrip("\n").partition("\t")
            lines.append((int(number), text))
    return lines


def check_marked_lines(driver, where, program, pictures):
    """Every step of every run marks exactly its own lines of that run's report."""
    runs = driver.execute_script(r"""
      return pageCheck.all(document, "div.step-through.stepping").map(function (box) {
        var steps = [];
        var figures = pageCheck.all(box, "figure[data-step]");
        box.querySelector("[data-go='first']").click();
        figures.forEach(function (figure, k) {
          if (k > 0) box.querySelector("[data-go='next']").click();
          var marked = pageCheck.all(box, "pre.report span.marked");
          steps.push({step: Number(figure.getAttribute("data-step")),
                      marked: marked.map(function (s) { return s.textContent; }),
                      current: pageCheck.all(box, "pre.report span[aria-current]").length});
        });
        return {run: Number(box.getAttribute("data-run")), steps: steps,
                report: box.querySelector("pre.report") !== null};
      });""")
    for run in runs:
        name = program + (".report" if run["run"] == 0 else "-example-%d.report" % run["run"])
        if not os.path.exists(os.path.join(pictures, name)):
            continue
        lines = report_lines(pictures, name)
        if lines and not run["report"]:
            fault(where, "run %d shows no report beside its steps" % run["run"])
            continue
        for step in run["steps"]:
            own = [text for number, text in lines if number == step["step"]]
            if step["marked"] != own:
                fault("%s, picture %d" % (where, step["step"]),
                      "marks %r, not its lines %r of %s" % (step["marked"], own, name))
            if step["current"] != len(step["marked"]):
                fault("%s, picture %d" % (where, step["step"]),
                      "%d marked lines, %d of them marked for assistive technology"
                      % (len(step["marked"]), step["current"]))


def check_announcements(driver, where, program, pictures):
    """After Next, each step-through's live region says the step's caption and lines."""
    runs = driver.execute_script(r"""
      return pageCheck.all(document, "div.step-through.stepping").map(function (box) {
        box.querySelector("[data-go='first']").click();
        box.querySelector("[data-go='next']").click();
        var current = box.querySelector("figure.current");
        return {run: Number(box.getAttribute("data-run")),
                step: Number(current.getAttribute("data-step")),
                caption: current.querySelector("figcaption").textContent,
                live: pageCheck.all(box, "[aria-live]").map(function (l) { return l.textContent; }).join(" ")};
      });""")
    for run in runs:
        label = "%s, run %d" % (where, run["run"])
        if run["caption"] not in run["live"]:
            fault(label, "after Next the live region says %r, not the caption %r" % (run["live"], run["caption"]))
        name = program + (".report" if run["run"] == 0 else "-example-%d.report" % run["run"])
        if os.path.exists(os.path.join(pictures, name)):
            for number, text in report_lines(pictures, name):
                if number == run["step"] and text.strip() and text.strip() not in run["live"]:
                    fault(label, "after Next the live region leaves out the step's line %r" % text)


def check_keys(driver, where):
    """The keys move a step-through only while the focus is inside it, and only that
    one; the slider goes to any step."""
    boxes = driver.find_elements(By.CSS_SELECTOR, "div.step-through.stepping")
    box = boxes[0]
    total = steps_of(driver)[0]
    driver.execute_script("arguments[0].querySelector(\"[data-go='first']\").click();", box)

    def shown(which=box):
        return which.find_element(By.CSS_SELECTOR, ".step-count").text

    body = driver.find_element(By.TAG_NAME, "body")
    driver.execute_script("window.scrollTo(0, 0); if (document.activeElement) document.activeElement.blur();")
    body.send_keys(Keys.END)
    # End on the page leaves the steps alone and scrolls the page, as a browser does.
    if shown() != "step 1 of %d" % total:
        fault(where, "End pressed outside the step-through moved it to " + shown())
    else:
        try:
            WebDriverWait(driver, TIMEOUT).until(
                lambda d: d.execute_script("return window.scrollY > 0 || "
                                           "document.documentElement.scrollHeight <= window.innerHeight"))
        except TimeoutException:
            fault(where, "End pressed outside the step-through did not scroll the page")
    body.send_keys(Keys.ARROW_RIGHT)
    if shown() != "step 1 of %d" % total:
        fault(where, "the right arrow pressed outside the step-through moved it to " + shown())
    next_button = box.find_element(By.CSS_SELECTOR, "[data-go='next']")
    driver.execute_script("arguments[0].scrollIntoView({block: 'center'});", next_button)
    next_button.click()
    for key, expected in ((Keys.END, total), (Keys.HOME, 1), (Keys.ARROW_RIGHT, 2), (Keys.ARROW_LEFT, 1)):
        driver.switch_to.active_element.send_keys(key)
        if shown() != "step %d of %d" % (expected, total):
            fault(where, "a key inside the step-through gave %s, not step %d" % (shown(), expected))
    slider = box.find_element(By.CSS_SELECTOR, "input.step-slider")
    driver.execute_script("arguments[0].value = arguments[1];"
                          "arguments[0].dispatchEvent(new Event('input', {bubbles: true}));", slider, total)
    if shown() != "step %d of %d" % (total, total):
        fault(where, "the slider at its end gave " + shown())
    # A key in another step-through of the page moves that one alone.
    if len(boxes) > 1:
        other = boxes[-1]
        driver.execute_script("arguments[0].scrollIntoView({block: 'center'}); arguments[0].focus();", other)
        driver.switch_to.active_element.send_keys(Keys.HOME)
        if shown() != "step %d of %d" % (total, total):
            fault(where, "Home in the last step-through moved the first to " + shown())


def questions_of(pictures, program):
    """The questions the drawing asks: (after, kind, answer, text, explanation, choices)."""
    path = os.path.join(pictures, program + ".questions")
    asked = []
    if os.path.exists(path):
        with open(path, encoding="utf-8") as opened:
            for line in opened:
                fields = line.rstrip("\n").split("\t")
                asked.append((int(fields[0]), fields[1], fields[2], fields[3], fields[4], fields[5:]))
    return asked


def check_questions(driver, where, program, pictures):
    asked = questions_of(pictures, program)
    items = driver.find_elements(By.CSS_SELECTOR, "li.question")
    checked = [item for item in items if "generic" not in item.get_attribute("class")]
    if len(checked) != len(asked):
        fault(where, "%d questions on the page, the drawing asks %d" % (len(checked), len(asked)))
    for item in items:
        after = int(item.get_attribute("data-after"))
        same_run = driver.execute_script(
            "var a = document.querySelector(\"div.pictures figure[data-step='\" + arguments[0] + \"']\");"
            "var b = document.querySelector(\"div.pictures figure[data-step='\" + (arguments[0] + 1) + \"']\");"
            "return a !== null && b !== null && a.closest('[id^=run-]') === b.closest('[id^=run-]') ?"
            " b.querySelector('img').getAttribute('src') : null;", after)
        if same_run is None:
            fault(where, "the question after picture %d has no next step in its run" % after)
    for item, (after, kind, answer, text, explanation, choices) in zip(checked, asked):
        label = "%s, the question after picture %d" % (where, after)
        shown_text = item.find_element(By.CSS_SELECTOR, "p.asked").text
        if text not in shown_text or int(item.get_attribute("data-after")) != after:
            fault(label, "the page asks %r, not %r" % (shown_text, text))
            continue
        driver.execute_script("arguments[0].scrollIntoView({block: 'center'});", item)
        details = item.find_element(By.CSS_SELECTOR, "details.answer")
        if details.is_displayed():
            fault(label, "the answer shows before the learner answers")
        check = item.find_element(By.CSS_SELECTOR, "form.answer-form button[type='submit']")

        def give(value):
            if choices:
                for radio in item.find_elements(By.CSS_SELECTOR, "input[type='radio']"):
                    if radio.get_attribute("value") == value:
                        radio.click()
            else:
                field = item.find_element(By.CSS_SELECTOR, "input.number-answer")
                field.clear()
                field.send_keys(value)
            check.click()
            WebDriverWait(driver, TIMEOUT).until(
                lambda d: item.find_element(By.CSS_SELECTOR, ".verdict").text != "")
            return item.find_element(By.CSS_SELECTOR, ".verdict").text, item.get_attribute("class")

        if choices:
            wrong = [choice for choice in choices if choice != answer]
            if answer not in choices:
                fault(label, "the answer %r is none of its choices" % answer)
        else:
            wrong = [str(int(answer) + 1)]
        if wrong:
            verdict, classes = give(wrong[0])
            if "wrong" not in classes.split() or not verdict.startswith("Wrong"):
                fault(label, "the wrong answer %r was told %r" % (wrong[0], verdict))
        verdict, classes = give(answer)
        if "right" not in classes.split() or not verdict.startswith("Right"):
            fault(label, "the right answer %r was told %r" % (answer, verdict))
        if not details.is_displayed() or details.get_attribute("open") is None:
            fault(label, "checked, the answer does not show")
            continue
        if explanation and explanation not in details.find_element(By.CSS_SELECTOR, "p.explanation").text:
            fault(label, "the answer does not explain: %r" % explanation)
        image = details.find_element(By.CSS_SELECTOR, "figure img")
        following = driver.execute_script(
            "var f = document.querySelector(\"div.pictures figure[data-step='\" + arguments[0] + \"'] img\");"
            "return f === null ? null : f.getAttribute('src');", after + 1)
        if not image.is_displayed() or image.get_attribute("src") is None or \
                image.get_attribute("src").split("/")[-1] != (following or "").split("/")[-1]:
            fault(label, "the answer is not the next picture %d" % (after + 1))


def program_of(page):
    name = os.path.basename(page)
    return name[:-len(".1.html")] if name.endswith(".1.html") else name[:-len(".html")]


def check_pictures_of(driver, folder):
    """Every text of every picture of the manual within its box, cell or picture, all
    pictures in one page."""
    files = sorted(glob.glob(os.path.join(folder, "pictures", "*.svg")))
    if not files:
        return
    work = tempfile.mkdtemp()
    page = os.path.join(work, "pictures.html")
    with open(page, "w", encoding="utf-8") as written:
        written.write("<!DOCTYPE html><html lang='en'><head><meta charset='utf-8'><title>pictures</title>"
                      "</head><body>\n")
        for path in files:
            with open(path, encoding="utf-8") as svg:
                text = svg.read()
            text = text[text.index("<svg"):]
            written.write("<div class='picture' data-name='%s'>%s</div>\n" % (
                html.escape(os.path.basename(path)), text))
        written.write("</body></html>\n")
    load(driver, page, 1280)
    found = driver.execute_script(r"""
      var found = [];
      var shapes = "polygon, path, ellipse, polyline, rect";
      pageCheck.all(document, "div.picture").forEach(function (picture) {
        var name = picture.getAttribute("data-name");
        var whole = picture.querySelector("svg").getBoundingClientRect();
        pageCheck.all(picture, "text").forEach(function (text) {
          var r = text.getBoundingClientRect();
          if (r.width === 0) return;
          var x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
          var holder = null, area = Infinity;
          var node = text.closest("g.node");
          if (node !== null) {
            pageCheck.all(node, shapes).forEach(function (shape) {
              var s = shape.getBoundingClientRect();
              if (x >= s.left && x <= s.right && y >= s.top && y <= s.bottom && s.width * s.height < area) {
                holder = s;
                area = s.width * s.height;
              }
            });
          }
          var box = holder === null ? whole : holder;
          if (r.left < box.left - 1 || r.right > box.right + 1 || r.top < box.top - 2 || r.bottom > box.bottom + 2) {
            found.push(name + ": \"" + text.textContent + "\" (" + Math.round(r.left) + " to " + Math.round(r.right) +
              ") overflows " + (holder === null ? "the picture" : "its shape") + " (" + Math.round(box.left) +
              " to " + Math.round(box.right) + ")");
          }
        });
      });
      return found;""")
    for each in found:
        fault("the pictures", each)


def check_manual(driver, folder, pictures):
    keys_checked = False
    for page in sorted(glob.glob(os.path.join(folder, "*.html"))):
        where = os.path.basename(page)
        program = program_of(page)
        load(driver, page, WIDTHS[0])
        if not driver.execute_script("return document.documentElement.lang"):
            fault(where, "the page does not say its language")
        for unnamed in driver.execute_script(
                "return pageCheck.all(document, 'div.step-through').filter(function (box) {"
                " return box.getAttribute('role') !== 'region' || !box.getAttribute('aria-label'); })"
                ".map(function (box) { return box.id; });"):
            fault(where, "the step-through %s is no labelled region" % (unnamed or "without an id"))
        # Print first, with every answer as the page left it: folded, or held back
        # until the learner answers.
        check_print(driver, where)
        driver.execute_script("pageCheck.openAnswers();")
        for width in WIDTHS:
            set_width(driver, width)
            check_reach(driver, "%s at %d pixels" % (where, width))
        check_fit(driver, where + " at %d pixels" % WIDTHS[-1])
        load(driver, page, WIDTHS[0])
        check_marked_lines(driver, where, program, pictures)
        check_announcements(driver, where, program, pictures)
        check_questions(driver, where, program, pictures)
        # The keys on the first page with a step-through, and on each page with more.
        counts = steps_of(driver)
        if counts and (not keys_checked or len(counts) > 1):
            check_keys(driver, where)
            keys_checked = True
    check_pictures_of(driver, folder)


def main():
    chromium, chromedriver = sys.argv[1:3]
    manuals = sys.argv[3:]
    if not manuals or len(manuals) % 2 != 0:
        print(__doc__, file=sys.stderr)
        return 2
    driver = browser(chromium, chromedriver)
    try:
        for k in range(0, len(manuals), 2):
            check_manual(driver, os.path.abspath(manuals[k]), os.path.abspath(manuals[k + 1]))
    finally:
        driver.quit()
    faults[:] = list(dict.fromkeys(faults))
    for each in faults:
        print(each, file=sys.stderr)
    if faults:
        print("%d faults" % len(faults), file=sys.stderr)
        return 1
    print("every page of %s shows its pictures whole, marks, moves and asks as it should"
          % " and ".join(manuals[0::2]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
