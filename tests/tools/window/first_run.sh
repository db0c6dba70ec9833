#!/usr/bin/env bash
# usage: first_run.sh ZUVI ZUVI-SANDBOX
# A new player's first start in a real window under Xvfb, by real clicks: English, OK, the privacy terms and
# "Play now" sign a guest in; the game started again signs the same guest in with no click.
set -euo pipefail
client=$1
sandbox=$2
work=$(mktemp -d)
app='' server='' x=''
# A trap stops at its first failing command: a kill of a program that has ended already must not fail.
trap '[ -z "$app" ] || kill "$app" 2>/dev/null || true; [ -z "$server" ] || kill "$server" 2>/dev/null || true
      [ -z "$x" ] || kill "$x" 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
  echo "$1; the sandbox said:" >&2
  tail -20 "$work/sandbox.log" >&2
  echo "The game said:" >&2
  tail -20 "$work/client.log" >&2
  head -12 "$work/sandbox.log" >&2
  exit 1
}

Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
x=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")" SDL_AUDIODRIVER=dummy HOME="$work" XDG_DATA_HOME="$work"
unset SDL_VIDEODRIVER

mkfifo "$work/console"
"$sandbox" --ephemeral --database "$work/sandbox.db" <"$work/console" >"$work/sandbox.log" 2>&1 &
server=$!
exec 4>"$work/console"
for _ in $(seq 100); do grep -q '^Type help' "$work/sandbox.log" && break; sleep 0.1; done
settings=()
while IFS= read -r line; do settings+=(--set "$line"); done < <(sed -n '/=/{/^Type help/q;p}' "$work/sandbox.log")

# The number that the sandbox prints for a control command.
ask() {
  local before
  before=$(wc -l <"$work/sandbox.log")
  echo "$*" >&4
  for _ in $(seq 50); do
    local answer
    answer=$(tail -n +"$((before + 1))" "$work/sandbox.log" | grep -E '^[0-9]+$' | head -1 || true)
    [ -n "$answer" ] && { echo "$answer"; return; }
    sleep 0.1
  done
  echo 0
}
# Waits up to $2 seconds for the sandbox's figure for $1 to reach $3.
wait_for() {
  for _ in $(seq "$(($2 * 2))"); do
    [ "$(ask "$1")" -ge "$3" ] && return 0
    sleep 0.5
  done
  return 1
}
start() {
  "$client" "${settings[@]}" >"$work/client.log" 2>&1 &
  app=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name '^ZUVI$' | head -1)
}
# Points are of the 1280x720 window, from its top left.
click() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
  sleep 0.6
}

start
# The language comes first, before any request; a click before the chooser is up is lost, so it is tried again.
for _ in $(seq 10); do
  sleep 2
  click 220 335   # English
  click 640 515   # OK
  wait_for "web calls GetListGame" 5 1 && break
done
wait_for "web calls GetInfoJackPot" 60 1 || fail "The lobby behind the login did not load"
sleep 3
click 586 583   # the privacy terms
click 800 338   # Play now
wait_for "accounts" 30 1 || fail "Play now made no guest"
wait_for "web order GetTutorialStat" 30 1 || fail "The lobby's login did not run"
echo "A guest signed in by real clicks"

# Which request the last login's was: the next login's comes later.
login=$(ask "web order GetTutorialStat")
kill -TERM "$app"
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "The game did not end when asked to"
app=''
start
wait_for "web order GetTutorialStat" 60 "$((login + 1))" || fail "The game started again did not sign its guest in"
[ "$(ask accounts)" = 1 ] || fail "The game started again made another guest"
echo "Started again, the same guest signed in"
