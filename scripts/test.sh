#!/usr/bin/env bash
# Builds everything (release preset unless PRESET is set) and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
PRESET="${PRESET:-release}"
scripts/setup.sh
cmake --preset "$PRESET" >/dev/null
cmake --build --preset "$PRESET"
ctest --preset "$PRESET" -j "$(nproc)"
