#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it: in a window when a display exists,
# headless otherwise. Extra arguments go to the game (for example --frames 600). Until the main
# menu exists the game starts in level 1 unless the arguments name another (--map ID).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
args=()
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then args+=(--headless); fi
case " $* " in *" --map "*) ;; *) args+=(--map 1) ;; esac
exec build/release/app/twofold "${args[@]}" "$@"
