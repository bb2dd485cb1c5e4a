#!/usr/bin/env bash
# Loads pages of the HTML manual in headless Chromium, as a reader's browser shows
# them, and fails when a picture of a page does not load or a page shows nothing.
#
#   check_in_browser.sh CHROMIUM PAGE...
#
# Each PAGE is opened in a frame of a test page of this script's own, with a fresh
# browser profile; once everything has loaded, the test page's script looks at the
# frame: every img must have loaded with a size, the page must show some text and
# take room on the screen, and in a frame as wide as a laptop's screen (1280 pixels)
# nothing may need scrolling sideways. The manual's own pages need no script to be
# read (a page with steps has the step-through's, which only hides the steps not
# shown). Chromium's sandbox needs an unprivileged user, so as root (CI) it runs
# without it.
set -u
chromium=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sandbox=()
[ "$(id -u)" -ne 0 ] || sandbox=(--no-sandbox)

failed=0
for page in "$@"; do
  absolute=$(cd "$(dirname "$page")" && pwd)/${page##*/}
  if [ ! -f "$absolute" ]; then
    echo "$page: no such page" >&2
    failed=1
    continue
  fi
  cat > "$work/frame.html" <<HTML
<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>check</title></head>
<body>
<iframe id="page" src="file://$absolute" style="width:1280px;height:900px"></iframe>
<pre id="verdict">not loaded</pre>
<script>
document.getElementById("page").addEventListener("load", function () {
  var faults = [];
  var shown = this.contentDocument;
  if (!shown || !shown.body) {
    faults.push("the page cannot be read");
  } else {
    var images = shown.images;
    for (var k = 0; k < images.length; ++k) {
      var image = images[k];
      // A step that the step-through holds back, or an answer still folded, is hidden
      // on purpose: it must load, but it takes no room until it is shown.
      var held = image.closest("div.step-through.stepping figure:not(.current), details:not([open])");
      if (!image.complete || image.naturalWidth === 0 || (!held && image.getBoundingClientRect().width === 0)) {
        faults.push("picture not shown: " + image.getAttribute("src"));
      }
    }
    if (shown.body.innerText.trim().length === 0 || shown.body.getBoundingClientRect().height === 0) {
      faults.push("the page is blank");
    }
    if (shown.documentElement.scrollWidth > shown.documentElement.clientWidth) {
      faults.push("the page needs scrolling sideways");
    }
    faults.push(images.length + " pictures");
  }
  document.getElementById("verdict").textContent = "verdict: " + faults.join("; ");
});
</script>
</body></html>
HTML
  profile=$(mktemp -d "$work/profile.XXXXXX")
  dom=$(timeout 120 "$chromium" --headless --disable-gpu --disable-quic --no-first-run \
    --disable-background-networking --disable-component-update --disable-sync \
    --user-data-dir="$profile" "${sandbox[@]}" --allow-file-access-from-files \
    --virtual-time-budget=15000 --dump-dom "file://$work/frame.html" 2>"$work/chromium.log")
  verdict=$(printf '%s\n' "$dom" | sed -n 's/.*<pre id="verdict">verdict: \(.*\)<\/pre>.*/\1/p')
  case $verdict in
    '')
      echo "$page: Chromium did not finish loading it:" >&2
      tail -n 5 "$work/chromium.log" >&2
      failed=1
      ;;
    *"not shown"* | *blank* | *"cannot be read"* | *sideways*)
      echo "$page: $verdict" >&2
      failed=1
      ;;
    *) echo "$page: loads, $verdict" ;;
  esac
done
exit "$failed"
