# Shared helper for end-to-end tests that run a program in a real terminal
# under tmux. Source it, then:
#
#   source "$(dirname "$0")/../../tests/lib/tmux.sh"
#   tmux_start COLS ROWS [DIR]    # a pane of that size running a clean bash in DIR
#   tmux_run MARK COMMAND         # clears the pane, prints MARK, runs COMMAND
#   tmux_wait_text TEXT [SECS]    # waits until TEXT (a fixed string) is in the pane
#   tmux_keys KEY...              # tmux send-keys to the pane
#   tmux_pane                     # the pane's visible text
#   tmux_display FORMAT           # a tmux format of the pane, e.g. '#{alternate_on}'
#   tmux_program_pid              # pid of the process COMMAND started
#   tmux_exited                   # true once COMMAND has ended
#   tmux_wait_exit [SECS]         # waits for the end; prints COMMAND's exit status
#   tmux_restored                 # the terminal is given back (see below)
#   tmux_end_with_key KEY [STATUS] # a final key wait: KEY ends it with STATUS (default 0),
#                                  # terminal back
#
# Each tmux_start starts a tmux server of its own, on a socket in a fresh
# temporary folder; the server is killed and the folder removed when the
# script exits (an EXIT trap that was set before is kept and runs after).
# Waits give up after SECS seconds (default 15) and return 1.

source "$(dirname "${BASH_SOURCE[0]}")/exit_trap.sh"

_tmux_dir=""
_tmux_server_pid=""

_tmux() { tmux -S "$_tmux_dir/socket" -f /dev/null "$@"; }

# True while process $1 runs (a zombie waiting to be reaped has ended).
_tmux_running() {
    local s
    s="$(cat "/proc/$1/stat" 2>/dev/null)" || return 1
    s="${s##*) }"
    [ "${s:0:1}" != Z ]
}

_tmux_stop_server() {
    [ -n "$_tmux_dir" ] || return 0
    _tmux kill-server 2>/dev/null || true
    # Wait for the server (and with it the pane's processes) to be gone, so
    # that nothing writes into the test's folders while they are removed.
    if [ -n "$_tmux_server_pid" ]; then
        local i
        for i in $(seq 50); do
            _tmux_running "$_tmux_server_pid" || break
            sleep 0.05
        done
    fi
    rm -rf "$_tmux_dir"
    _tmux_dir=""
    _tmux_server_pid=""
}

_tmux_trap_installed=""
_tmux_install_trap() {
    [ -z "$_tmux_trap_installed" ] || return 0
    _tmux_trap_installed=1
    chain_exit_trap _tmux_stop_server
}

_tmux_poll() {  # _tmux_poll SECS COMMAND: true as soon as COMMAND succeeds
    local secs="$1" i
    shift
    for i in $(seq $((secs * 10))); do
        if "$@"; then return 0; fi
        sleep 0.1
    done
    return 1
}

_tmux_size_is() { [ "$(tmux_display '#{pane_width}x#{pane_height}')" = "$1" ]; }

tmux_start() {
    local cols="$1" rows="$2" dir="${3:-$PWD}"
    _tmux_install_trap
    _tmux_stop_server
    _tmux_dir="$(mktemp -d "${TMPDIR:-/tmp}/tmux-e2e.XXXXXX")"
    mkdir "$_tmux_dir/run"
    _tmux new-session -d -s e2e -x "$cols" -y "$rows" -c "$dir" \
        "env -i PATH=/usr/bin:/bin TERM=screen HOME=$dir bash --norc --noprofile"
    _tmux set-option -t e2e status off >/dev/null
    _tmux_server_pid="$(_tmux display -p -t e2e '#{pid}')"
    _tmux_poll 15 _tmux_size_is "${cols}x${rows}" || {
        echo "tmux.sh: the pane is not ${cols}x${rows}" >&2
        return 1
    }
}

tmux_pane() { _tmux capture-pane -p -t e2e; }
tmux_display() { _tmux display -p -t e2e "$1"; }
tmux_keys() { _tmux send-keys -t e2e "$@"; }

_tmux_has_text() { tmux_pane | grep -qF -- "$1"; }
tmux_wait_text() { _tmux_poll "${2:-15}" _tmux_has_text "$1"; }

# Types a command line in the pane's shell that clears the screen, prints
# MARK (nothing when empty) and runs COMMAND, a line of shell text, through
# a small runner script. The runner records the terminal modes (stty -g)
# before and after and COMMAND's exit status, and ignores Ctrl-C itself so
# that the status of a program ended by it is still recorded. COMMAND runs
# inside the runner, so it must not call `exit`. Returns once the runner has
# started.
tmux_run() {
    local mark="$1" command="$2" run="$_tmux_dir/run"
    rm -f "$run"/*
    {
        echo 'echo $$ > "$1/runner.pid.new" && mv "$1/runner.pid.new" "$1/runner.pid"'
        echo 'trap : INT'
        echo 'stty -g > "$1/stty.before"'
        printf '%s\n' "$command"
        echo 'echo $? > "$1/status"'
        echo 'stty -g > "$1/stty.after.new" && mv "$1/stty.after.new" "$1/stty.after"'
    } >"$run/runner.sh"
    local line="clear && "
    [ -z "$mark" ] || line+="echo '$mark' && "
    tmux_keys "${line}bash '$run/runner.sh' '$run'" Enter
    _tmux_poll 15 test -s "$run/runner.pid" || {
        echo "tmux.sh: the command did not start" >&2
        return 1
    }
}

tmux_program_pid() {
    local runner d s
    runner="$(cat "$_tmux_dir/run/runner.pid")"
    for d in /proc/[0-9]*; do
        s="$(cat "$d/stat" 2>/dev/null)" || continue
        s="${s##*) }"  # the fields after the command name: state, parent pid, ...
        set -- $s
        [ "${2:-}" = "$runner" ] && echo "${d#/proc/}"
    done
    return 0
}

tmux_exited() { [ -s "$_tmux_dir/run/stty.after" ]; }

tmux_wait_exit() {
    _tmux_poll "${1:-15}" tmux_exited || return 1
    cat "$_tmux_dir/run/status"
}

_tmux_display_is() { [ "$(tmux_display "$1")" = "$2" ]; }

# Checks that the terminal was given back after the command ended: the
# alternate screen is off, the cursor shown and the terminal modes are those
# before the run. Prints the first fault found and returns 1. (tmux may
# still be taking in the program's last output when the command has ended,
# so the pane is given up to 5 seconds to show the state.)
tmux_restored() {
    _tmux_poll 5 _tmux_display_is '#{alternate_on}' 0 || { echo "alternate screen left on"; return 1; }
    _tmux_poll 5 _tmux_display_is '#{cursor_flag}' 1 || { echo "cursor left hidden"; return 1; }
    cmp -s "$_tmux_dir/run/stty.before" "$_tmux_dir/run/stty.after" ||
        { echo "terminal modes not restored"; return 1; }
}

# For a program waiting for a key at its end: checks it is still waiting,
# sends KEY, and checks that it then ends with exit status 0 and gives the
# terminal back. Prints the first fault found and returns 1.
tmux_end_with_key() {
    local rc why
    sleep 0.5
    tmux_exited && { echo "the program ended without waiting for a key"; return 1; }
    tmux_keys "$1"
    rc="$(tmux_wait_exit)" || { echo "no end after the key"; return 1; }
    [ "$rc" = "${2:-0}" ] || { echo "exit status $rc"; return 1; }
    why="$(tmux_restored)" || { echo "$why"; return 1; }
}
