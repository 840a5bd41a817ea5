#!/usr/bin/env python3
"""Writes the sample captures of the game's later version (1.50).

- galaxy45_v150.cap: the galaxy map in the later frame (number lines above
  and below each strip, a separator line between rows, the row label on
  both sides). Its planet cells are listed in galaxy45_v150.positions: the
  planets of the sessions below plus others drawn by a seeded random
  generator, so the files come out the same on every run.
- session1_v150.cap: the detailed empire report: the empire list with last
  year's figures in parentheses and IDs that skip dead empires, the profile
  (ranks such as "1st", a tax rate such as "50.0%"), the planet listing
  with "Maximum Armies"/"Maximum Batteries" lines, the fleet list running
  straight into the later starbase table (closed by a rule line), then a
  single planet report shown while building.
- session3_v150.cap: a third turn with the screens of the planet database:
  the database list of all planets (two pages, rows of other empires'
  planets, one of the player's own, one never scouted, a free one) and the
  planet information screen (a name typed with corrections, DEL bytes),
  one "no information" screen; Harvex learns the other empires' planets.
- session2_v150.cap: a later turn with the short empire report: the
  profile first, the empire list after it, the short planet table under
  "Listing planets by current production:" (all of the player's planets,
  so Dunmarrow, which has fallen, is marked lost), single planet reports
  while building, the fleet list and the starbase table.

CR LF line ends, code page 437 bytes. The values each capture holds are
listed, read back from the text, in harvex/tests/later_sessions_test.cpp.

Run it from anywhere; it rewrites the files beside itself.
"""
import os
import random

from make_sessions import (RULE, at, fleet, fleet_list, planet, planet_list,
                           planet_report, profile, write)

HERE = os.path.dirname(os.path.abspath(__file__))
SEED = 150
STRIP = 18
LATER_LABELS = ("Maximum Armies    :", "Maximum Batteries :")

# ---- the galaxy map ----


def number_line(first, width):
    return "  " + "".join("%4d" % x for x in range(first, first + width)) + "  "


def frame(width, cell):
    return "  -|" + cell * width + "-"


def row_line(y, first, width, cells):
    body = "".join(" *  " if (x, y) in cells else "    " for x in range(first, first + width))
    return "%2d |" % y + body[:-1] + "|" + "%3d" % y


def map_lines(size, cells):
    out = [
        "General Command (?=help): G",
        "",
        "                      GALAXY MAP  (%d x %d)" % (size, size),
        "",
    ]
    first = 1
    while first <= size:
        width = min(STRIP, size - first + 1)
        if first > 1:
            out += ["", "More? [Y]es, <N>o, <NS> (non-stop) -> Y", ""]
        out.append(number_line(first, width))
        out.append(frame(width, "---|"))
        for y in range(size, 0, -1):
            out.append(row_line(y, first, width, cells))
            if y > 1:
                out.append(frame(width, "- -|"))
        out.append(frame(width, "---|"))
        out.append(number_line(first, width))
        first += width
    return out + ["", "General Command (?=help): Q", "", "NO CARRIER"]


# ---- the sessions ----

LOGIN = [
    "",
    "ESTERIAN CONQUEST v1.50  -  Game 12",
    "",
    "Enter your name: MIRA TALLEC",
    "Password: ********",
    "",
    "Welcome back, Commander Tallec.",
    "It is now the year %d.",
    "",
]

LOGOFF = [
    "General Command (?=help): Q",
    "Leave the game? Y",
    "",
    "Orders saved. Fair winds, Commander.",
    "",
    "NO CARRIER",
]


def empire_list(empires, more_after=None):
    """The later list: ID column, current figures and last year's in
    parentheses. `empires` holds (id, name, planets, last, production,
    last production, status)."""
    out = [
        "General Command (?=help): L",
        "",
        at((1, "Empire Name"), (25, "ID"), (32, "Planets Owned"), (50, "Current Production"),
           (73, "Status")),
        RULE,
    ]
    for i, (eid, name, planets, last, production, last_production, status) in enumerate(empires, 1):
        out.append(at((1, name), (25, "%2d" % eid), (33, "%3d" % planets), (38, "(%3d)" % last),
                      (51, "%6d" % production), (59, "(%5d)" % last_production),
                      (73, status.rjust(3) if status == "*" else status)))
        if i == more_after:
            out.append("More? [Y]es, <N>o, <NS> (non-stop) -> Y")
    return out + [RULE, ""]


