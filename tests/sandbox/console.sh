#!/usr/bin/env bash
# usage: console.sh ZUVI-SANDBOX
# The sandbox on its own: it names the settings that lead to it, answers its console, serves the web and ends on quit.
set -euo pipefail
sandbox=$1
out=$(mktemp)
trap 'rm -f "$out"' EXIT

{
  sleep 0.5
  echo "expect accounts = 0"
  echo "account create lan secret"
  echo "accounts"
  echo "no such command"
  sleep 0.3
  url=$(sed -n 's/^ip-check=//p' "$out")
  python3 -c "import sys, urllib.request; urllib.request.urlopen(sys.argv[1]).read()" "$url" && echo "web calls ip"
  sleep 0.3
  echo quit
} | timeout 20 "$sandbox" --ephemeral >"$out" 2>&1

cat "$out"
grep -q '^portal=http://127.0.0.1:[0-9]*/portal?$' "$out"
grep -qx '1' "$out"
grep -q '^error: there is no command "no such command"' "$out"
[ "$(tail -1 "$out")" = 1 ] || { echo "the web server was not reached" >&2; exit 1; }
echo "The sandbox's console answered"
