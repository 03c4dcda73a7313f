#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UBSan (and the game's
# optimised build) and runs every test.
# Without a display the tests run under Xvfb, so the real window path is tested too.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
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
