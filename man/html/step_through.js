// The step-through of a program's pictures: one picture at a time, "step n of N",
// Previous and Next (and the left and right arrow keys, Home and End), and a play button with a
// speed that stops at the last step. Beside the picture stands the program's report,
// the lines of the step shown marked. Without this script the page shows every step
// one after the other, each with its lines, which is also what a print shows.
//
// The page holds, for each sequence: a div.step-through with the figures
// (figure[data-step]), the report (pre.report, its lines span[data-step]) and the
// controls (div.stepper-controls, hidden until this script shows them).
"use strict";

(function () {
  function setUp(box) {
    var figures = Array.prototype.slice.call(box.querySelectorAll("figure[data-step]"));
    var lines = Array.prototype.slice.call(box.querySelectorAll("pre.report span[data-step]"));
    var controls = box.querySelector(".stepper-controls");
    if (figures.length === 0 || controls === null) {
      return;
    }
    var count = controls.querySelector(".step-count");
    var play = controls.querySelector("[data-go='play']");
    var speed = controls.querySelector("select.speed");
    var report = box.querySelector("pre.report");
    var current = 0;
    var timer = null;

    function show(index) {
      current = Math.max(0, Math.min(figures.length - 1, index));
      figures.forEach(function (figure, k) {
        figure.classList.toggle("current", k === current);
      });
      var step = figures[current].getAttribute("data-step");
      var first = null;
      lines.forEach(function (line) {
        var marked = line.getAttribute("data-step") === step;
        line.classList.toggle("marked", marked);
        if (marked && first === null) {
          first = line;
        }
      });
      if (first !== null && report !== null) {
        // Keep the marked lines in sight within the report, not by scrolling the page.
        var top = first.offsetTop - report.offsetTop;
        if (top < report.scrollTop || top > report.scrollTop + report.clientHeight - 20) {
          report.scrollTop = Math.max(0, top - 20);
        }
      }
      count.textContent = "step " + (current + 1) + " of " + figures.length;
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
        if (current >= figures.length - 1) {
          stop();
          return;
        }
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
      if (go !== null) {
        stop();
      }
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
    box.stepKey = function (event) {
      var moves = { ArrowLeft: -1, ArrowRight: 1 };
      if (event.key in moves) {
        stop();
        show(current + moves[event.key]);
      } else if (event.key === "Home") {
        stop();
        show(0);
      } else if (event.key === "End") {
        stop();
        show(figures.length - 1);
      } else {
        return;
      }
      event.preventDefault();
    };

    controls.hidden = false;
    box.classList.add("stepping");
    box.tabIndex = 0;
    show(0);
  }

  // The keys move the sequence that holds the focus, or else the first on the page; a
  // key typed into a form control (the speed) or with a modifier is left alone.
  function setUpAll() {
    var boxes = document.querySelectorAll("div.step-through");
    Array.prototype.forEach.call(boxes, setUp);
    document.addEventListener("keydown", function (event) {
      if (event.altKey || event.ctrlKey || event.metaKey || /^(SELECT|INPUT|TEXTAREA)$/.test(event.target.tagName)) {
        return;
      }
      var box = event.target.closest ? event.target.closest("div.step-through.stepping") : null;
      if (box === null) {
        box = document.querySelector("div.step-through.stepping");
      }
      if (box !== null) {
        box.stepKey(event);
      }
    });
  }
  if (document.readyState === "loading") {
    document.addEventListener("DOMContentLoaded", setUpAll);
  } else {
    setUpAll();
  }
})();
