#!/usr/bin/env bash
# Harvex in an 80 x 25 colour terminal under tmux: the title screen, the
# windows, the summary "Info" window and its key wait, and the terminal given
# back as it was. Then a capture error in the terminal: its key wait and the
# same restore.
# Usage: windowed_e2e.sh HARVEX_BINARY
set -euo pipefail
source "$(dirname "$0")/../../tests/lib/tmux.sh"
source "$(dirname "$0")/e2e_lib.sh"

pane() { tmux_pane; }
die() {
    fail "$*"
    echo "--- pane ---" >&2
    pane >&2 || true
    exit 1
}

RULE="$(printf '%060d' 0 | tr 0 -)"
new_case "windowed run"
{
    printf '%s\n' "Empire Name              ID     Planets     Production     Status" "$RULE" \
        "$(pad "Zed League" 24)ZL" "$RULE" "      Empire Name: Zed League" "" "$RULE" \
        "Listing planets by current production:"
    planet_report_lines "Home" 10 10 55 60
    planet_report_lines "New World" 40 41 5 9
} >lines.txt
mapfile -t lines <lines.txt
capture session.cap "${lines[@]}"
capture bad.cap "Empire Name              ID     Planets" "no rule here"
planet_record 3 3 1 0 "Old Colony" "Prod" >Planets.dat

tmux_start 80 25 "$PWD" || die "pane is not 80 x 25"

tmux_run BEFORE-RUN "'$HARVEX' session.cap"
tmux_wait_text "Bases Found" || die "no summary window"
sleep 0.3
screen="$(pane)"
grep -q "Harvex v.1.00 Harvex v.1.00 Harvex v.1.00" <<<"$screen" || die "no banner background"
[ "$(sed -n 1p <<<"$screen" | grep -c "Harvex v.1.00 - the Esterian Conquest companion")" = 1 ] || die "no maker status line on row 1"
sed -n 25p <<<"$screen" | grep -q "Capture file converter for Quindar" || die "no status line on row 25"
# The summary window: its title in the top frame row 20, the figures inside.
sed -n 20p <<<"$screen" | grep -q "Info" || die "no Info title on row 20"
sed -n 21p <<<"$screen" | grep -q "^.\{20\}Planets Found : 2 \{7\}Updated : 2" || die "planet figures"
sed -n 22p <<<"$screen" | grep -q "^.\{20\}Fleets Found  : 0 \{7\}Updated : 0" || die "fleet figures"
sed -n 23p <<<"$screen" | grep -q "^.\{20\}Bases Found   : 0 \{7\}Updated : 0" || die "base figures"
# The main window keeps the run's lines, starting at screen column 21.
grep -q "^.\{20\}Searching enemy Empires data" <<<"$screen" || die "main window text"
grep -q "^.\{20\}Searching planets data" <<<"$screen" || die "main window text"
# The planets window, still open under the summary, is covered by it.
# "Press Any Key" went into the planets window, now under the summary.
why="$(tmux_end_with_key x)" || die "$why"
sleep 0.3
after="$(pane)"
grep -q "Harvex v.1.00 Harvex v.1.00" <<<"$after" && die "banner still on the screen"
grep -q "BEFORE-RUN" <<<"$after" || die "the screen before the run is not back"
expect_planets_file="$(planet_coords Planets.dat | tr '\n' ' ')"
[ "$expect_planets_file" = "3,3 10,10 40,41 " ] || die "Planets.dat holds $expect_planets_file"

CASE="windowed capture error"
tmux_run BEFORE-ERROR "'$HARVEX' bad.cap"
tmux_wait_text "Error encountered in capture file." || die "no error line"
sleep 0.5
grep -q "^.\{20\}Error encountered in capture file." <<<"$(pane)" || die "error line not in the main window"
why="$(tmux_end_with_key x 1)" || die "$why"
sleep 0.3
grep -q "BEFORE-ERROR" <<<"$(pane)" || die "the screen before the run is not back"
[ "$(planet_coords Planets.dat | tr '\n' ' ')" = "3,3 10,10 40,41 " ] || die "database changed"

finish
