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
cmake --preset test >/dev/null
cmake --build --preset test -j "$(nproc)"
# The optimised build scripts/run-game.sh makes meets other compiler warnings: keep it building.
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
    xvfb-run -a -s "-screen 0 1920x1080x24" ctest --preset test
else
    ctest --preset test
fi
# The readers of outside input under libFuzzer, a bounded number of runs each (seconds).
if command -v clang++ >/dev/null; then
    scripts/run-fuzz.sh
else
    echo "run-tests: no clang++, fuzz targets skipped" >&2
fi
