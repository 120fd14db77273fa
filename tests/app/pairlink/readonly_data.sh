#!/bin/sh
# readonly_data.sh PAIRLINK SCRIPTS: a level-3 save on a read-only folder (a tmpfs mounted
# read-only in a private mount namespace) is read, not replaced by a fresh start; the log
# says once that it cannot be saved, however long the game runs; the file stays as it was.
# Run again inside the namespace by itself.
if [ "$1" != "--inside" ]; then
  exec unshare -rm "$0" --inside "$@"
fi
shift
bin="$1"; scripts="$2"
data=$(mktemp -d)
mount -t tmpfs -o size=2m tmpfs "$data" || { echo "cannot mount a tmpfs"; exit 1; }
"$(dirname "$0")/make_save.py" "$data/prefs.sqlite" KUVMaxNum=3 KUVMaxStar=7 RXCoin=555 KUV_GUIDE=1 FirstLogin=1
before=$(md5sum <"$data/prefs.sqlite")
mount -o remount,ro "$data"
out=$("$bin" --headless --data-dir "$data" --script "$scripts/readonly_progress.txt" 2>"$data.err")
fail=0
for want in "pref: KUVMaxNum = 3" "coins: 555"; do
  echo "$out" | grep -qx "$want" || { echo "wanted \"$want\""; fail=1; }
done
echo "$out" | grep -q "^error:" && fail=1
lines=$(grep -c "prefs:\|PlayerPrefsMgr" "$data.err")
[ "$lines" -eq 1 ] || { echo "the store's log says it $lines times, wanted once"; fail=1; }
grep -q "can be read but not written" "$data.err" || { echo "no line saying the save is read but not written"; fail=1; }
[ "$(md5sum <"$data/prefs.sqlite")" = "$before" ] || { echo "the save on disk changed"; fail=1; }
[ $fail -eq 0 ] || { echo "$out"; grep "prefs:\|PlayerPrefsMgr" "$data.err" | head -5; }
umount "$data"
rm -rf "$data" "$data.err"
exit $fail
