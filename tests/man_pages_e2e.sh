#!/usr/bin/env bash
# The manual pages as built: groff in its strictest warning mode (-ww) has
# nothing to say about any of them, `man -l` shows each with its sections,
# and every option of the program's --help is described in its page.
# Arguments: MAN_BUILD_DIR LATTOR HARVEX QUINDAR
set -uo pipefail
source "$(dirname "$0")/lib/work_dir.sh"
pages="$1"
declare -A bin=([lattor]="$2" [harvex]="$3" [quindar]="$4")

for name in lattor harvex quindar; do
    page="$pages/$name.1"
    [ -s "$page" ] || fail "no page $page"
    warnings="$(groff -man -Tutf8 -ww -z "$page" 2>&1)"
    [ -z "$warnings" ] || fail "$name.1: groff warns: $warnings"
    grep -q '@[A-Z_]*@' "$page" && fail "$name.1: a placeholder was not filled in"

    shown="$(MANWIDTH=80 MAN_KEEP_FORMATTING=0 man -l "$page.gz" 2>&1 </dev/null | col -b)" \
        || fail "$name.1.gz: man -l failed: $shown"
    for section in NAME SYNOPSIS DESCRIPTION OPTIONS FILES 'EXIT STATUS' EXAMPLES; do
        grep -qx "$section" <<<"$shown" || fail "$name.1: no section $section"
    done
    for option in $("${bin[$name]}" --help | grep -o -- '--[a-z]*' | sort -u); do
        grep -q -- "^ *$option" <<<"$shown" || fail "$name.1: option $option is not described"
    done
    echo "ok: $name.1"
done
