#!/usr/bin/env bash
# usage: full_disk.sh ZUVI-DRIVE JOURNEY SHOTS
# Plays the journey on a profile that is a small file system of its own (a tmpfs in a mount namespace of its own), so
# that it can fill the profile as a phone short of space is, and nothing else on the machine. Where the system lets
# no one make such a file system, the test is skipped.
set -euo pipefail
drive=$1
journey=$2
shots=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/profile"
if ! unshare -m --propagation private sh -c "mount -t tmpfs -o size=1m tmpfs '$work/profile'" 2>/dev/null; then
  echo "No file system of its own can be made here: skipped"
  exit 77
fi
status=0
unshare -m --propagation private sh -c 'mount -t tmpfs -o size=48m tmpfs "$1" && exec "$2" --profile "$1" --shots "$3" "$4"' \
  _ "$work/profile" "$drive" "$shots" "$journey" || status=$?
exit "$status"
