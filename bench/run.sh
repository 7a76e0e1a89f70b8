#!/bin/sh
# Builds the start-up benchmark if needed and runs it. Arguments go to the harness:
# [player [floor [runs]]].
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}

cmake -S "$root" -B "$build" -DBRISK_BENCH=ON >/dev/null
make -C "$build" -j2 brisk-bench-startup >/dev/null

harness=$build/bench/brisk-bench-startup
if [ -z "$DISPLAY" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$harness" "$@"
fi
exec "$harness" "$@"
