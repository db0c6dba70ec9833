#!/usr/bin/env bash
# usage: in_window.sh COMMAND [ARGUMENT...]
# Runs the command on a display of its own, a virtual X server of 1280x720 that ends with it, so that a program of
# the project draws into a real window and shows its frames there as on a player's desktop.
# The server goes on as it is when its last client leaves: by itself it would start over then and turn away whoever
# connects meanwhile, as a program does that closes its only window and opens another.
set -euo pipefail
work=$(mktemp -d)
x=''
trap '[ -z "$x" ] || kill "$x" 2>/dev/null || true; rm -rf "$work"' EXIT
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
x=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "The virtual display did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"
unset SDL_VIDEODRIVER
status=0
"$@" || status=$?
exit "$status"
