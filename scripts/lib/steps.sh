# Quiet steps for the set-up scripts: each step prints one line, its label
# and then "ok" or "FAILED"; everything the step's commands print goes to
# the log file $STEPS_LOG, and is shown only when the step fails.
# Source it, set STEPS_LOG, then call: step LABEL COMMAND [ARG...]
# A long build is run with progress_step LABEL COMMAND [ARG...] instead.

# The number of lines of a failed step's output shown on the terminal.
STEPS_SHOWN_LINES=150

step() {
    local label="$1"
    shift
    local output rc start=$SECONDS
    output="$(mktemp)"
    printf '%s ... ' "$label"
    # Run so that `set -e` of the caller does not end the script before the
    # output is shown.
    "$@" >"$output" 2>&1 </dev/null && rc=0 || rc=$?
    finish_step "$label" "$rc" "$output" "$start"
}

# The same for a build, whose progress is shown while it runs: the build
# tool's percentage ("[ 45%]", make) or count of steps ("[12/340]", ninja),
# read from its output. On a terminal it is updated in place on the step's
# line; otherwise (a log, a pipe) a plain line "LABEL: N%" stands for each
# tenth reached (LABEL without what stands in parentheses).
progress_step() {
    local label="$1"
    shift
    local output rc_file rc start=$SECONDS
    output="$(mktemp)"
    rc_file="$(mktemp)"
    local on_terminal=""
    [ -t 1 ] && on_terminal=1
    if [ -n "$on_terminal" ]; then
        printf '%s ... ' "$label"
    else
        printf '%s ...\n' "$label"
    fi
    { "$@" </dev/null 2>&1 && echo 0 >"$rc_file" || echo $? >"$rc_file"; } |
        show_progress "$label" "$output" "$on_terminal"
    rc="$(cat "$rc_file")"
    rm -f "$rc_file"
    if [ -n "$on_terminal" ]; then
        printf '\r\033[K%s ... ' "$label"
    else
        printf '%s ... ' "$label"
    fi
    finish_step "$label" "$rc" "$output" "$start"
}

# Reads the build's output lines into OUTPUT and shows its progress.
show_progress() {
    local label="$1" output="$2" on_terminal="$3"
    local line shown="" last_shown="" percent tenth last_tenth=0
    while IFS= read -r line; do
        printf '%s\n' "$line" >>"$output"
        if [[ "$line" =~ ^\[\ *([0-9]+)%\] ]]; then
            percent="${BASH_REMATCH[1]}"
            shown="$percent%"
        elif [[ "$line" =~ ^\[([0-9]+)/([0-9]+)\] ]] && [ "${BASH_REMATCH[2]}" -gt 0 ]; then
            percent=$((100 * BASH_REMATCH[1] / BASH_REMATCH[2]))
            shown="${BASH_REMATCH[1]}/${BASH_REMATCH[2]} steps"
        else
            continue
        fi
        if [ -n "$on_terminal" ]; then
            [ "$shown" = "$last_shown" ] || printf '\r\033[K%s ... %s' "$label" "$shown"
            last_shown="$shown"
        else
            tenth=$((percent / 10))
            if [ "$tenth" -gt "$last_tenth" ]; then
                last_tenth="$tenth"
                printf '%s: %s\n' "${label%% (*}" "$shown"
            fi
        fi
    done
}

# Ends a step: "ok" with its time, or "FAILED" with the end of its output,
# and the script ends with the step's exit code.
finish_step() {
    local label="$1" rc="$2" output="$3" start="$4"
    {
        echo "=== $label"
        cat "$output"
    } >>"$STEPS_LOG"
    if [ "$rc" -eq 0 ]; then
        echo "ok ($((SECONDS - start)) s)"
        rm -f "$output"
        return 0
    fi
    echo "FAILED (exit code $rc)"
    {
        echo "--- what it printed (the last $STEPS_SHOWN_LINES lines; all of it is in $STEPS_LOG):"
        tail -n "$STEPS_SHOWN_LINES" "$output"
        echo "---"
    } >&2
    rm -f "$output"
    exit "$rc"
}
