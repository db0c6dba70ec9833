#!/usr/bin/env bash
# usage: in_window.sh close_window.sh PLAY-SCRIPT ZUVI ZUVI-SANDBOX
# The game's window closed as a window manager closes it, by the close message that its close button sends: the
# client ends, and the play script that started it ends the sandbox with it. On a display of its own.
set -euo pipefail
play=$1
client=$2
sandbox=$3
work=$(mktemp -d)
game=''
# A trap stops at its first failing command: a kill of a program that has ended already must not fail.
trap '[ -z "$game" ] || kill -- "-$game" 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
  echo "$1; the play script said:" >&2
  tail -30 "$work/play.log" >&2
  exit 1
}

export SDL_AUDIODRIVER=dummy HOME="$work" XDG_DATA_HOME="$work"

# A copy of the play script beside the build, its sandbox on ports of the system's choosing, so that a game being
# played on this machine keeps its own.
mkdir -p "$work/tree/scripts" "$work/tree/build/dev/bin"
cp "$play" "$work/tree/scripts/play"
printf '#!/bin/sh\nexit 0\n' >"$work/tree/scripts/build"
printf '#!/bin/sh\nexec "%s" --ephemeral "$@"\n' "$(realpath "$sandbox")" >"$work/tree/build/dev/bin/zuvi-sandbox"
ln -s "$(realpath "$client")" "$work/tree/build/dev/bin/zuvi"
chmod +x "$work/tree/scripts/build" "$work/tree/build/dev/bin/zuvi-sandbox"

# In a process group of its own, so that whatever is left of it can be ended at once.
setsid "$work/tree/scripts/play" </dev/null >"$work/play.log" 2>&1 &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^ZUVI$' | head -1) || fail "No window opened"
sleep 3

# What a window manager sends when its close button is pressed: WM_PROTOCOLS with WM_DELETE_WINDOW.
python3 - "$window" <<'CLOSE'
import ctypes, sys
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XFlush.argtypes = [ctypes.c_void_p]
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]
display = x.XOpenDisplay(None)
window = int(sys.argv[1])
message = ClientMessage(type=33, window=window, format=32,
                        message_type=x.XInternAtom(display, b"WM_PROTOCOLS", 0))
message.data[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
x.XSendEvent(display, window, 0, 0, ctypes.byref(message))
x.XFlush(display)
CLOSE

for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game" 2>/dev/null && fail "The game went on after its window was closed"
status=0
wait "$game" || status=$?
game=''
[ "$status" -eq 0 ] || fail "The play script ended with status $status"
pgrep -f -- "--database $work/zuvi-sandbox" >/dev/null && fail "The sandbox went on after the game ended"
echo "Closing the window ended the game and the sandbox"
