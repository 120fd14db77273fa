#!/usr/bin/env bash
# Regenerates every generated asset under assets/ from Debian packages alone, then checks it.
# Needs: python3 python3-pil python3-numpy sox fonts-noto-color-emoji fonts-noto-core.
set -euo pipefail
cd "$(dirname "$0")"
PY=/usr/bin/python3   # Debian's python, which has PIL and numpy; not a python found on PATH
export PYTHONDONTWRITEBYTECODE=1
"$PY" make_pictures.py
"$PY" make_backgrounds.py
"$PY" make_sounds.py
"$PY" make_icons.py
"$PY" make_game_package.py   # after every script that writes under UI/Game
"$PY" check_assets.py
"$PY" check_game_package.py
"$PY" contact_sheet.py "${CONTACT_SETS:-/tmp/contact_sets.png}" "${CONTACT_BGS:-/tmp/contact_bgs.png}"
"$PY" icon_sheet.py "${CONTACT_ICONS:-/tmp/look_icons.png}"
