#!/usr/bin/env bash
# Installs what is missing, builds, assembles bin/ and starts the player. Without a display
# it starts the player under Xvfb, saves a screenshot after a few seconds and prints its path.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build" -DBRISK_TESTS=OFF -DBRISK_BENCH=OFF
player="$root/build/brisk-player"

if [ -n "${DISPLAY:-}" ]; then
    exec "$player"
fi

# Headless: a private X server, a screenshot, then a clean stop.
num=99
while [ -e "/tmp/.X${num}-lock" ] || [ -e "/tmp/.X11-unix/X${num}" ]; do num=$((num + 1)); done
Xvfb ":$num" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
export DISPLAY=":$num"
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
"$player" &
pid=$!
for _ in $(seq 200); do
    xwininfo -root -tree 2>/dev/null | grep -q '"Brisk Player' && break
    sleep 0.1
done
sleep 3
shot="$root/build/screenshot.png"
import -window root "$shot"
kill -TERM "$pid" 2>/dev/null || true
wait "$pid" || true
echo "Brisk Player ran under Xvfb; screenshot: $shot"
