#!/usr/bin/env python3
"""Writes the sample captures of the reports of the past year.

- reports.cap: the start of a session of the year after session1.cap
  (3013): the log-in chatter, then the reports the game shows, each from
  " -> From ..." to " -> <end of transmission>", their text wrapped at the
  game's line width (so names and sentences run across lines). It holds a
  report of every kind that tells who holds a planet (a scout's data, an
  update on a world, worlds seen owned and unowned, a planet of the player
  conquered, one the player invaded, a new colony, a bombing run, a failed
  invasion), reports that tell nothing about a planet (an arrival), a report
  about a cell without a planet, a name typed with a correction (DEL), and
  the reports of enemy fleets: sensor contacts (one identified later on the
  same stardate and place, one not), fleets identified by a fleet and by a
  starbase, the three forms of battle, and attacks on the player's planets,
  with their ship lists.
- reports_colour.cap: the same screens as a terminal program logs them
  in colour: ANSI colour codes (SGR) around parts of the lines.

Every planet named lies on a planet cell of galaxy45.cap; the player is
Korvath Dominion (Empire #4) of session1.cap. The values the captures hold
are checked, read back, in harvex/tests/year_reports_test.cpp.

CR LF line ends, code page 437 bytes. Run it from anywhere; it rewrites the
files beside itself.
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
WIDTH = 72  # the text of a report line, after " -> "
DEL = "\x7f"
ESC = "\x1b"


def wrap(text):
    """The report's text as the game wraps it: words, at most WIDTH a line."""
    indent = text[:len(text) - len(text.lstrip(" "))]
    lines, line = [], ""
    for word in text.lstrip(" ").split(" "):
        if line and len(line) + 1 + len(word) > WIDTH:
            lines.append(line)
            line = word
        else:
            line = word if not line else line + " " + word
    if line:
        lines.append(line)
    return [indent + line for line in lines]


def report(source, place, stardate, paragraphs):
    """One report: its header, its text (paragraphs wrapped apart), its end."""
    header = " -> From %s %s" % (source, place)
    out = [header.ljust(59) + " Stardate: " + stardate]
    for paragraph in paragraphs:
        out += [" -> " + line for line in wrap(paragraph)]
    out.append(" -> <end of transmission>")
    return out + [""]


def fleet_place(fleet, x, y):
    return ("your %s," % fleet, "located in System(%d,%d)" % (x, y))


REPORTS = [
    # A scout's data: the empire's name wraps between its two words.
    report(*fleet_place("6th Fleet", 26, 24), "14/3013", [
        "Scouting mission report: We are in extended orbit around planet "
        "\"Caldera Vex\" and have compiled the following data:",
        "  Owned by: \"Selvane Concord\", (Empire #1)",
        "  Potential production: 100 points",
        "  Estimated present production: 90 points",
        "  Estimated amount of stored goods: 51 points",
        "  Number of armies: 15",
        "  Number of ground batteries: 5",
        "Scanning the planet's stardock, we detected 2 cruisers.",
    ]),
    # An update on a world the fleet watches: the stored name is kept.
    report(*fleet_place("5th Fleet", 29, 26), "14/3013", [
        "We have an update concerning the world in System(29,26):",
        "  Owned by: \"Barrowgate Union\", (Empire #7)",
        "  Potential production: 120 points",
        "  Estimated present production: 64 points",
        "  Number of armies: 30",
        "  Number of ground batteries: 12",
    ]),
    # Arrivals: who owns the world there.
    report(*fleet_place("7th Fleet", 27, 27), "15/3013", [
        "We have arrived at our destination. As we enter orbit we observe that "
        "the world is owned by \"Ylliric League\", (Empire #3) and has a "
        "potential of 80 points.",
    ]),
    report(*fleet_place("8th Fleet", 30, 20), "15/3013", [
        "We have arrived at our destination. The world, named \"Sable Reach\", "
        "is owned by \"Helmgard Combine\", (Empire #10) and has a potential "
        "value of 60 points.",
    ]),
    report(*fleet_place("9th Fleet", 24, 18), "15/3013", [
        "We have arrived at our destination. The world is unowned but has a "
        "potential of 45 points.",
    ]),
    # A planet of the player conquered.
    report("planet \"Tarrow's Drift\" in System(23,28):", "", "16/3013", [
        "We have been invaded and conquored by the 3rd Fleet of empire "
        "\"Barrowgate Union\", (Empire #7). Our production has been reduced "
        "down to 4 points out of a possible 40.",
    ]),
    # The player's conquest and new colony.
    report(*fleet_place("2nd Fleet", 21, 24), "16/3013", [
        "We have successfully invaded and taken planet \"Greywater\"! After "
        "the battle we had 12 armies enforcing control.",
    ]),
    report(*fleet_place("4th Fleet", 20, 24), "16/3013", [
        "Our ETAC ships have successfully terraformed it, and have started a "
        "new colony.",
    ]),
    # A bombing run; the name was typed with a correction (DEL).
    report(*fleet_place("1st Fleet", 26, 20), "17/3013", [
        "We have completed a bombing run against planet \"Hollin Gatx" + DEL +
        "e\", currently owned by \"Ylliric League\", (Empire #3). Our "
        "bombers report heavy damage.",
    ]),
    # A failed invasion.
    report(*fleet_place("3rd Fleet", 31, 30), "17/3013", [
        "Our invasion attempt was defeated. We failed to take planet \"Marrow "
        "Keep\" from \"Selvane Concord\", (Empire #1). The planet was "
        "defended by 6 ground batteries and 20 armies.",
    ]),
    # Nothing about a planet: an arrival in empty space.
    report(*fleet_place("10th Fleet", 33, 20), "18/3013", [
        "We have arrived at our destination and are awaiting further orders.",
    ]),
    # A world seen in a cell that holds no planet on the map.
    report(*fleet_place("11th Fleet", 25, 22), "18/3013", [
        "We have arrived at our destination. The world is unowned but has a "
        "potential of 20 points.",
    ]),
]

