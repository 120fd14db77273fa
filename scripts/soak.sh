#!/usr/bin/env bash
# A long run of both games by a bot: scripts/soak.sh [LEVELS] [BLOCK_GAMES] (default 300 and 50).
# Builds the PRESET (release unless set) first; prints a line every 25 levels and a last line
# "soak: N levels, M block games, memory START -> END MiB"; exits 1 on an error or growth.
set -euo pipefail
cd "$(dirname "$0")/.."
PRESET="${PRESET:-release}"
scripts/setup.sh
cmake --preset "$PRESET" >/dev/null
cmake --build --preset "$PRESET" --target pairlink kuvboard blockboard
exec /usr/bin/python3 scripts/soak.py "build/$PRESET" "${1:-300}" "${2:-50}"
