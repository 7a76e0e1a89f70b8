#!/bin/sh
# Builds the benchmarks if needed and runs them: the start-up benchmark, the engine benchmark,
# then the shell open benchmark, the controls benchmark, the media library benchmark, the
# preferences window's, the guide's first opening and the desktop media controls'.
# Arguments go to the start-up harness: [player [floor [runs]]].
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}

cmake -S "$root" -B "$build" -DBRISK_BENCH=ON >/dev/null
make -C "$build" -j2 brisk-bench-startup brisk-bench-engine brisk-bench-instance \
    brisk-bench-controls brisk-bench-library brisk-bench-prefs brisk-bench-guide \
    brisk-bench-desktop >/dev/null

export QT_QPA_PLATFORM=xcb
onDisplay() {
    if [ -z "$DISPLAY" ]; then
        xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
    else
        "$@"
    fi
}

status=0
onDisplay "$build/bench/brisk-bench-startup" "$@" || status=$?
onDisplay "$build/bench/brisk-bench-engine" || status=$?
onDisplay "$build/bench/brisk-bench-instance" || status=$?
onDisplay "$build/bench/brisk-bench-controls" || status=$?
QT_QPA_PLATFORM=offscreen "$build/bench/brisk-bench-library" || status=$?
onDisplay "$build/bench/brisk-bench-prefs" || status=$?
onDisplay "$build/bench/brisk-bench-guide" || status=$?
onDisplay dbus-run-session -- "$build/bench/brisk-bench-desktop" || status=$?
exit $status
