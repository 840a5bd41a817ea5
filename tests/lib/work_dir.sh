# Sourced by the shell tests: $work, a fresh temporary folder removed when
# the script ends, and `fail MESSAGE`, which reports the failure and ends the
# script with exit code 1.
source "$(dirname "${BASH_SOURCE[0]}")/exit_trap.sh"
work="$(mktemp -d)"
chain_exit_trap "rm -rf '$work'"
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
