#!/usr/bin/env python3
"""The step-through of the HTML manual in the real Chromium, pressed as a learner
presses it (Selenium over chromedriver): Next, Previous and, with the focus in the
step-through, the arrow keys move one step, Home and End to the ends; the marked
report lines are the lines that step printed; play stops at the last step; without
script every step shows, and no question's Check button; a question's answer is the next
step; and a page of structure_pictures on a changed Data file steps through that
file's pictures.

    step_through_in_browser.py CHROMIUM CHROMEDRIVER HTML_FOLDER PICTURES PROGRAM PAGE

PICTURES is the folder the manual's pictures were drawn into (PROGRAM.report, a line
a report line after the number of the step that printed it); PAGE is a page that
structure_pictures wrote, with its own steps. Exit status 0 when every check holds,
1 naming each one that does not.
"""
import os
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select, WebDriverWait

chromium, chromedriver, html_folder, pictures, program, own_page = sys.argv[1:7]
faults = []


def check(holds, what):
    if not holds:
        faults.append(what)


def browser(script=True):
    options = webdriver.ChromeOptions()
    options.binary_location = chromium
    for flag in ("--headless", "--disable-gpu", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--no-first-run",
                 "--disable-quic", "--window-size=1280,1000",
                 "--user-data-dir=" + tempfile.mkdtemp()):
        options.add_argument(flag)
    # Chromium's sandbox needs an unprivileged user.
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    if not script:
        options.add_experimental_option(
            "prefs", {"profile.managed_default_content_settings.javascript": 2})
    return webdriver.Chrome(service=Service(chromedriver), options=options)


def step_lines(step):
    """The report lines whose first byte the step printed, as the page shows them."""
    lines = []
    with open(os.path.join(pictures, program + ".report"), encoding="utf-8") as report:
        for line in report:
            number, _, text = line.rstrip("\n").partition("\t")
            if number == str(step):
                lines.append(text)
    return lines


def shown_step(driver):
    return driver.find_element(By.CSS_SELECTOR, ".stepper-controls .step-count").text


def visible_figures(driver):
    return [figure.get_attribute("data-step")
            for figure in driver.find_elements(By.CSS_SELECTOR, "#run-0 figure[data-step]")
            if figure.is_displayed()]


driver = browser()
try:
    driver.get("file://" + os.path.join(html_folder, program + ".1.html"))
    figures = driver.find_elements(By.CSS_SELECTOR, "#run-0 figure[data-step]")
    total = len(figures)
    check(total >= 3, "the page has %d steps, too few to step through" % total)
    check(shown_step(driver) == "step 1 of %d" % total, "it opens at " + shown_step(driver))
    check(visible_figures(driver) == ["1"], "at the start it shows %s" % visible_figures(driver))

    def marked_lines():
        # The text as the page holds it, trailing blanks included.
        return [span.get_attribute("textContent")
                for span in driver.find_elements(By.CSS_SELECTOR, "#run-0 pre.report span.marked")]

    def press(name):
        driver.find_element(By.CSS_SELECTOR, ".stepper-controls [data-go='%s']" % name).click()

    press("next")
    check(shown_step(driver) == "step 2 of %d" % total, "Next gave " + shown_step(driver))
    check(visible_figures(driver) == ["2"], "after Next it shows %s" % visible_figures(driver))
    check(marked_lines() == step_lines(2),
          "at step 2 the marked lines are %r, not the step's %r" % (marked_lines(), step_lines(2)))
    check(len(step_lines(2)) > 0, "step 2 printed no line")
    press("previous")
    check(shown_step(driver) == "step 1 of %d" % total, "Previous gave " + shown_step(driver))
    press("previous")
    check(shown_step(driver) == "step 1 of %d" % total, "Previous at the first step gave " + shown_step(driver))
    # The keys act with the focus in the step-through: on the box itself here.
    box = driver.find_element(By.CSS_SELECTOR, "div.step-through.stepping")
    driver.execute_script("arguments[0].focus();", box)
    box.send_keys(Keys.ARROW_RIGHT)
    box.send_keys(Keys.ARROW_RIGHT)
    check(shown_step(driver) == "step 3 of %d" % total, "two right arrows gave " + shown_step(driver))
    check(marked_lines() == step_lines(3), "at step 3 the marked lines are not the step's")
    box.send_keys(Keys.ARROW_LEFT)
    check(shown_step(driver) == "step 2 of %d" % total, "the left arrow gave " + shown_step(driver))
    box.send_keys(Keys.END)
    check(shown_step(driver) == "step %d of %d" % (total, total), "End gave " + shown_step(driver))
    check(marked_lines() == step_lines(total),
          "at the last step the marked lines are %r, not the step's %r" % (marked_lines(), step_lines(total)))
    box.send_keys(Keys.HOME)
    check(shown_step(driver) == "step 1 of %d" % total, "Home gave " + shown_step(driver))

    # Play at the fastest speed runs to the last step and stops there.
    Select(driver.find_element(By.CSS_SELECTOR, "select.speed")).select_by_value("400")
    press("play")
    play = driver.find_element(By.CSS_SELECTOR, ".stepper-controls [data-go='play']")
    check(play.get_attribute("aria-pressed") == "true", "play is not pressed once pressed")
    WebDriverWait(driver, 0.4 * total + 30).until(
        lambda d: play.get_attribute("aria-pressed") == "false")
    check(shown_step(driver) == "step %d of %d" % (total, total), "play stopped at " + shown_step(driver))
    check(play.text == "Play", "after the last step the play button says " + play.text)

    # A question's answer is the next step's own picture.
    questions = driver.find_elements(By.CSS_SELECTOR, "ol.questions li")
    check(len(questions) > 0, "the page has no question")
    for question in questions:
        asked = int(question.get_attribute("data-after"))
        answer = question.find_element(By.CSS_SELECTOR, "details img").get_attribute("src")
        following = driver.find_element(
            By.CSS_SELECTOR, "figure[data-step='%d'] img" % (asked + 1)).get_attribute("src")
        check(answer == following, "the answer to the question of step %d is not step %d" % (asked, asked + 1))

    # The page of a reader's own data steps through its own pictures.
    driver.get("file://" + own_page)
    own = driver.find_elements(By.CSS_SELECTOR, "#run-0 figure[data-step]")
    check(len(own) > 0 and shown_step(driver) == "step 1 of %d" % len(own),
          "the page of your own data does not step through its %d pictures" % len(own))
    check(len(driver.find_elements(By.CSS_SELECTOR, "pre.report span.marked")) > 0,
          "the page of your own data marks no report line")
finally:
    driver.quit()

# Without script: no controls, every step shown, each with its lines.
driver = browser(script=False)
try:
    driver.get("file://" + os.path.join(html_folder, program + ".1.html"))
    shown = visible_figures(driver)
    check(len(shown) == total, "without script %d of %d steps show" % (len(shown), total))
    controls = driver.find_element(By.CSS_SELECTOR, ".stepper-controls")
    check(not controls.is_displayed(), "without script the controls show")
    checks = [button for button in driver.find_elements(By.CSS_SELECTOR, "form.answer-form button")
              if button.is_displayed()]
    check(not checks, "without script %d questions show a Check button that cannot check" % len(checks))
    folded = driver.find_elements(By.CSS_SELECTOR, "ol.questions details")
    check(all(details.is_displayed() and details.get_attribute("open") is None for details in folded),
          "without script an answer is not there folded")
finally:
    driver.quit()

for fault in faults:
    print(fault, file=sys.stderr)
if faults:
    sys.exit(1)
print("the step-through of %s moves, marks, plays and answers as it should" % program)
