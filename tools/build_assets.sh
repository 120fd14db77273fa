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
"$PY" gen_effect_textures.py
"$PY" make_zhuanpan.py   # the lucky-spin package: wheel, pointer, lights and the wheel's layout
# The splash shows a few tile pictures; its package carries its own copies.
for pic in fruit_01 pet_03 sea_02 space_04 sweets_05 toy_06; do
  cp ../assets/UI/Game/pictures/$pic.png ../assets/UI/SplashWnd/$pic.png
done
"$PY" make_game_package.py   # after every script that writes under UI/Game
"$PY" check_assets.py
"$PY" check_game_package.py
"$PY" contact_sheet.py "${CONTACT_SETS:-/tmp/contact_sets.png}" "${CONTACT_BGS:-/tmp/contact_bgs.png}"
"$PY" icon_sheet.py "${CONTACT_ICONS:-/tmp/look_icons.png}"
