# Shared helper for end-to-end tests that need an X display. Source it, then
# call start_xvfb: it starts Xvfb on a free display number, exports DISPLAY
# and stops the server when the script exits.
#
#   source "$(dirname "$0")/../../tests/lib/xvfb.sh"
#   start_xvfb [WIDTHxHEIGHTxDEPTH]     # default 1280x1024x24
#   wait_for_window NAME [TIMEOUT_S]    # prints the window id of a visible window
#
# Tests that start more programs register them with on_exit_kill PID, so that
# they are killed (before Xvfb) however the script ends.

source "$(dirname "${BASH_SOURCE[0]}")/exit_trap.sh"

_xvfb_pid=""
_xvfb_kill_pids=()

_xvfb_cleanup() {
    local pid
    for pid in "${_xvfb_kill_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${_xvfb_kill_pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    if [ -n "$_xvfb_pid" ]; then
        kill "$_xvfb_pid" 2>/dev/null || true
        wait "$_xvfb_pid" 2>/dev/null || true
    fi
}

on_exit_kill() {
    _xvfb_kill_pids+=("$1")
}

_xvfb_trap_installed=""
_xvfb_install_trap() {
    [ -z "$_xvfb_trap_installed" ] || return 0
    _xvfb_trap_installed=1
    chain_exit_trap _xvfb_cleanup
}

start_xvfb() {
    local screen="${1:-1280x1024x24}"
    _xvfb_install_trap
    # Xvfb picks a free display number itself and writes it to the file
    # named by -displayfd once it accepts connections, so tests running at
    # the same time never share a display.
    local number_file
    number_file="$(mktemp)"
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$number_file" >/dev/null 2>&1 &
    _xvfb_pid=$!
    local i n=""
    for i in $(seq 1 1000); do
        # read succeeds only once the whole line, newline included, is there.
        if read -r n <"$number_file" && [ -n "$n" ]; then
            rm -f "$number_file"
            export DISPLAY=":$n"
            return 0
        fi
        kill -0 "$_xvfb_pid" 2>/dev/null || break
        sleep 0.01
    done
    rm -f "$number_file"
    echo "xvfb.sh: could not start Xvfb" >&2
    return 1
}

wait_for_window() {
    local name="$1" timeout="${2:-10}"
    local id i
    for i in $(seq 1 $((timeout * 100))); do
        id=$(xdotool search --onlyvisible --name "^${name}\$" 2>/dev/null | head -n 1)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.01
    done
    echo "xvfb.sh: no visible window named '$name' after ${timeout}s" >&2
    return 1
}
