#!/usr/bin/env python3
"""Writes the sample capture of the brief screens of the game's version 1.50.

- session4_v150.cap: a fourth turn after session3_v150.cap. The player asks
  for the brief fleet list from the first fleet (the question answered with
  Enter), pages it once with "More? ... -> Y" and reads it to its closing
  rule line: fleet 1 has the six ships Navi.Dat holds (its counts are kept),
  fleet 2 shows nine ships where four are held (its counts become not
  available, "?" in the viewer), fleet 4 is new, and fleet 3, which the list
  no longer shows, is removed. Then the player reviews fleet 4 (its whole
  make-up: the counts the brief list could not give) and starbase 2 (now
  escorted by fleet 4).

CR LF line ends. Names and figures are our own. Run it from anywhere; it
rewrites the file beside itself.
"""
import os

from make_sessions import RULE, write

BRIEF_HEADER = "ID  Spd ETA Army Ship ROE  Location     Mission"
MORE = "More? [Y]es, <N>o, <NS> (non-stop) -> "


def brief_row(number, speed, eta, armies, ships, roe, place, mission):
    return (f"{number:<4} {speed:>1}   {eta:>1}  {armies:>3}  {ships:>3}   {roe:<2} "
            f"{place:<13} {mission}")


def session4():
    return [
        "General Command (?=help): F",
        "",
        "List fleets (brief or detailed)? B",
        "Start with which Fleet ID Number [Enter=1] --> ",
        "",
        " (brief)",
        BRIEF_HEADER,
        RULE,
        brief_row(1, 0, 0, 0, 6, 6, "Planet(30,22)", "Guard/blockade world in System (30,22)"),
        brief_row(2, 3, 2, 10, 9, 5, "Sector(27,23)", "Bombard world in System (26,24)"),
        MORE + "Y",
        brief_row(4, 4, 1, 0, 12, 10, "System(33,25)", "Patrol Sector (34,26)"),
        RULE,
        "",
        "Fleet Menu (?=help): R",
        "Review which fleet? 4",
        "",
        "Fleet ID:      4th Fleet",
        "Maximum Speed: 6",
        "Composition:   2 Battleships",
        "               7 Cruisers",
        "               3 Troop Transports carrying 3 Armies",
        "Location:      Solar System at (33,25)",
        "Mission:       Patrol Sector (34,26)",
        "ETA:           Year 3054 A.D.  (1 year from now)",
        "ROE:           <10> Engage any hostile fleet.",
        RULE,
        "",
        "Starbase Menu (?=help): R",
        "Review which starbase? 2",
        "",
        "Starbase ID: Starbase 2",
        "Location:    World in Solar System (33,25)",
        "Destination: World in Solar System (33,25)",
        "Operation:   Protect & Enhance",
        "ETA:         Starbase 2 has already arrived and is in operation.",
        "Escort:      The 4th Fleet",
        RULE,
        "",
        "General Command (?=help): Q",
    ]


if __name__ == "__main__":
    write("session4_v150.cap", session4())
