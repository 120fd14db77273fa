#!/bin/sh
# win_interrupted.sh PAIRLINK SCRIPTS DATA: the app ends on the win window of the tutorial,
# once by SIGKILL and once by a scripted quit; every later start finds the level won exactly
# once: level 2, the three stars counted once, the 30 coins of the win paid once.
bin="$1"; scripts="$2"; data="$3"
fail=0

check() {  # check LABEL: two starts in a row both find the settled win
  for start in 1 2; do
    out=$("$bin" --headless --data-dir "$data" --script "$scripts/progress.txt" 2>/dev/null)
    for want in "pref: KUVMaxNum = 2" "pref: KUVMaxStar = 3" "coins: 130"; do
      echo "$out" | grep -qx "$want" || { echo "$1, start $start: wanted \"$want\", got:"; echo "$out"; fail=1; }
    done
  done
}

# Killed: the process stays on the win window until the signal comes.
rm -rf "$data"
log="$data.log"
mkdir -p "$data"
(cat "$scripts/tutorial_win.txt"; echo "wait 600000") >"$data.script"
"$bin" --headless --data-dir "$data" --script "$data.script" >"$log" 2>/dev/null &
pid=$!
i=0
# The second expectation is the win window's.
shown() { [ "$(grep -c "^expect: ok" "$log")" -ge 2 ]; }
until shown || [ $i -ge 1200 ]; do sleep 0.1; i=$((i + 1)); done
shown || { echo "the win window never came:"; cat "$log"; kill -9 $pid; exit 1; }
sleep 0.5
kill -9 $pid
wait $pid 2>/dev/null
check "killed on the win window"

# Quit from the script while the win window is up.
rm -rf "$data"
(cat "$scripts/tutorial_win.txt"; echo "quit") >"$data.script"
"$bin" --headless --data-dir "$data" --script "$data.script" >"$log" 2>/dev/null
grep -q "^error:" "$log" && { echo "the scripted run failed:"; cat "$log"; fail=1; }
check "quit on the win window"
rm -rf "$data" "$data.script" "$log"
exit $fail
