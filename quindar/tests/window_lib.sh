# Helpers for the viewer's window tests: drive the real quindar window with
# xdotool through a script of the headless runs (see script.h) and compare
# each shot with the headless render of the same script. Source after
# tests/lib/xvfb.sh, with $quindar (the viewer) and $tool (the script tool,
# quindar_script_tool) set.
#
#   start_window_test                        makes the work folder $work
#       (removed at the end) and starts Xvfb with a screen that keeps the
#       window at scale 1, so window pixels are screen pixels
#   run_in_window DATA SCRIPT HEADLESS       renders SCRIPT headless on the
#       files of folder HEADLESS, then runs quindar in a window on folder
#       DATA, drives it through SCRIPT and waits for it to end with exit
#       code 0 and its window gone; leaves $work/NAME.expected and
#       $work/NAME.shots (the shots), $work/NAME.out and .err, NAME being the
#       script's name without .txt
#   drive_window WID SCRIPT SHOTS EXPECTED   runs the script; at each
#       "shot NAME" waits (at most 10 s) until the window shows
#       EXPECTED/NAME.png, and keeps the screenshot as SHOTS/NAME.png
#   wait_for_exit PID                        waits (at most 10 s) for the
#       program to end by itself and answers its exit code
#   region_pixels IMAGE GEOMETRY             the number of non-black pixels
#   colour_pixels IMAGE GEOMETRY COLOUR      the number of pixels of COLOUR

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

start_window_test() {
    work="$(mktemp -d)"
    trap 'rm -rf "$work"' EXIT
    start_xvfb 1024x768x24
}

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

run_in_window() {
    local data="$1" script="$2" headless="$3" name pid wid rc i
    name="$(basename "$script" .txt)"
    mkdir -p "$work/$name.expected" "$work/$name.shots"
    (cd "$headless" && "$tool" render "$script" "$work/$name.expected") >"$work/$name.headless" \
        || fail "$name: headless render failed"
    grep -q "exit code 0" "$work/$name.headless" || fail "$name: headless run: $(cat "$work/$name.headless")"
    # Keep the X pointer off the window until the script moves it.
    xdotool mousemove 1000 700
    (cd "$data" && exec "$quindar") >"$work/$name.out" 2>"$work/$name.err" &
    pid=$!
    on_exit_kill "$pid"
    wid="$(wait_for_window Quindar 20)" || fail "$name: no window"
    drive_window "$wid" "$script" "$work/$name.shots" "$work/$name.expected"
    rc="$(wait_for_exit "$pid")"
    [ "$rc" -eq 0 ] || fail "$name: exit code $rc: $(cat "$work/$name.err")"
    # A later run's screenshots must not find this window.
    for i in $(seq 1 100); do
        xdotool search --name '^Quindar$' >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "$name: the window stayed after Quit"
}

region_pixels() {
    convert "$1" -crop "$2" +repage -fill white +opaque black -format "%[fx:round(mean*w*h)]" info:
}

colour_pixels() {
    convert "$1" -crop "$2" +repage -fill black +opaque "$3" -fill white -opaque "$3" \
        -format "%[fx:round(mean*w*h)]" info:
}
