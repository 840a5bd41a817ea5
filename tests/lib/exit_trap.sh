# Sourced by the test helpers: adds a command to the script's EXIT trap.
#   chain_exit_trap COMMAND
# COMMAND runs first, then whatever handler the trap held before, so a
# helper's clean-up never replaces the script's own.
chain_exit_trap() {
    local command="$1" previous=""
    # `trap -p EXIT` prints: trap -- 'COMMANDS' EXIT
    eval "set -- $(trap -p EXIT)"
    [ $# -ge 3 ] && previous="$3"
    trap "$command; $previous" EXIT
}
