#!/usr/bin/env bash
# Runs the real lattor in an 80 x 25 terminal under tmux: the title screen
# (banner, window, progress, "Ok.", key prompt), one key to end it, exit
# status 0 and the terminal given back as it was. Then the same run with its
# output to a pipe: plain lines only and no key wait.
# Usage: terminal_e2e.sh LATTOR_BINARY SAMPLES_DIR
set -euo pipefail
bin="$(realpath "$1")"
samples="$(realpath "$2")"
capture="$samples/galaxy45.cap"
source "$(dirname "$0")/../../tests/lib/tmux.sh"

work="$(mktemp -d /tmp/lattor-e2e-XXXXXX)"
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*"
    echo "--- pane ---"
    tmux_pane 2>/dev/null || true
    exit 1
}

cd "$work"
tmux_start 80 25 "$work" || fail "pane is not 80 x 25"

# --- colour run in the terminal ---
tmux_run BEFORE-RUN "'$bin' '$capture'"

tmux_wait_text "Press any key" || fail "no key prompt"
screen="$(tmux_pane)"
echo "$screen" | grep -q "Lattor V 1.00  Lattor V 1.00" || fail "no banner pattern"
echo "$screen" | grep -q "Searching start of file" || fail "no 'Searching start of file'"
echo "$screen" | grep -q "Map 45x45 Detected" || fail "no map size line"
echo "$screen" | grep -q "Planets found :110" || fail "no progress count"
echo "$screen" | grep -q "Planet found at " || fail "no progress line"
echo "$screen" | grep -q "Ok\." || fail "no Ok."
# The window's text column starts at screen column 21.
echo "$screen" | grep -q "^.\{20\}Searching start of file" || fail "text not inside the window"
why="$(tmux_end_with_key x)" || fail "$why"
sleep 0.3
after="$(tmux_pane)"
echo "$after" | grep -q "Lattor V 1.00  Lattor V 1.00" && fail "banner still on the screen"
echo "$after" | grep -q "BEFORE-RUN" || fail "the screen before the run is not back"
[ "$(stat -c %s Planets.pos)" = 2025 ] || fail "Planets.pos is not 2025 bytes"

# --- the same run with its output to a pipe ---
rm -f Planets.pos
tmux_run "" "set -o pipefail; '$bin' '$capture' | cat > pipe.txt"
rc="$(tmux_wait_exit)" || fail "piped run waited (for a key?)"
[ "$rc" = 0 ] || fail "piped exit status $rc"
expected="$(printf '%s\n' "Lattor v 1.00    EC(tm) map converter" "by the Quindar companion crew" \
    "Searching start of file" "Map 45x45 Detected" "" "Ok.")"
got="$(tr -d '\r' < pipe.txt)"
[ "$got" = "$expected" ] || { echo "piped output:"; cat -A pipe.txt; fail "piped output differs"; }
grep -q $'\e' pipe.txt && fail "escape sequences in the piped output"
[ "$(stat -c %s Planets.pos)" = 2025 ] || fail "piped run wrote no Planets.pos"

echo "lattor_terminal_e2e: 1 passed, 0 failed"
