// The pages' own script (no framework, no network), for a program's pictures:
//
// - the step-through of a run: one picture at a time, "step n of N", First, Previous,
//   Next, Last, a slider to go to any step, and a play button with a speed that stops
//   at the last step; the left and right arrow keys, Home and End while the focus is
//   inside the step-through. Beside the picture stands the run's own report, the lines
//   of the step shown marked (for assistive technology too: aria-current), and a live
//   region says the step, its caption and its lines;
// - "Fit to width": the pictures of a run at one scale that fits the widest to its
//   frame, instead of at their own size (a wider one scrolls from its left edge);
// - the questions: the learner picks a choice or types a whole number, Check says
//   whether it is right, then shows the explanation and the program's own next step.
//
// Without this script the page shows every step one after the other, each with its
// lines, and each answer folded in a <details>, which is also what a print shows (with
// the answers open).
//
// The page holds, for each run: a div.step-through (or, for pictures that are no steps,
// a div.picture-group) with the figures (figure[data-step], the picture in div.frame),
// the report (pre.report, its lines span[data-step]), the controls
// (div.stepper-controls or div.picture-controls, hidden until this script shows them)
// and the live region (.step-announcement); and li.question[data-answer] with a
// form.answer-form (its Check button, and a form for a typed number, hidden until this
// script shows them) and a details.answer.
"use strict";