def short_planet_table(planets):
    out = [
        "Build Menu (?=help): L",
        "",
        "Listing planets by current production:",
        "",
        "Planet's Name         Location  Produx(Current/Max)  Stored Pts   Armies   GBs",
        RULE,
    ]
    for p in planets:
        out.append(at((1, p["name"]), (23, "(%2d,%2d)" % p["xy"]),
                      (30, "%10d of%4d" % (p["present"], p["potential"])),
                      (47, "%13d" % p["points"]), (60, "%11d" % p["forces"][0]),
                      (71, "%8d" % p["forces"][1])))
    return out + [RULE, ""]


def single_report(p, command):
    return ["Build Menu (?=help): R", "Review which planet? " + command, ""] + \
        planet_report(p, LATER_LABELS)


def starbase_table(bases):
    out = [
        at((1, "ID    Escort/Guard"), (24, "Location"), (39, "Destination"), (53, "ETA"),
           (58, "Present Operation")),
        RULE,
    ]
    for b in bases:
        out.append(at((1, "%-5d" % b["number"]), (7, b["escort"]),
                      (24, "System(%d,%d)" % b["xy"]), (39, "System(%d,%d)" % b["dest"]),
                      (54, "%d" % b["eta"]), (58, b["operation"])))
    return out + [RULE, ""]


PLAYER = "Calder Expanse"

EMPIRES_1 = [
    (1, "Hollowmere Compact", 14, 12, 612, 577, "ENEMY"),
    (2, "Serrin Throne", 9, 9, 405, 398, "Neutral"),
    (3, PLAYER, 5, 4, 478, 431, "*"),
    (5, "Ostrava Drift", 7, 6, 350, 322, "ENEMY"),
    (6, "Quellan Marches", 4, 4, 170, 166, "Neutral"),
    (8, "Brisk Harbour", 1, 0, 100, 0, "Neutral"),
]

EMPIRES_2 = [
    (1, "Hollowmere Compact", 16, 14, 655, 612, "ENEMY"),
    (2, "Serrin Throne", 9, 9, 410, 405, "ENEMY"),
    (3, PLAYER, 5, 5, 430, 478, "*"),
    (5, "Ostrava Drift", 8, 7, 371, 350, "ENEMY"),
    (6, "Quellan Marches", 3, 4, 150, 170, "Neutral"),
    (8, "Brisk Harbour", 2, 1, 120, 100, "Neutral"),
]

PROFILE_1 = dict(name=PLAYER, planets=5, planet_rank="3rd", present=478,
                 production_rank="2nd", potential=690, tax="50.0%", points=212, max_fleets=10,
                 efficiency=81.4, fleets=3, DD=(5, 1), CA=(2, 0), BB=(1, 0), SC=(3, 0),
                 TT=(4, 2), ET=(1, 1), SB=(2, 0), armies=140, batteries=66, autopilot="OFF")

PROFILE_2 = dict(PROFILE_1, planet_rank="1st", present=430, production_rank="3rd",
                 tax="45.5%", points=98, efficiency=78.9, armies=122, batteries=70)

# name, (x, y), present, potential, max armies, per turn, max batteries,
# points, (armies, batteries), efficiency, status
PLANETS_1 = [
    planet("Calder Prime", (30, 22), 180, 200, 100, 20, 50, 64, (45, 20), 95.0,
           "Homeworld"),
    planet("Westmoor", (28, 19), 120, 150, 75, 15, 37, 30, (20, 8), 88.2,
           "Industrial center"),
    planet("Ilvane", (33, 25), 96, 120, 60, 12, 30, 12, (10, 0), 76.5,
           "Developing"),
    planet("Dunmarrow", (26, 24), 52, 90, 45, 9, 22, 7, (0, 4), 60.0,
           "Frontier - under threat"),
    planet("Sorrel Gap", (35, 20), 30, 110, 55, 11, 27, 2, (3, 0), 31.7,
           "Recently colonized"),
]

# Shown while building at the end of session 1: Westmoor after new armies.
WESTMOOR_BUILT = dict(PLANETS_1[1], forces=(26, 8), points=12)

PLANETS_2 = [
    planet("Calder Prime", (30, 22), 184, 200, 100, 20, 50, 72, (48, 20), 96.0,
           "Homeworld"),
    planet("Westmoor", (28, 19), 126, 150, 75, 15, 37, 33, (26, 10), 89.0,
           "Industrial center"),
    planet("Ilvane", (33, 25), 99, 120, 60, 12, 30, 15, (12, 2), 78.0,
           "Developing"),
    planet("Sorrel Gap", (35, 20), 38, 110, 55, 11, 27, 4, (3, 1), 40.0,
           "Growing"),
    planet("Tevra", (31, 28), 4, 80, 40, 8, 20, 1, (1, 0), 5.0,
           "Recently colonized"),
]

