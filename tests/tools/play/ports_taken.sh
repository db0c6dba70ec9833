#!/usr/bin/env bash
# usage: ports_taken.sh PLAY-SCRIPT ZUVI-SANDBOX
# With one of the sandbox's fixed ports taken by another program, the sandbox says which port it cannot listen on
# and ends, and the play script stops without starting the client, which would otherwise talk to that program; a
# sandbox slow to start is waited for, so that the client never starts without the settings that lead to it.
set -euo pipefail
play=$1
sandbox=$2
tree=$(mktemp -d)
holder=''
# A trap stops at its first failing command: a kill of a program that has ended already must not fail.
trap '[ -z "$holder" ] || kill "$holder" 2>/dev/null || true; rm -rf "$tree"' EXIT

# A copy of the play script beside a build that is there already and a client that only notes that it started.
mkdir -p "$tree/scripts" "$tree/build/dev/bin" "$tree/data"
cp "$play" "$tree/scripts/play"
printf '#!/bin/sh\nexit 0\n' >"$tree/scripts/build"
printf '#!/bin/sh\ntouch "%s/client-started"\n' "$tree" >"$tree/build/dev/bin/zuvi"
chmod +x "$tree/scripts/play" "$tree/scripts/build" "$tree/build/dev/bin/zuvi"
ln -s "$(realpath "$sandbox")" "$tree/build/dev/bin/zuvi-sandbox"

# One of the fixed ports, held open: the lookup port, or the first one after it that is free. A game being played on
# this machine may hold some of them already; the sandbox then names one of those, which is as taken.
python3 -c '
import socket, time
s = socket.socket()
for port in range(8471, 8571):
    try:
        s.bind(("127.0.0.1", port)); s.listen()
        break
    except OSError:
        continue
print("held", port, flush=True)
time.sleep(60)' >"$tree/holder" &
holder=$!
for _ in $(seq 50); do grep -q held "$tree/holder" && break; sleep 0.1; done

status=0
DISPLAY=:0 XDG_DATA_HOME="$tree/data" timeout 30 "$tree/scripts/play" </dev/null >"$tree/out" 2>&1 || status=$?
cat "$tree/out"
[ "$status" -ne 0 ] || { echo "the play script went on" >&2; exit 1; }
[ "$status" -ne 124 ] || { echo "the play script hung" >&2; exit 1; }
named=$(sed -n 's/.*cannot listen on port \([0-9]*\).*/\1/p' "$tree/out" | head -1)
[ -n "$named" ] || { echo "the sandbox did not name a port" >&2; exit 1; }
# The port named is the one held here, or one that another program holds.
if [ "$named" != "$(awk '{print $2}' "$tree/holder")" ]; then
  python3 -c '
import socket, sys
s = socket.socket()
try:
    s.bind(("127.0.0.1", int(sys.argv[1])))
except OSError:
    sys.exit(0)
sys.exit(1)' "$named" || { echo "the sandbox named port $named, which is free" >&2; exit 1; }
fi
[ ! -e "$tree/client-started" ] || { echo "the client was started" >&2; exit 1; }
echo "The play script stopped at a taken port"

# A sandbox that is slow to start: the client waits for the settings that lead to it.
rm -f "$tree/build/dev/bin/zuvi-sandbox" "$tree/out"
printf '#!/bin/sh\nsleep 12\necho "The sandbox serves these settings of the client:"\necho "portal=http://127.0.0.1:1/portal?"\necho "Type help for the control commands."\ncat >/dev/null\n' \
  >"$tree/build/dev/bin/zuvi-sandbox"
printf '#!/bin/sh\necho "$@" >"%s/client-started"\n' "$tree" >"$tree/build/dev/bin/zuvi"
chmod +x "$tree/build/dev/bin/zuvi-sandbox"
DISPLAY=:0 XDG_DATA_HOME="$tree/data" timeout 40 "$tree/scripts/play" </dev/null >"$tree/out" 2>&1 || true
grep -q -- '--set portal=http://127.0.0.1:1/portal?' "$tree/client-started" 2>/dev/null ||
  { cat "$tree/out"; echo "the client started without the sandbox's settings" >&2; exit 1; }
echo "The play script waited for a slow sandbox"