(function () {
  function all(root, selector) {
    return Array.prototype.slice.call(root.querySelectorAll(selector));
  }

  // Fit to width: every picture of the group at the one scale that makes the widest fit
  // its frame (never larger than its own size), or, with the control off, at its own
  // size. Gives the function that lays the pictures out again.
  function setUpFit(group, button) {
    var images = all(group, "div.frame img");
    function layOut() {
      var fit = button.getAttribute("aria-pressed") === "true";
      group.classList.toggle("fit", fit);
      images.forEach(function (image) {
        image.style.width = "";
      });
      if (!fit) {
        return;
      }
      var room = Infinity;
      all(group, "div.frame").forEach(function (frame) {
        if (frame.clientWidth > 0) {
          room = Math.min(room, frame.clientWidth);
        }
      });
      var widest = 0;
      images.forEach(function (image) {
        widest = Math.max(widest, image.naturalWidth);
      });
      if (widest === 0 || room === Infinity) {
        return;
      }
      var scale = Math.min(1, room / widest);
      images.forEach(function (image) {
        image.style.width = Math.floor(image.naturalWidth * scale) + "px";
      });
    }
    button.addEventListener("click", function () {
      button.setAttribute("aria-pressed", button.getAttribute("aria-pressed") === "true" ? "false" : "true");
      layOut();
    });
    window.addEventListener("resize", layOut);
    images.forEach(function (image) {
      if (!image.complete) {
        image.addEventListener("load", layOut);
      }
    });
    return layOut;
  }

  function setUpSteps(box) {
    var figures = all(box, "figure[data-step]");
    var lines = all(box, "pre.report span[data-step]");
    var controls = box.querySelector(".stepper-controls");
    if (figures.length === 0 || controls === null) {
      return;
    }
    var count = controls.querySelector(".step-count");
    var play = controls.querySelector("[data-go='play']");
    var speed = controls.querySelector("select.speed");
    var slider = controls.querySelector("input.step-slider");
    var live = box.querySelector(".step-announcement");
    var hint = box.querySelector(".keys-hint");
    var report = box.querySelector("pre.report");
    var layOut = setUpFit(box, controls.querySelector("[data-go='fit']"));
    var current = 0;
    var timer = null;

    function show(index) {
      current = Math.max(0, Math.min(figures.length - 1, index));
      figures.forEach(function (figure, k) {
        figure.classList.toggle("current", k === current);
      });
      var step = figures[current].getAttribute("data-step");
      var first = null;
      var printed = [];
      lines.forEach(function (line) {
        var marked = line.getAttribute("data-step") === step;
        line.classList.toggle("marked", marked);
        if (marked) {
          line.setAttribute("aria-current", "true");
          printed.push(line.textContent);
          if (first === null) {
            first = line;
          }
        } else {
          line.removeAttribute("aria-current");
        }
      });
      if (first !== null && report !== null) {
        // Keep the marked lines in sight within the report, not by scrolling the page.
        var top = first.offsetTop - report.offsetTop;
        if (top < report.scrollTop || top > report.scrollTop + report.clientHeight - 20) {
          report.scrollTop = Math.max(0, top - 20);
        }
      }
      var where = "step " + (current + 1) + " of " + figures.length;
      count.textContent = where;
      slider.value = String(current + 1);
      slider.setAttribute("aria-valuetext", where);
      var caption = figures[current].querySelector("figcaption");
      if (live !== null) {
        live.textContent = where.charAt(0).toUpperCase() + where.slice(1) + ": " +
          (caption === null ? "" : caption.textContent) + ". " +
          (printed.length === 0 ? "It prints no line." : "It prints: " + printed.join("; "));
      }
      layOut();
    }

    function stop() {
      if (timer !== null) {
        clearInterval(timer);
        timer = null;
      }
      play.textContent = "Play";
      play.setAttribute("aria-pressed", "false");
    }

    function start() {
      if (current === figures.length - 1) {
        show(0);
      }
      play.textContent = "Pause";
      play.setAttribute("aria-pressed", "true");
      timer = setInterval(function () {
        show(current + 1);
        if (current >= figures.length - 1) {
          stop();
        }
      }, Number(speed.value));
    }

    controls.addEventListener("click", function (event) {
      var go = event.target.getAttribute("data-go");
      if (go === "play") {
        if (timer === null) {
          start();
        } else {
          stop();
        }
        return;
      }
      if (go === null || go === "fit") {
        return;
      }
      stop();
      if (go === "first") show(0);
      if (go === "previous") show(current - 1);
      if (go === "next") show(current + 1);
      if (go === "last") show(figures.length - 1);
    });
    speed.addEventListener("change", function () {
      if (timer !== null) {
        stop();
        start();
      }
    });
    slider.addEventListener("input", function () {
      stop();
      show(Number(slider.value) - 1);
    });
    // The keys act only while the focus is inside this step-through; a key typed into
    // a form control (the speed, the slider) or with a modifier is left alone.
    box.addEventListener("keydown", function (event) {
      if (event.altKey || event.ctrlKey || event.metaKey || /^(SELECT|INPUT|TEXTAREA)$/.test(event.target.tagName)) {
        return;
      }
      var moves = { ArrowLeft: -1, ArrowRight: 1 };
      if (event.key in moves) {
        show(current + moves[event.key]);
      } else if (event.key === "Home") {
        show(0);
      } else if (event.key === "End") {
        show(figures.length - 1);
      } else {
        return;
      }
      stop();
      event.preventDefault();
    });

    controls.hidden = false;
    if (hint !== null) {
      hint.hidden = false;
    }
    box.classList.add("stepping");
    box.tabIndex = 0;
    show(0);
  }

  function setUpGroup(group) {
    var controls = group.querySelector(".picture-controls");
    if (controls === null || group.querySelector("div.frame img") === null) {
      return;
    }
    setUpFit(group, controls.querySelector("[data-go='fit']"));
    controls.hidden = false;
  }

  // A question with a form: the learner commits to an answer, Check says whether it is
  // right and then opens the answer.
  function setUpQuestion(item) {
    var form = item.querySelector("form.answer-form");
    var details = item.querySelector("details.answer");
    if (form === null || details === null) {
      return;
    }
    var answer = item.getAttribute("data-answer");
    var verdict = form.querySelector(".verdict");
    var number = form.querySelector("input.number-answer");
    form.addEventListener("submit", function (event) {
      event.preventDefault();
      var right;
      if (number !== null) {
        var typed = number.value.trim();
        if (!/^[+-]?[0-9]+$/.test(typed)) {
          verdict.textContent = "Type a whole number, then press Check.";
          return;
        }
        right = Number(typed) === Number(answer);
      } else {
        var picked = form.querySelector("input[type='radio']:checked");
        if (picked === null) {
          verdict.textContent = "Pick one of the answers, then press Check.";
          return;
        }
        right = picked.value === answer;
      }
      item.classList.toggle("right", right);
      item.classList.toggle("wrong", !right);
      verdict.textContent = right ? "Right." : "Wrong: the answer is " + answer + ".";
      details.hidden = false;
      details.open = true;
    });
    form.hidden = false;
    form.querySelector("button[type='submit']").hidden = false;
    details.hidden = true;
  }

  // A print shows every answer open, as it shows every step; afterwards the page is
  // as it was.
  var opened = [];
  window.addEventListener("beforeprint", function () {
    opened = all(document, "details").filter(function (details) {
      return !details.open || details.hidden;
    }).map(function (details) {
      var was = { details: details, open: details.open, hidden: details.hidden };
      details.open = true;
      details.hidden = false;
      return was;
    });
  });
  window.addEventListener("afterprint", function () {
    opened.forEach(function (was) {
      was.details.open = was.open;
      was.details.hidden = was.hidden;
    });
    opened = [];
  });

  function setUpAll() {
    all(document, "div.step-through").forEach(setUpSteps);
    all(document, "div.picture-group").forEach(setUpGroup);
    all(document, "li.question").forEach(setUpQuestion);
  }
  if (document.readyState === "loading") {
    document.addEventListener("DOMContentLoaded", setUpAll);
  } else {
    setUpAll();
  }
})();
