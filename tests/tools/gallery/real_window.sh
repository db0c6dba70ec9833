#!/usr/bin/env bash
# usage: real_window.sh ZUVI-GALLERY
# The Gallery in a real window under Xvfb: a real click on its tab and its button, and the answer in its log.
set -euo pipefail
gallery=$1
work=$(mktemp -d)
app='' server=''
# A trap stops at its first failing command: a kill of a program that has ended already must not fail.
trap '[ -z "$app" ] || kill "$app" 2>/dev/null || true; [ -z "$server" ] || kill "$server" 2>/dev/null || true
      rm -rf "$work"' EXIT

Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")" SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER

# The Gallery's throw-away profile goes in the work folder too: it is ended by a signal, before it could remove it.
HOME="$work" XDG_DATA_HOME="$work" TMPDIR="$work" "$gallery" >"$work/gallery.log" 2>&1 &
app=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^ZUVI$' | head -1)
# Logical points are from the bottom left of 1280x720; the window's from its top left.
click() {
  xdotool mousemove --window "$window" "$1" "$((720 - $2))" click 1
  sleep 0.5
}
for _ in $(seq 100); do grep -q "Gallery: open" "$work/gallery.log" && break; sleep 0.2; done
sleep 0.5
click 658 676   # the Motion tab
click 488 80    # "Tap me"
for _ in $(seq 50); do
  grep -q "tapped 1 times" "$work/gallery.log" && { echo "The Gallery answered a real click"; exit 0; }
  sleep 0.2
done
echo "The Gallery did not answer the click; its log:" >&2
cat "$work/gallery.log" >&2
exit 1
