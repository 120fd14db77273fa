#!/bin/sh
# expect_exit.sh CODE PATTERN CMD...: CMD must exit with CODE and print exactly one stderr line
# matching PATTERN (grep -E).
code="$1"; pattern="$2"; shift 2
err=$(mktemp)
"$@" 2>"$err" >/dev/null
got=$?
lines=$(wc -l <"$err")
ok=0
[ "$got" -eq "$code" ] || { echo "exit code $got, expected $code"; ok=1; }
[ "$lines" -eq 1 ] || { echo "stderr has $lines lines, expected 1"; ok=1; }
grep -Eq "$pattern" "$err" || { echo "stderr does not match $pattern"; ok=1; }
cat "$err"
rm -f "$err"
exit $ok
