#!/usr/bin/env bash
# Installs what is missing, builds, assembles bin/ and starts the player. Without a display
# it starts the player under Xvfb, opens a generated clip in it the way the desktop does (a
# second start with the file), saves a screenshot while it plays and prints its path.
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
Xvfb ":$num" -screen 0 1280x800x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=":$num"
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
# The demo has a channel of its own, so a player already running for this user is left alone.
channel="$(mktemp -d /tmp/brisk-demo-channel.XXXXXX)"
export BRISK_CHANNEL_DIR="$channel"
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$channel"' EXIT

# A short generated clip to open the way the desktop does: a second start with the file hands it
# to the running player.
clip="$root/build/demo/demo clip.avi"
if [ ! -s "$clip" ]; then
    mkdir -p "$(dirname "$clip")"
    ffmpeg -loglevel error -y -f lavfi -i "testsrc=size=320x240:rate=25:duration=20" \
        -f lavfi -i "sine=frequency=440:duration=20" -c:v mpeg4 -q:v 4 -c:a mp3 -shortest \
        "$clip"
fi

"$player" &
pid=$!
for _ in $(seq 200); do
    xwininfo -root -tree 2>/dev/null | grep -q '"Brisk Player' && break
    sleep 0.1
done
sleep 2
"$player" "$clip"
# The window takes the clip's title once the engine shows its first picture.
for _ in $(seq 150); do
    xwininfo -root -tree 2>/dev/null | grep -q '"demo clip.avi' && break
    sleep 0.1
done
sleep 3
shot="$root/build/screenshot.png"
import -window root "$shot"
kill -TERM "$pid" 2>/dev/null || true
wait "$pid" || true
echo "Brisk Player ran under Xvfb and played a generated clip; screenshot: $shot"
