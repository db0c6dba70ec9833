#!/usr/bin/env bash
# usage: unwritable_profile.sh ZUVI
# A profile folder that cannot be written (a file in its place, or a folder below a file) ends the game with status 1
# and a message that names the folder and says what to do, not with a bare file-system error.
set -euo pipefail
client=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "not a folder" >"$work/profile"
folders=("$work/profile" "$work/profile/zuvi")
# A folder that may not be changed stops only a user who is not the superuser.
if [ "$(id -u)" != 0 ]; then
  mkdir "$work/locked"
  chmod 0500 "$work/locked"
  folders+=("$work/locked")
fi
for folder in "${folders[@]}"; do
  status=0
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy HOME="$work" XDG_DATA_HOME="$work" \
    timeout 60 "$client" --profile "$folder" --portal http://127.0.0.1:9 >"$work/client.log" 2>&1 || status=$?
  if [ "$status" != 1 ] || ! grep -qF "in the folder $folder, which cannot be written" "$work/client.log" ||
    ! grep -q "start the game with --profile and another folder" "$work/client.log"; then
    echo "Expected exit status 1 and a message naming $folder and what to do; got $status:" >&2
    tail -20 "$work/client.log" >&2
    exit 1
  fi
  grep -F "cannot be written" "$work/client.log"
done