FLEETS_1 = [
    fleet(1, (30, 22), 0, 6, 6, [("BB", 1), ("CA", 2), ("DD", 3)],
          "Guard home system", (30, 22), "None"),
    fleet(2, (28, 21), 3, 6, 5, [("DD", 2), ("TT", 2), ("AR", 10)],
          "Reinforce world", (26, 24), "1 year"),
    fleet(3, (35, 20), 0, 4, 0, [("ET", 1), ("SC", 1)], "No standing orders"),
]

FLEETS_2 = [
    fleet(1, (30, 22), 0, 6, 6, [("BB", 1), ("CA", 2), ("DD", 3)],
          "Guard home system", (30, 22), "None"),
    fleet(2, (26, 24), 0, 6, 5, [("DD", 2), ("TT", 2)], "Guard world", (26, 24), "None"),
    fleet(3, (31, 28), 0, 4, 0, [("SC", 1)], "No standing orders"),
]

STARBASES_1 = [
    dict(number=1, escort="The 1st Fleet", xy=(30, 22), dest=(30, 22), eta=0,
         operation="Protect & Enhance"),
    dict(number=2, escort="None", xy=(28, 19), dest=(33, 25), eta=2,
         operation="Protect & Enhance"),
]

STARBASES_2 = [
    dict(number=1, escort="The 1st Fleet", xy=(30, 22), dest=(30, 22), eta=0,
         operation="Protect & Enhance"),
    dict(number=2, escort="The 2nd Fleet", xy=(33, 25), dest=(33, 25), eta=0,
         operation="Build Up Defenses"),
]


def session1():
    out = list(LOGIN)
    out[7] = out[7] % 3051
    out += ["General Command (?=help): R", "Detailed empire report.", ""]
    out += empire_list(EMPIRES_1, more_after=4)
    out += profile(PROFILE_1)
    out += planet_list(PLANETS_1, prompt_after=3, labels=LATER_LABELS)
    out += fleet_list(FLEETS_1)
    out += starbase_table(STARBASES_1)
    out += single_report(WESTMOOR_BUILT, "Westmoor")
    out += LOGOFF
    return out


def session2():
    out = list(LOGIN)
    out[7] = out[7] % 3052
    out += ["*** Dunmarrow has fallen to the Hollowmere Compact! ***", ""]
    out += ["General Command (?=help): R", "Short empire report.", ""]
    out += profile(PROFILE_2)
    out += empire_list(EMPIRES_2)
    out += short_planet_table(PLANETS_2)
    for p in PLANETS_2:
        out += single_report(p, p["name"])
    out += fleet_list(FLEETS_2)
    out += ["(Press Return)", ""]
    out += starbase_table(STARBASES_2)
    out += LOGOFF
    return out


# The planet database: (x, y), name, owner ("#n", "NONE"), maximum
# production, year seen, armies, batteries, current production, stored
# points, year scouted ("?" and "Never" where never scouted).
DATABASE_ROWS = [
    ((8, 33), "Serrin Prime", "#2", 120, 3052, 60, 22, 110, 40, 3052),
    ((12, 40), "Hollow Keep", "#1", 150, 3051, 85, 30, 140, 25, 3050),
    ((17, 29), "Not Named Yet", "#8", 60, 3049, "?", "?", "?", "?", "Never"),
    ((19, 12), "Corvin", "#2", 35, 3049, 5, 0, 1, 1, 3049),
    ((22, 15), "Quell", "#6", 90, 3052, 14, 4, 70, 9, 3052),
    ((30, 22), "Calder Prime", "#3", 200, 3053, 48, 20, 184, 72, 3053),
    ((40, 8), "Ostrava Gate", "#5", 110, 3050, 31, 10, 95, 12, 3048),
    ((44, 44), "Drift Rock", "NONE", 9, 3050, 0, "NONE", 0, 0, 3050),
]


def database_row(row):
    (x, y), name, owner, max_prod, seen, armies, gbs, curr, stored, scout = row
    return "%2d,%2d  %-22s %-5s %4s  %4s  %4s %4s  %4s  %6s    %s" % (
        x, y, name, owner, max_prod, seen, armies, gbs, curr, stored, scout)


