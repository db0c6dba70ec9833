#!/usr/bin/env bash
# usage: no_display.sh ZUVI
# With no display that it can reach and no video driver named, the game says so and exits 1, rather than playing on
# in a driver that shows nothing.
set -euo pipefail
client=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY=:4711 SDL_AUDIODRIVER=dummy HOME="$work" XDG_DATA_HOME="$work" \
  timeout 60 "$client" --portal http://127.0.0.1:9 >"$work/client.log" 2>&1 || status=$?
if [ "$status" != 1 ] || ! grep -q "There is no display" "$work/client.log"; then
  echo "Expected exit status 1 and a word that there is no display; got $status:" >&2
  tail -20 "$work/client.log" >&2
  exit 1
fi
