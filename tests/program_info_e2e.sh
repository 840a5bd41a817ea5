#!/usr/bin/env bash
# --help and --version of the three programs through the real binaries:
# usage on standard output and exit code 0, "<name> <version>" and exit code
# 0, no file touched, no key waited for; an argument that only looks like
# them is an unknown option (the usage on standard error, exit code 2).
# Arguments: VERSION LATTOR HARVEX QUINDAR
set -uo pipefail
source "$(dirname "$0")/lib/work_dir.sh"
version="$1"
declare -A bin=([lattor]="$(realpath "$2")" [harvex]="$(realpath "$3")" [quindar]="$(realpath "$4")")
cd "$work"

# Runs a program in an empty folder without a display; sets rc, out, err.
run() {
    local name="$1"
    shift
    rm -rf run && mkdir run
    (cd run && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER \
        timeout 20 "${bin[$name]}" "$@" </dev/null >../out 2>../err)
    rc=$?
    out="$(cat out)"
    err="$(cat err)"
}

for name in lattor harvex quindar; do
    run "$name" --help
    [ "$rc" -eq 0 ] || fail "$name --help: exit code $rc"
    [ -z "$err" ] || fail "$name --help wrote to standard error: $err"
    [[ "$(head -n 1 out)" == "Usage: $name"* ]] \
        || fail "$name --help does not start with the usage: $(head -n 2 out)"
    grep -q '^Exit status: ' out || fail "$name --help names no exit codes"
    [ -z "$(ls -A run)" ] || fail "$name --help created $(ls -A run)"

    run "$name" --version
    [ "$rc" -eq 0 ] || fail "$name --version: exit code $rc"
    [ "$out" = "$name $version" ] || fail "$name --version printed '$out'"
    [ -z "$err" ] && [ -z "$(ls -A run)" ] || fail "$name --version: '$err', files: $(ls -A run)"
    echo "ok: $name --help, --version"
done

# name | argument | exit code | a line the old behaviour prints
lookalikes=(
    "lattor|--helpx|2|lattor: unknown option '--helpx'"
    "lattor|-version|2|lattor: unknown option '-version'"
    "harvex|--HELP|2|harvex: unknown option '--HELP'"
    "harvex|--version.cap|2|harvex: unknown option '--version.cap'"
)
for case in "${lookalikes[@]}"; do
    IFS='|' read -r name arg code line <<<"$case"
    run "$name" "$arg"
    [ "$rc" -eq "$code" ] || fail "$name $arg: exit code $rc, expected $code ($out)"
    grep -qF -- "$line" out err || fail "$name $arg: no '$line' in: $out $err"
    if [ "$code" -eq 2 ]; then
        grep -q "^Usage: $name" err || fail "$name $arg: no usage on standard error"
        [ -z "$(ls -A run)" ] || fail "$name $arg created $(ls -A run)"
    fi
    echo "ok: $name $arg"
done

# The viewer takes no unknown option: the message and the usage on standard
# error, exit code 2, nothing on standard output, no file made.
run quindar -help
[ "$rc" -eq 2 ] || fail "quindar -help: exit code $rc, expected 2"
[ -z "$out" ] || fail "quindar -help wrote to standard output: $out"
grep -qx "quindar: unknown option -help" err || fail "quindar -help: no message in: $err"
grep -q "^Usage: quindar" err || fail "quindar -help: no usage on standard error"
[ -z "$(ls -A run)" ] || fail "quindar -help created $(ls -A run)"
echo "ok: quindar -help is an unknown option"
