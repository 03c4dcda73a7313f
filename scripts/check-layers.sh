#!/usr/bin/env bash
# Checks that game/ and engine/ include down the floors of the game's folders (engine/ never
# includes game/, headers never include a higher floor, the upward include lines of .cpp files
# stay within scripts/layers-baseline.txt, no two of content, core, objects, player include each
# other both ways). Optional argument: the root of the tree to check.
set -euo pipefail
exec python3 "$(dirname "$0")/check-layers.py" "$@"
