#!/usr/bin/env bash
# Builds the libFuzzer targets in build-fuzz/ (clang, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each from its seed corpus.
#   scripts/fuzz.sh [RUNS]           a fixed number of runs per target (default 10000), fixed seed
#   scripts/fuzz.sh --long [SECONDS] each target for SECONDS (default 600), keeping what it
#                                    learns in build-fuzz/corpus/<target>/
# Extra arguments after `--` go to every target (e.g. -- -jobs=2). Inputs that fail are saved as
# build-fuzz/artifacts/<target>/crash-*; rerun one with build-fuzz/fuzz_<target> FILE.
# Exits non-zero when a target fails.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="$root/build-fuzz"

long=0
runs=10000
seconds=600
if [ "${1:-}" = "--long" ]; then
    long=1
    shift
    if [[ "${1:-}" =~ ^[0-9]+$ ]]; then seconds="$1"; shift; fi
elif [[ "${1:-}" =~ ^[0-9]+$ ]]; then
    runs="$1"
    shift
fi
if [ "${1:-}" = "--" ]; then shift; fi
extra=("$@")

if ! command -v clang++ >/dev/null; then
    echo "fuzz: clang++ is missing; scripts/setup.sh installs it (packages clang, libclang-rt-14-dev)" >&2
    exit 1
fi

echo "== build $dir"
cmake -S "$root/fuzz" -B "$dir" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    >/dev/null
cmake --build "$dir" -j"$(nproc)"

mapfile -t targets <"$dir/fuzz_targets.txt"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
failed=()
for t in "${targets[@]}"; do
    seeds=()
    for s in "$root/fuzz/corpus/$t" "$dir/seeds/$t"; do
        if [ -d "$s" ]; then seeds+=("$s"); fi
    done
    artifacts="$dir/artifacts/$t"
    mkdir -p "$artifacts"
    if ((long)); then
        # The first folder collects new inputs; the seeds are only read.
        work="$dir/corpus/$t"
        mkdir -p "$work"
        args=(-max_total_time="$seconds" -timeout=30 -print_final_stats=1)
    else
        work="$dir/work/$t"
        rm -rf "$work"
        mkdir -p "$work"
        args=(-runs="$runs" -seed=1 -timeout=30)
    fi
    echo "== fuzz $t"
    start=$(date +%s)
    if "$dir/fuzz_$t" "${args[@]}" -artifact_prefix="$artifacts/" "${extra[@]}" "$work" \
        "${seeds[@]}" >"$dir/$t.log" 2>&1; then
        echo "   ok in $(($(date +%s) - start)) s: $(grep -E '^(#[0-9]+|Done)' "$dir/$t.log" | tail -1)"
    else
        echo "   FAILED (log $dir/$t.log)"
        tail -40 "$dir/$t.log"
        failed+=("$t")
    fi
done
if ((${#failed[@]})); then
    echo "fuzz: failed: ${failed[*]}" >&2
    exit 1
fi
