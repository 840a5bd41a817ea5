# Quiet steps for the set-up scripts: each step prints one line, its label
# and then "ok" or "FAILED"; everything the step's commands print goes to
# the log file $STEPS_LOG, and is shown only when the step fails.
# Source it, set STEPS_LOG, then call: step LABEL COMMAND [ARG...]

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
