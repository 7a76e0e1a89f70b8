#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in a plain build and once under
# AddressSanitizer and UndefinedBehaviorSanitizer, headless under Xvfb. Exits non-zero on any
# failure.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"

echo "== clang-format"
cd "$root"
mapfile -t sources < <(git ls-files '*.cpp' '*.h' 2>/dev/null || find . -name '*.cpp' -o -name '*.h')
clang-format --dry-run --Werror "${sources[@]}"

# One X server for the whole run; -noreset keeps it from resetting each time its last client
# leaves, which made the next test's connection fail now and then. A test that fails once is
# reported: there are no reruns.
run_suite() {
    local dir="$1"
    shift
    echo "== build $dir"
    "$root/scripts/build.sh" "$dir" "$@"
    echo "== test $dir"
    xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp -noreset" \
        ctest --test-dir "$dir" --output-on-failure -j2 --timeout 600
}

run_suite "$root/build" -DBRISK_SANITIZE=OFF -DBRISK_TESTS=ON -DBRISK_BENCH=ON
run_suite "$root/build-asan" -DBRISK_SANITIZE=ON -DBRISK_TESTS=ON -DBRISK_BENCH=OFF

# Every parser of outside input under libFuzzer, a short fixed run each (build-fuzz/).
echo "== fuzz"
"$root/scripts/fuzz.sh" 10000
