#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it: in a window when a display exists,
# headless otherwise. Extra arguments go to the game (for example --frames 600). Without them the
# game opens as for a player, on its start-up picture; --map ID starts straight into a level.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
args=()
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then args+=(--headless); fi
exec build/release/app/twofold ${args[@]+"${args[@]}"} "$@"
