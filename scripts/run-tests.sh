#!/usr/bin/env bash
# Installs what is missing, checks the formatting of the C++ sources, builds everything with
# AddressSanitizer and UBSan (and the game's optimised build), runs every test and then the
# fuzz targets for a bounded number of runs.
# Without a display the tests run under Xvfb, so the real window path is tested too.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# Every tracked C++ source must be formatted with .clang-format; checked before building.
if ! report=$(git ls-files -z '*.cpp' '*.h' | xargs -0 -r clang-format --dry-run --Werror 2>&1); then
    echo "run-tests: not formatted with .clang-format (run clang-format -i on them):" >&2
    files=$(grep -o '^[^:]*:[0-9]*:[0-9]*: error' <<<"$report" | cut -d: -f1 | sort -u)
    if [ -n "$files" ]; then sed 's/^/  /' <<<"$files" >&2; else echo "$report" >&2; fi
    exit 1
fi
scripts/check-layers.sh  # includes point down the floors of game/'s folders
cmake --preset test >/dev/null
cmake --build --preset test -j "$(nproc)"
# The optimised build scripts/run-game.sh makes meets other compiler warnings: keep it building.
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
# A conventional configure without a preset (-O3) builds warning-free too.
cmake -S . -B build/plain -DCMAKE_BUILD_TYPE=Release -DTWOFOLD_WARNINGS=ON >/dev/null
cmake --build build/plain -j "$(nproc)"
on_display() {
    if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
        xvfb-run -a -s "-screen 0 1920x1080x24" "$@"
    else
        "$@"
    fi
}
# The whole test binary as one process in a random order: no test may lean on another's
# leftovers. Then ctest, one process per test.
log=build/test/one-process.log
if ! ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    on_display build/test/tests/twofold_tests --gtest_shuffle --gtest_brief=1 >"$log" 2>&1; then
    echo "run-tests: the tests fail as one shuffled process (full output in $log):" >&2
    grep -E '^\[  FAILED|Randomizing|Failure|ERROR: |runtime error' "$log" | head -n 40 >&2
    exit 1
fi
# The readers of outside input under libFuzzer, a bounded number of runs each (seconds).
if command -v clang++ >/dev/null; then
    scripts/run-fuzz.sh
else
    echo "run-tests: no clang++, fuzz targets skipped" >&2
fi
on_display ctest --preset test
