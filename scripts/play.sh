#!/usr/bin/env bash
# Builds the game (release) and starts it in a window. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target pairlink
exec build/release/app/pairlink/pairlink --data-dir "${PAIRLINK_DATA_DIR:-$HOME/.local/share/pairlink}" "$@"
