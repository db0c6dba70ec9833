#!/usr/bin/env bash
# usage: tests/tools/contact_sheet.sh [--no-run] LANGUAGE OUT.png
# Tiles the table or machine of every game, in English or in Khmer, into one contact sheet: the games' tours of that
# language shoot most of them, and BigTwo's and Baccarat's own journeys the rest. Without --no-run it first plays
# those journeys; with it, it takes the pictures that an earlier run left.
set -euo pipefail
cd "$(dirname "$0")/../.."

run=true
if [ "${1:-}" = --no-run ]; then
  run=false
  shift
fi
language=${1:?english or khmer}
out=${2:?the sheet to write}
shots=build/dev/shots

case $language in
english) bigtwo=bigtwo/bigtwo-play/bigtwo-table baccarat=baccarat/languages/english-bets ;;
khmer) bigtwo=bigtwo/bigtwo-languages/bigtwo-khmer-table baccarat=baccarat/languages/khmer-bets ;;
*) echo "no sheet for $language" >&2 && exit 2 ;;
esac

if [ "$run" = true ]; then
  scripts/test -R "journey/tour/$language-(cards|tables|slots)\$|journey/bigtwo/bigtwo-(play|languages)\$|journey/baccarat/languages\$"
fi

# One picture a game, of its table or machine in play.
games=(tienlen-hand bigtwo phom-meld varozi-table razovur-table xito-raise poker-chooser taixiu-bets xocdia-bets
  baccarat zuvizov-line-win hoaqua-first-line thantai-line-win revirod-reels vazizuz-reels zarodididudi-ways
  fortune88-ways-win super777-line rongvang-ways-win thodan-ways lucky-line-win lockitlink-reels monopoly-board
  jackpot-board)
sheet=$(mktemp -d)
trap 'rm -rf "$sheet"' EXIT
mkdir "$sheet/$language"
for game in "${games[@]}"; do
  case $game in
  bigtwo) picture=$shots/$bigtwo.png ;;
  baccarat) picture=$shots/$baccarat.png ;;
  *)
    for tour in cards tables slots; do
      picture=$shots/tour/$language-$tour/$game.png
      [ ! -f "$picture" ] || break
    done
    ;;
  esac
  if [ ! -f "$picture" ]; then
    echo "no picture of $game: play the journeys first" >&2
    exit 1
  fi
  cp "$picture" "$sheet/$language/${game%%-*}.png"
done
build/dev/bin/zuvi-pack --screens "$out" "$sheet/$language"