def database_list(rows, page):
    headers = [
        "Coord                               Max  Year              Curr  Stored  Year",
        "(X,Y)  Planet Name           Owner  Prod Seen    ARs  GBs  Prod  Points  Scout",
    ]
    out = [
        "Database Command (?=help): L",
        "",
        "Database List of ALL Planets sorted by Location.",
        "",
        "The following list shows what your database knows about planets.",
        "Owner and Maximum Produx are as of the Year Seen.",
        "ARs, GBs, Current Produx, and Stored Points are as of the Year Scouted.",
        "",
    ] + headers
    for i, row in enumerate(rows, 1):
        out.append(database_row(row))
        if i % page == 0 and i < len(rows):
            out += ["More? [Y]es, <N>o, <NS> (non-stop) -> Y", ""] + headers
    return out + [""]


def half(left, right=""):
    return left.ljust(40) + right if right else left


def info_screen(xy, status, planet, scout):
    """`planet`: (posted year, name as typed, owner, owned for, previous
    owner) or None; `scout`: (posted year, maximum, current, stored,
    armies, batteries) or None."""
    out = ["Database Command (?=help): I", "Information Database on a Planet:",
           "Enter X coordinate: %d" % xy[0], "Enter Y coordinate: %d" % xy[1], ""]
    if planet is None and scout is None:
        return out + ["                   -> NO INFORMATION ON THIS PLANET <-", ""]
    this_year = 3053
    def heading(what, posted, never):
        if posted is None:
            return "%s (%s)" % (what, never)
        return "%s (posted %d: %d yrs ago)" % (what, posted, this_year - posted)
    seen, name, owner, owned_for, previous = planet
    s_year, maximum, current, stored, armies, gbs = scout
    out += [
        "                       -> LAST REPORTED STATUS: %s <-" % status,
        RULE,
        "",
        half(heading("PLANET INFO", seen, "NEVER SEEN"), heading("SCOUT INFO", s_year, "NEVER SCOUTED")),
        "--------------------------------------   ------------------------------------",
        # The typed name's correction bytes count as no column on the screen.
        name.ljust(40 + 2 * name.count("\x7f")) + "Maximum Production            : %s" % maximum,
        half("Location  : (%d,%d)" % xy, "Current Production (year %s): %s" % (s_year, current)),
        half("Owner     : %s" % owner, "Production Points Stored      : %s" % stored),
        "Owned for : %s" % owned_for,
        half("Prev Owner: %s" % previous, "Armies           : %s" % armies),
        half("", "Ground Batteries : %s" % gbs),
        RULE,
        "",
    ]
    return out


def session3():
    out = list(LOGIN)
    out[7] = out[7] % 3053
    out += ["General Command (?=help): R", "Short empire report.", ""]
    out += profile(dict(PROFILE_2, planet_rank="2nd"))
    out += empire_list(EMPIRES_2)
    out += ["General Command (?=help): D", "Entering the planet database.", ""]
    out += database_list(DATABASE_ROWS, page=5)
    out += info_screen((19, 12), "ENEMY",
                       (3050, "Name      : Corvxx\x7f\x7fin", "Serrin Throne (#2)", "3 Years",
                        "Quellan Marches (#6)"),
                       (3050, 35, 2, 1, 6, "NONE"))
    out += info_screen((24, 36), "NONE", None, None)
    out += LOGOFF
    return out


def session_cells():
    return {p["xy"] for p in PLANETS_1 + PLANETS_2} | {row[0] for row in DATABASE_ROWS} | {(24, 36)}


def galaxy_cells(size):
    rng = random.Random(SEED)
    cells = set(session_cells())
    while len(cells) < 120:
        cells.add((rng.randint(1, size), rng.randint(1, size)))
    # Every strip's top and bottom row holds a planet, so a number line
    # taken for a row would show.
    for first in (1, 19, 37):
        cells.add((first + 4, size))
        cells.add((first + 2, 1))
    return cells


def write_positions(name, size, cells):
    lines = ["# Planet cells of %s (X Y, row 1 at the bottom), %d planets."
             % (name.replace(".positions", ".cap"), len(cells))]
    lines += ["%d %d" % c for c in sorted(cells)]
    with open(os.path.join(HERE, name), "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    cells = galaxy_cells(45)
    write_positions("galaxy45_v150.positions", 45, cells)
    write("galaxy45_v150.cap", map_lines(45, cells))
    write("session1_v150.cap", session1())
    write("session2_v150.cap", session2())
    write("session3_v150.cap", session3())
