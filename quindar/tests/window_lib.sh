# Helpers for the viewer's window tests: drive the real quindar window with
# xdotool through a script of the headless runs (see script.h) and compare
# each shot with the headless render of the same script. Source after
# tests/lib/xvfb.sh; define fail() first.
#
#   drive_window WID SCRIPT SHOTS EXPECTED   runs the script; at each
#       "shot NAME" waits (at most 10 s) until the window shows
#       EXPECTED/NAME.png, and keeps the screenshot as SHOTS/NAME.png
#   wait_for_exit PID                        waits (at most 10 s) for the
#       program to end by itself and answers its exit code

expect_shot() {  # wid name shots expected
    local wid="$1" name="$2" shots="$3" expected="$4" i diff=""
    for i in $(seq 1 100); do
        if import -window "$wid" "png:$shots/$name.png" 2>/dev/null; then
            diff="$(compare -metric AE "$shots/$name.png" "$expected/$name.png" null: 2>&1 || true)"
            [ "$diff" = "0" ] && { echo "ok: $name"; return 0; }
        fi
        sleep 0.1
    done
    fail "screenshot $name differs from the headless render in $diff pixels"
}

drive_window() {
    local wid="$1" script="$2" shots="$3" expected="$4" verb rest a b
    while read -r verb rest; do
        read -r a b <<<"$rest"
        case "$verb" in
            ''|'#'*) ;;
            move) xdotool mousemove --window "$wid" "$a" "$b" ;;
            click) xdotool mousemove --window "$wid" "$a" "$b" click 1 ;;
            rclick) xdotool mousemove --window "$wid" "$a" "$b" click 3 ;;
            type) xdotool type --window "$wid" --delay 20 -- "$rest" ;;
            key) xdotool key --window "$wid" "$a" ;;
            shot) expect_shot "$wid" "$a" "$shots" "$expected" ;;
            *) fail "bad script line: $verb" ;;
        esac
    done <"$script"
}

wait_for_exit() {
    local pid="$1" i rc=0
    for i in $(seq 1 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "quindar still running after Quit"
    wait "$pid" || rc=$?
    echo "$rc"
}
