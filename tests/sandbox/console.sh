#!/usr/bin/env bash
# usage: console.sh ZUVI-SANDBOX
# The sandbox on its own: it names the settings that lead to it, answers its console, serves the web and ends on quit;
# started again on its database, it still knows who has finished the tutorial.
set -euo pipefail
sandbox=$1
out=$(mktemp)
state=$(mktemp -d)
trap 'rm -rf "$out" "$state"' EXIT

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

for run in first again; do
  {
    sleep 0.5
    [ "$run" = again ] || { echo "account create lan secret"; echo "lobby tutorial-done on"; }
    echo "lobby tutorials-done"
    sleep 0.3
    echo quit
  } | timeout 20 "$sandbox" --ephemeral --database "$state/sandbox.db" >"$out" 2>&1
  [ "$(grep -xE '[0-9]+' "$out" | tail -1)" = 1 ] || { cat "$out"; echo "the finished tutorial was forgotten" >&2; exit 1; }
done
echo "The sandbox kept the finished tutorial"
