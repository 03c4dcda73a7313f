#!/usr/bin/env bash
# Builds the libFuzzer targets (the fuzz preset, clang) and runs each from its seed corpus in
# tests/fuzz/corpus/<target>/. Arguments go to every target; without any, each makes 20000
# runs (seconds). A longer run: scripts/run-fuzz.sh -max_total_time=600
# New inputs go to build/fuzz/corpus/<target>/, crashes to build/fuzz/crashes/; the seeds stay.
set -euo pipefail
cd "$(dirname "$0")/.."
targets=(fuzz_map_file fuzz_level_source fuzz_community_map fuzz_progress fuzz_enciphered_lines)
jobs="${TWOFOLD_JOBS:-$(nproc)}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
options=("$@")
if [ ${#options[@]} -eq 0 ]; then options=(-runs=20000); fi
mkdir -p build/fuzz/crashes
for target in "${targets[@]}"; do
    mkdir -p "build/fuzz/corpus/$target"
    echo "== $target ${options[*]}"
    # The first folder takes what the run finds; the seed folder is only read.
    "build/fuzz/tests/fuzz/$target" "${options[@]}" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="build/fuzz/crashes/$target-" \
        "build/fuzz/corpus/$target" "tests/fuzz/corpus/$target"
done
