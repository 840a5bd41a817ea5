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

work="$(mktemp -d /tmp/lattor-e2e-XXXXXX)"
sock="lattor-e2e-$$-$RANDOM"
tm() { tmux -L "$sock" -f /dev/null "$@"; }
cleanup() {
    tm kill-server 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    echo "--- pane ---"
    tm capture-pane -p -t e2e 2>/dev/null || true
    exit 1
}

# Waits up to 15 s for a command to succeed.
wait_for() {
    for _ in $(seq 150); do
        if eval "$1"; then return 0; fi
        sleep 0.1
    done
    return 1
}

pane() { tm capture-pane -p -t e2e; }

cd "$work"
tm new-session -d -s e2e -x 80 -y 25 -c "$work" "env -i PATH=/usr/bin:/bin TERM=screen HOME=$work bash --norc --noprofile"
tm set-option -t e2e status off >/dev/null
wait_for '[ "$(tm display -p -t e2e "#{pane_width}x#{pane_height}")" = 80x25 ]' ||
    fail "pane is not 80 x 25"

# --- colour run in the terminal ---
tm send-keys -t e2e "cd '$work' && clear && echo BEFORE-RUN && stty -g > stty.before && '$bin' '$capture'; echo \$? > rc.txt; stty -g > stty.after" Enter

wait_for 'pane | grep -q "Press any key"' || fail "no key prompt"
screen="$(pane)"
echo "$screen" | grep -q "Lattor V 1.00  Lattor V 1.00" || fail "no banner pattern"
echo "$screen" | grep -q "Searching start of file" || fail "no 'Searching start of file'"
echo "$screen" | grep -q "Map 45x45 Detected" || fail "no map size line"
echo "$screen" | grep -q "Planets found :110" || fail "no progress count"
echo "$screen" | grep -q "Planet found at " || fail "no progress line"
echo "$screen" | grep -q "Ok\." || fail "no Ok."
# The window's text column starts at screen column 21.
echo "$screen" | grep -q "^.\{20\}Searching start of file" || fail "text not inside the window"
sleep 0.5
[ ! -e rc.txt ] || fail "the program ended without waiting for a key"

tm send-keys -t e2e x
wait_for '[ -s stty.after ]' || fail "no end after the key"
[ "$(cat rc.txt)" = 0 ] || fail "exit status $(cat rc.txt)"
cmp -s stty.before stty.after || fail "terminal settings not restored"
sleep 0.3
after="$(pane)"
echo "$after" | grep -q "Lattor V 1.00  Lattor V 1.00" && fail "banner still on the screen"
echo "$after" | grep -q "BEFORE-RUN" || fail "the screen before the run is not back"
[ "$(tm display -p -t e2e '#{alternate_on}')" = 0 ] || fail "alternate screen left on"
[ "$(tm display -p -t e2e '#{cursor_flag}')" = 1 ] || fail "cursor left hidden"
[ "$(stat -c %s Planets.pos)" = 2025 ] || fail "Planets.pos is not 2025 bytes"

# --- the same run with its output to a pipe ---
rm -f Planets.pos
tm send-keys -t e2e "'$bin' '$capture' | cat > pipe.txt; echo \${PIPESTATUS[0]} > pipe_rc.txt" Enter
wait_for '[ -s pipe_rc.txt ]' || fail "piped run waited (for a key?)"
[ "$(cat pipe_rc.txt)" = 0 ] || fail "piped exit status $(cat pipe_rc.txt)"
expected="$(printf '%s\n' "Lattor v 1.00    EC(tm) map converter" "by the Quindar companion crew" \
    "Searching start of file" "Map 45x45 Detected" "" "Ok.")"
got="$(tr -d '\r' < pipe.txt)"
[ "$got" = "$expected" ] || { echo "piped output:"; cat -A pipe.txt; fail "piped output differs"; }
grep -q $'\e' pipe.txt && fail "escape sequences in the piped output"
[ "$(stat -c %s Planets.pos)" = 2025 ] || fail "piped run wrote no Planets.pos"

echo "lattor_terminal_e2e: 1 passed, 0 failed"