# The reports of enemy fleets.
CONTACTS = [
    # A sensor contact, identified later on the same stardate: one contact.
    report(*fleet_place("6th Fleet", 26, 24), "19/3013", [
        "Sensor contact shows an alien fleet in System(27,25) traveling at a "
        "translight speed of 4.",
    ]),
    report(*fleet_place("6th Fleet", 26, 24), "19/3013", [
        "We have located and identified the alien fleet in System(27,25). It "
        "is the 27th Fleet of \"Barrowgate Union\", (Empire #7). Their fleet "
        "contains 2 large, 3 medium, and 5 small vessels of unknown type. "
        "Preparing to invade us...",
    ]),
    # A sensor contact at sublight speed that nothing identifies.
    report(*fleet_place("5th Fleet", 29, 26), "19/3013", [
        "Sensor contact shows an alien fleet in System(30,27) traveling at "
        "sublight speed.",
    ]),
    # A starbase identifies a sighting; only small vessels.
    report("Starbase 1,", "located in Sector(18,25)", "20/3013", [
        "Our sensors have identified previously reported sighting FS-3 as the "
        "4th Fleet of \"Selvane Concord\", (Empire #1). Their fleet contains "
        "7 small vessels of unknown type. Moving to attack our starbase...",
    ]),
    # Battles.
    report(*fleet_place("2nd Fleet", 21, 24), "20/3013", [
        "We successfully intercepted the 12th Fleet of \"Ylliric League\", "
        "(Empire #3). Alien force contained 1 battleship, 10 cruisers, 5 "
        "destroyers and 16 troop transports carrying 16 armies.",
    ]),
    report(*fleet_place("3rd Fleet", 31, 30), "21/3013", [
        "We were attacked by the 8th Fleet of \"Selvane Concord\", (Empire #1) "
        "in System(32,30). Alien force contained 24 battleships, 26 cruisers, "
        "28 destroyers and 2 ETAC ships.",
    ]),
    report("Starbase 1,", "located in Sector(18,25)", "21/3013", [
        "We lost all contact with our 9th Fleet shortly after it intercepted "
        "the 2nd Fleet of \"Helmgard Combine\", (Empire #10). The alien force "
        "initially contained 3 scouts.",
    ]),
    # Attacks on planets of the player.
    report("planet \"Vexhollow Prime\" in System(20,27):", "", "22/3013", [
        "We have been bombarded by the 5th Fleet of empire \"Barrowgate "
        "Union\", (Empire #7). The bombarding fleet initially contained 6 "
        "battleships and 4 cruisers.",
    ]),
    report("planet \"Ossuary Reach\" in System(21,25):", "", "22/3013", [
        "We have just repelled an invasion attempt by the 6th Fleet of empire "
        "\"Ylliric League\", (Empire #3). The invading fleet initially "
        "contained 2 destroyers and 8 troop transport ships carrying 8 armies.",
    ]),
]


def chatter():
    return [
        "",
        "ESTERIAN CONQUEST  -  Game 7",
        "",
        "Enter your name: ARDEN VOSS",
        "Password: ********",
        "",
        "Welcome back, Commander Voss.",
        "It is now the year 3013.",
        "",
        "Reports of the past year:",
        "",
    ]


def closing():
    return ["", "General Command (?=help): Q", "", "NO CARRIER"]


def colour(line):
    """The line as a colour terminal logs it: the arrow, the header's
    source and the quoted names in colours of their own."""
    if not line.startswith(" -> "):
        return line
    rest = line[4:]
    if rest.startswith("From "):
        rest = ESC + "[1;33mFrom" + ESC + "[0m " + rest[5:]
    rest = rest.replace("(Empire #", ESC + "[1;31m(Empire #").replace(")", ")" + ESC + "[0m")
    return " " + ESC + "[36m->" + ESC + "[0m " + rest


def write(name, lines):
    data = "\r\n".join(lines) + "\r\n"
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data.encode("cp437"))


def main():
    lines = chatter()
    for r in REPORTS + CONTACTS:
        lines += r
    lines += closing()
    write("reports.cap", lines)
    write("reports_colour.cap", [colour(line) for line in lines])


if __name__ == "__main__":
    main()
