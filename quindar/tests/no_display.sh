#!/usr/bin/env bash
# The real viewer without any display: it writes "Graphics error: " with the
# reason on one line, ends with exit code 1 and touches no data file.
set -uo pipefail
quindar="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"

env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$quindar" >out.txt 2>err.txt </dev/null
rc=$?
fail() { echo "FAIL: $*"; echo "--- stdout"; cat out.txt; echo "--- stderr"; cat err.txt; exit 1; }
[ "$rc" -eq 1 ] || fail "exit code $rc, expected 1"
[ "$(wc -l <out.txt)" -eq 1 ] || fail "expected exactly one line"
line="$(cat out.txt)"
case "$line" in
    "Graphics error: "?*) ;;
    *) fail "the line does not start with 'Graphics error: ' and a reason" ;;
esac
echo "$line" | grep -q "DISPLAY" || fail "the reason does not say that no display was found"
rm -f out.txt err.txt
[ -z "$(ls -A)" ] || fail "files were created: $(ls -A)"
echo "ok: $line"
