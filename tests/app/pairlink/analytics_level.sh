#!/bin/sh
# analytics_level.sh PAIRLINK DATA: a returning player starts level 1, taps a tile (the clock
# starts) and then idles until the free hint shows; the analytics file holds one "level_start"
# and no use of the hint prop.
bin="$1"; data="$2"
rm -rf "$data"; mkdir -p "$data"
"$(dirname "$0")/make_save.py" "$data/prefs.sqlite" KUV_GUIDE=1 FirstLogin=1
printf 'wait 4000\ntap MainWnd/LoginBtn\nwait 1500\nboard\n' >"$data.script"
# The first live tile of the board the seed deals ("board" prints row 1 first, x from 1).
cell=$("$bin" --headless --seed 7 --data-dir "$data" --script "$data.script" 2>/dev/null |
  sed -n 's/^board: //p' | tr '/' '\n' | awk '{ for (x = 1; x <= NF; x++) if ($x != ".") { print x, NR; exit } }')
[ -n "$cell" ] || { echo "no board"; exit 1; }
rm -rf "$data"; mkdir -p "$data"
"$(dirname "$0")/make_save.py" "$data/prefs.sqlite" KUV_GUIDE=1 FirstLogin=1
printf 'wait 4000\ntap MainWnd/LoginBtn\nwait 1500\ntapcell %s\nwait 12000\n' "$cell" >"$data.script"
"$bin" --headless --seed 7 --data-dir "$data" --script "$data.script" >"$data.out" 2>/dev/null
fail=0
grep -q "^error:" "$data.out" && { cat "$data.out"; fail=1; }
starts=$(grep -c '"level_start"' "$data/analytics.jsonl")
hints=$(grep -c '提示道具' "$data/analytics.jsonl")
[ "$starts" -eq 1 ] || { echo "level_start sent $starts times, wanted once"; fail=1; }
[ "$hints" -eq 0 ] || { echo "the free idle hint was logged as a hint-prop use $hints times"; fail=1; }
rm -rf "$data" "$data.script" "$data.out"
exit $fail
