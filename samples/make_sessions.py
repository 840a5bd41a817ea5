#!/usr/bin/env python3
"""Writes the two sample session captures, session1.cap and session2.cap.

Each one is the screen text of one game session as a DOS terminal program
logs it (CR LF line ends, code page 437 bytes): the log-in chatter, the
enemy empire list with a "More?" page, the player's empire profile, the
planet reports by current production, the detailed fleet list and the
starbase table, then the log-off. Session 2 is a later turn of the same
game: Mirecastle (22,28) has been lost, Hesper Lode (25,31) colonised, and
the fleets have moved. Its fleet list runs straight into the starbase table.

Every planet lies on a planet cell of galaxy45.cap. The values that each
capture was written to hold are listed, read back from the text, in
harvex/tests/sample_sessions_test.cpp.

Run it from anywhere; it rewrites session1.cap and session2.cap beside itself.
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
AE = "\x91"  # code page 437 small ae ligature, written as the byte 0x91


def at(*fields):
    """A line with each (column, text) placed at its 1-based column."""
    line = ""
    for col, text in fields:
        assert len(line) < col, (line, col, text)
        line = line.ljust(col - 1) + text
    return line


RULE = "-" * 79


def empire_list(empires, more_after):
    out = [
        "General Command (?=help): L",
        "",
        "                      Empires of the Esterian Galaxy",
        "",
        at((1, "Empire Name"), (25, "ID"), (33, "Planets"), (50, "Production"), (73, "Status")),
        RULE,
    ]
    for i, (name, planets, production, status) in enumerate(empires, 1):
        out.append(at((1, name), (25, "%2d" % i), (37, "%3d" % planets),
                      (54, "%6d" % production), (73, status)))
        if i == more_after:
            out.append("More? (Y/n) Y")
    out += [RULE, ""]
    return out


def profile(p):
    def pair(label1, v1, col1, label2, v2):
        return at((1, label1), (24, ":"), (26, v1), (45, label2), (69, ":"), (71, v2))

    def ships(label, active, stardock, width=6):
        return at((1, label), (18, ":"), (20, "%*d" % (width, active)),
                  (40, "In Stardock"), (58, ":"), (60, "%*d" % (width, stardock)))

    return [
        "General Command (?=help): E",
        "",
        "      Empire Name: " + p["name"],
        RULE,
        pair("Number of Planets", "%3d" % p["planets"], 26, "Planet Rank", "%2s" % p["planet_rank"]),
        pair("Present Production", "%6d" % p["present"], 26, "Production Rank", "%2s" % p["production_rank"]),
        pair("Potential Production", "%6d" % p["potential"], 26, "Tax Rate", "%3s" % p["tax"]),
        pair("Total Available Points", "%6d" % p["points"], 26, "Maximum Fleets", "%6d" % p["max_fleets"]),
        pair("Efficiency of Empire", "%6.1f" % p["efficiency"], 26, "Current Fleets", "%6d" % p["fleets"]),
        "",
        at((1, "Ships on Active Duty")),
        ships("Destroyers", *p["DD"]),
        ships("Cruisers", *p["CA"]),
        ships("Battleships", *p["BB"]),
        ships("Scouts", *p["SC"]),
        ships("Transports", *p["TT"]),
        ships("ETACs", *p["ET"]),
        ships("StarBases", *p["SB"], width=3),
        "",
        at((1, "Armies"), (18, ":"), (20, "%6d" % p["armies"])),
        at((1, "Ground Batteries"), (18, ":"), (20, "%6d" % p["batteries"])),
        "",
        " " * 30 + "Autopilot is " + p["autopilot"],
        RULE,
        "",
    ]


EARLIER_LABELS = ("Possible Armies   :", "Possible Batteries:")


def planet_report(p, labels=EARLIER_LABELS):
    out = [
        at((1, "Planet Name       :"), (21, p["name"].ljust(20)),
           (42, "Present Production  :"), (64, "%3d" % p["present"])),
        at((1, "Location          :"), (21, "(%2d,%2d)" % p["xy"]),
           (42, "Potential Production:"), (64, "%3d" % p["potential"])),
        at((1, labels[0]), (21, "%5d" % p["possible_armies"]),
           (42, "Armies per Turn     :"), (64, "%3d" % p["per_turn"])),
        at((1, labels[1]), (21, "%3d" % p["possible_batteries"]),
           (42, "Available Points    :"), (64, "%3d" % p["points"])),
    ]
    armies, batteries = p["forces"]
    if armies:
        out.append("Surface Forces:  %3d armies" % armies)
        out.append(" " * 17 + "%3d ground batteries" % batteries)
    elif batteries:
        out.append("Surface Forces:  %3d ground batteries" % batteries)
    else:
        out.append("Surface Forces:  none")
    out.append("Efficiency:      %5.1f%%" % p["efficiency"])
    out.append("Status: " + p["status"])
    out.append("")
    return out


def planet_list(planets, prompt_after, labels=EARLIER_LABELS):
    out = [
        "General Command (?=help): P",
        "",
        "Listing planets by current production:",
        "",
    ]
    for i, p in enumerate(planets, 1):
        out += planet_report(p, labels)
        if i == prompt_after:
            out += ["(Press Return)", ""]
    return out


ORDINAL = {1: "1st", 2: "2nd", 3: "3rd"}


def fleet_report(f):
    number = ORDINAL.get(f["number"], "%dth" % f["number"])
    contents = " ".join("%s=%d" % (code, n) for code, n in f["contents"])
    if f["target"] is None:
        orders = "   %s;" % f["orders"]
    else:
        orders = "   %s; Target (%2d,%2d); Time: %s" % ((f["orders"],) + f["target"] + (f["time"],))
    return [
        "%s Fleet; Location (%2d,%2d), Speed: %d, Maximum Speed: %d, ROE: %d"
        % ((number,) + f["xy"] + (f["speed"], f["max_speed"], f["roe"])),
        "    Contents: " + contents,
        orders,
        "",
    ]


def fleet_list(fleets):
    out = [
        "General Command (?=help): F",
        "List fleets (brief or detailed)? D",
        "",
        "                         Fleet Report (detailed)",
        "",
    ]
    for f in fleets:
        out += fleet_report(f)
    return out


def starbase_header():
    return at((1, "ID   Escort/Guard"), (22, "Location"), (33, "Destination"), (52, "Mission"))


def starbase_line(b):
    return at((1, "%-4d" % b["number"]), (6, b["escort"].ljust(15)),
              (22, "(%2d,%2d)" % b["xy"]), (33, "(%2d,%2d)" % b["dest"]), (52, b["mission"]))


LOGIN = [
    "",
    "ESTERIAN CONQUEST  -  Game 7",
    "",
    "Enter your name: ARDEN VOSS",
    "Password: ********",
    "",
    "Welcome back, Commander Voss.",
    "It is now the year %d.",
    "You have 1 new message.",
    "",
]

LOGOFF = [
    "General Command (?=help): Q",
    "Leave the game? Y",
    "",
    "Your orders are saved. Good hunting, Commander.",
    "",
    "NO CARRIER",
]

EMPIRES_1 = [
    ("Selvane Concord", 9, 512, "ENEMY"),
    ("Drossmark Hegemony", 7, 398, "Neutral"),
    ("Ylliric League", 5, 260, "ENEMY"),
    ("Korvath Dominion", 6, 439, "  *"),
    ("Cindral Pact", 4, 201, "Neutral"),
    ("Othrym Reach", 0, 0, "Dead"),
    ("Barrowgate Union", 8, 455, "ENEMY"),
    ("Quessa Ascendancy", 3, 150, "Neutral"),
    ("Vantor Free Worlds", 2, 77, "Neutral"),
    ("Helmgard Combine", 6, 310, "ENEMY"),
    ("Azhur Collective", 5, 248, "Neutral"),
]

EMPIRES_2 = [
    ("Selvane Concord", 10, 560, "ENEMY"),
    ("Drossmark Hegemony", 7, 402, "Neutral"),
    ("Ylliric League", 6, 281, "ENEMY"),
    ("Korvath Dominion", 6, 290, "  *"),
    ("Cindral Pact", 4, 199, "ENEMY"),
    ("Othrym Reach", 0, 0, "Dead"),
    ("Barrowgate Union", 9, 497, "ENEMY"),
    ("Quessa Ascendancy", 3, 151, "Neutral"),
    ("Vantor Free Worlds", 1, 40, "Neutral"),
    ("Helmgard Combine", 6, 322, "ENEMY"),
    ("Azhur Collective", 5, 250, "Neutral"),
]


def planet(name, xy, present, potential, possible_armies, per_turn,
           possible_batteries, points, forces, efficiency, status):
    return dict(name=name, xy=xy, present=present, potential=potential,
                possible_armies=possible_armies, per_turn=per_turn,
                possible_batteries=possible_batteries, points=points,
                forces=forces, efficiency=efficiency, status=status)


PLANETS_1 = [
    planet("Mirecastle", (22, 28), 200, 210, 105, 21, 52, 60, (40, 20), 95.5,
           "Border world - under threat"),
    planet("Vexhollow Prime", (20, 27), 120, 150, 60, 12, 30, 45, (25, 12), 87.5,
           "Homeworld, well defended"),
    planet("K" + AE + "thra", (18, 24), 64, 90, 40, 8, 20, 18, (0, 6), 100.0,
           "Developing"),
    planet("Ossuary Reach", (21, 25), 38, 110, 55, 11, 25, 9, (10, 4), 62.3,
           "Colony established 3010"),
    planet("Tarrow's Drift", (23, 28), 12, 40, 20, 4, 10, 3, (0, 0), 45.0,
           "New colony"),
    planet("Quillon Minor", (18, 30), 5, 75, 38, 7, 19, 2, (2, 0), 12.0,
           "Recently colonized"),
]

PLANETS_2 = [
    planet("Vexhollow Prime", (20, 27), 130, 150, 60, 12, 30, 51, (30, 15), 90.1,
           "Homeworld, well defended"),
    planet("K" + AE + "thra", (18, 24), 70, 90, 40, 8, 20, 22, (5, 6), 100.0,
           "Developing"),
    planet("Ossuary Reach", (21, 25), 52, 110, 55, 11, 25, 14, (12, 6), 70.4,
           "Fortifying - starbase in orbit"),
    planet("Tarrow's Drift", (23, 28), 20, 40, 20, 4, 10, 5, (0, 2), 50.0,
           "Under blockade"),
    planet("Quillon Minor", (18, 30), 15, 75, 38, 7, 19, 4, (3, 1), 20.5,
           "Growing"),
    planet("Hesper Lode", (25, 31), 3, 60, 30, 6, 15, 1, (1, 0), 5.0,
           "Recently colonized"),
]


def fleet(number, xy, speed, max_speed, roe, contents, orders, target=None, time=None):
    return dict(number=number, xy=xy, speed=speed, max_speed=max_speed, roe=roe,
                contents=contents, orders=orders, target=target, time=time)


FLEETS_1 = [
    fleet(1, (20, 27), 0, 6, 5, [("BB", 2), ("CA", 3), ("DD", 4)],
          "Guard home system", (20, 27), "None"),
    fleet(2, (23, 26), 3, 6, 7, [("DD", 2), ("SC", 1), ("TT", 4), ("AR", 20)],
          "Reinforce world", (22, 28), "1 year"),
    fleet(3, (18, 24), 0, 4, 0, [("TT", 1), ("ET", 2)], "No standing orders"),
    fleet(4, (24, 25), 5, 5, 9, [("SC", 1)], "Scout sector", (27, 27), "3 years"),
]

FLEETS_2 = [
    fleet(1, (20, 27), 0, 6, 6, [("BB", 2), ("CA", 3), ("DD", 4)],
          "Guard home system", (20, 27), "None"),
    fleet(2, (21, 25), 0, 6, 7, [("DD", 1), ("TT", 4), ("AR", 20)],
          "Guard world", (21, 25), "None"),
    fleet(3, (25, 31), 0, 4, 0, [("TT", 1), ("ET", 1)], "No standing orders"),
    fleet(4, (27, 27), 0, 5, 9, [("SC", 1)], "Scout sector", (27, 27), "None"),
    fleet(5, (20, 27), 4, 6, 10, [("CA", 2), ("DD", 3)],
          "Attack world", (22, 28), "2 years"),
]

STARBASES_1 = [
    dict(number=1, escort="1st Fleet", xy=(20, 27), dest=(20, 27), mission="Guard home system"),
    dict(number=2, escort="None", xy=(18, 24), dest=(21, 25), mission="Relocating"),
]

STARBASES_2 = [
    dict(number=1, escort="1st Fleet", xy=(20, 27), dest=(20, 27), mission="Guard home system"),
    dict(number=2, escort="2nd Fleet", xy=(21, 25), dest=(21, 25), mission="Orbital defense"),
]

PROFILE_1 = dict(name="Korvath Dominion", planets=6, planet_rank=4, present=439,
                 production_rank=3, potential=675, tax=35, points=137, max_fleets=12,
                 efficiency=67.1, fleets=4, DD=(6, 2), CA=(3, 0), BB=(2, 1), SC=(2, 0),
                 TT=(5, 3), ET=(2, 0), SB=(2, 0), armies=77, batteries=42, autopilot="OFF")

PROFILE_2 = dict(name="Korvath Dominion", planets=6, planet_rank=5, present=290,
                 production_rank=5, potential=525, tax=40, points=97, max_fleets=12,
                 efficiency=64.7, fleets=5, DD=(8, 0), CA=(5, 0), BB=(2, 0), SC=(1, 1),
                 TT=(5, 0), ET=(1, 0), SB=(2, 0), armies=51, batteries=30, autopilot="ON")


def session1():
    out = list(LOGIN)
    out[7] = out[7] % 3012
    out += empire_list(EMPIRES_1, more_after=8)
    out += profile(PROFILE_1)
    out += planet_list(PLANETS_1, prompt_after=3)
    out += fleet_list(FLEETS_1)
    out += ["(Press Return)", ""]
    out += ["General Command (?=help): S", "", starbase_header()]
    out += [starbase_line(b) for b in STARBASES_1]
    out += [""]
    out += LOGOFF
    return out


def session2():
    out = list(LOGIN)
    out[7] = out[7] % 3013
    out[8] = "You have 3 new messages."
    out += ["", "*** Mirecastle has fallen to the Selvane Concord! ***", ""]
    out += empire_list(EMPIRES_2, more_after=8)
    out += profile(PROFILE_2)
    out += planet_list(PLANETS_2, prompt_after=4)
    out += fleet_list(FLEETS_2)
    out += ["                     Starbases", "", starbase_header()]
    out += [starbase_line(STARBASES_2[0]), "", "(Press Return)", starbase_line(STARBASES_2[1])]
    out += [""]
    out += LOGOFF
    return out


def write(name, lines):
    for line in lines:
        assert len(line) <= 80, line
    data = "".join(line + "\r\n" for line in lines).encode("latin-1")
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)


if __name__ == "__main__":
    write("session1.cap", session1())
    write("session2.cap", session2())
