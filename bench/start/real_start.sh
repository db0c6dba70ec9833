#!/usr/bin/env bash
# usage: real_start.sh ZUVI ZUVI-SANDBOX ZUVI-DRIVE [RUNS]
# Times the client as a player meets it, in a real window under Xvfb drawn by the machine's GL, from the moment it is
# started to the log line that the client writes once the frame that shows the milestone is on the screen:
#   RealStart/first   an empty profile, to the language chooser;
#   RealStart/second  a signed-in guest's profile, to the lobby with the guest signed in.
# Prints the median of RUNS starts of each (5 by default), then the fastest and the slowest, one `name value unit` a
# line. Each start is a fresh process against one sandbox that runs throughout.
set -euo pipefail
client=$1
sandbox=$2
drive=$3
runs=${4:-5}
work=$(mktemp -d)
app='' server='' x=''
trap '[ -z "$app" ] || kill "$app" 2>/dev/null; [ -z "$server" ] || kill "$server" 2>/dev/null;
      [ -z "$x" ] || kill "$x" 2>/dev/null; rm -rf "$work"' EXIT

Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
x=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")" SDL_AUDIODRIVER=dummy HOME="$work" XDG_DATA_HOME="$work"
unset SDL_VIDEODRIVER

"$sandbox" --ephemeral --database "$work/sandbox.db" </dev/null >"$work/sandbox.log" 2>&1 &
server=$!
for _ in $(seq 300); do grep -q '^Type help' "$work/sandbox.log" && break; sleep 0.1; done
grep -q '^Type help' "$work/sandbox.log" || { echo "The sandbox did not start" >&2; exit 1; }
settings=()
while IFS= read -r line; do settings+=(--set "$line"); done < <(sed -n '/=/{/^Type help/q;p}' "$work/sandbox.log")

# Milliseconds from the start of the client on profile $1 to the log line $2; the client is ended after it.
time_start() {
  local profile=$1 line=$2 began stamp
  rm -f "$profile/zuvi.log"
  began=${EPOCHREALTIME/./}
  "$client" --profile "$profile" "${settings[@]}" >"$work/client.log" 2>&1 &
  app=$!
  for _ in $(seq 3000); do
    stamp=$(grep -m1 -F "$line" "$profile/zuvi.log" 2>/dev/null | cut -c1-23 || true)
    [ -n "$stamp" ] && break
    kill -0 "$app" 2>/dev/null || break
    sleep 0.02
  done
  kill -TERM "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  app=''
  if [ -z "$stamp" ]; then
    echo "No \"$line\" within a minute; the client said:" >&2
    tail -20 "$work/client.log" "$profile/zuvi.log" >&2
    exit 1
  fi
  # The log's time has milliseconds; the start's has microseconds.
  echo $(($(date -d "$stamp" +%s%3N) - began / 1000))
}

# Prints the median, the fastest and the slowest of the figures on standard input.
report() {
  local name=$1
  mapfile -t sorted < <(sort -n)
  local count=${#sorted[@]}
  local median=$(((sorted[(count - 1) / 2] + sorted[count / 2]) / 2))
  echo "$name $median ms"
  echo "$name.fastest ${sorted[0]} ms"
  echo "$name.slowest ${sorted[count - 1]} ms"
}

for run in $(seq "$runs"); do
  mkdir -p "$work/first$run"
  time_start "$work/first$run" "The language chooser is on the screen"
done | report RealStart/first

# The guest's profile is made by the journey driver against its own sandbox; this sandbox makes the guest again at
# the first start on it, which is not timed.
"$drive" --profile "$work/second" - >"$work/drive.log" 2>&1 <<<'include lobby' ||
  { tail -20 "$work/drive.log" >&2; exit 1; }
time_start "$work/second" "The lobby is on the screen, signed in" >/dev/null
for run in $(seq "$runs"); do
  time_start "$work/second" "The lobby is on the screen, signed in"
done | report RealStart/second
