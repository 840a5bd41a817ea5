// Makes the inputs of the converter benchmarks, the same bytes for the same
// seed on every machine (the generator and its use of it are fixed here):
//
//   make_inputs sessions OUT BYTES SEED   sessions appended one after another
//                                         (empire list, profile, planets,
//                                         fleet list), the starbase table
//                                         in the last one only
//   make_inputs planets OUT BYTES SEED    one session holding planet reports
//   make_inputs planet-count OUT N SEED   the same with exactly N reports
//   make_inputs map OUT BYTES SEED        session chatter, then a 45 x 45
//                                         galaxy map at the end
//   make_inputs database OUT N SEED       a Planets.dat of N records
//
// Captures have CR LF line ends. BYTES is a lower bound: the last session or
// report is finished.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "common/dos_files.h"
#include "common/records.h"

namespace {

class Output {
  public:
    explicit Output(const char* name) : file_(std::fopen(name, "wb")) {
        if (file_ == nullptr) {
            std::perror(name);
            std::exit(1);
        }
        // Full buffering with a 1 MiB buffer is set before the first write, which setvbuf
        // requires; megabytes of short lines then reach the file in large blocks.
        std::setvbuf(file_, nullptr, _IOFBF, 1 << 20);
    }
    // fclose flushes whatever is still buffered, so a write that fails only at that flush still
    // ends the program with status 1 instead of leaving a short input behind silently.
    ~Output() {
        if (std::fclose(file_) != 0) {
            std::perror("close");
            std::exit(1);
        }
    }
    // Each line gets a CR LF end and counts its text plus 2 bytes; an empty line adds 2. main
    // compares this running total with BYTES between sessions or reports.
    void Line(std::string_view text) {
        std::fwrite(text.data(), 1, text.size(), file_);
        std::fwrite("\r\n", 1, 2, file_);
        bytes_ += text.size() + 2;
    }
    unsigned long long Bytes() const { return bytes_; }

  private:
    std::FILE* file_;
    unsigned long long bytes_ = 0;
};

// A line with each text placed at its 1-based column.
class LineBuilder {
  public:
    // Pads with spaces to column - 1 characters, then appends, so the text starts at the 1-based
    // column: At(1, "ID").At(25, "x") gives "ID", 22 spaces, then "x" at index 24. If the line is
    // already past that column, the text follows on directly with no padding.
    LineBuilder& At(std::size_t column, std::string_view text) {
        if (line_.size() < column - 1) line_.resize(column - 1, ' ');
        line_ += text;
        return *this;
    }
    const std::string& Str() const { return line_; }

  private:
    std::string line_;
};

// Formats one number into a 32-byte buffer, so output longer than 31 characters is cut off;
// callers use it for fixed widths such as "%2d" making " 7" for coordinates.
std::string Num(const char* format, long value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, format, value);
    return buf;
}

// Cuts the text to width and pads it with spaces to exactly that width: Padded("None", 15) is
// "None" and 11 spaces. This keeps the next column at its place even for long generated names.
std::string Padded(std::string_view text, std::size_t width) {
    std::string s(text.substr(0, width));
    s.resize(width, ' ');
    return s;
}

// One mt19937 stream feeds every random choice, so the bytes for a seed depend on the exact order
// and number of draws; adding, removing or reordering any Below call changes everything written
// after it.
class Generator {
  public:
    // mt19937's sequence is fixed by the C++ standard, which is what makes a seed give the same
    // output on any machine.
    explicit Generator(unsigned seed) : random_(seed) {}

    // random_() % n gives 0 to n - 1; n must be positive.
    int Below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
    // 1 to 45, the coordinate range of the 45 x 45 galaxy.
    int Coordinate() { return 1 + Below(45); }

    // Three draws per name: a part, an ending and a one-in-three " Prime", e.g. "Vex" + "row"
    // gives "Vexrow". Below(14) matches the 14 entries of each table.
    std::string Name() {
        static const char* const kParts[] = {"Vex", "Mire",  "Oss", "Tar",  "Quill", "Hesp", "Kor",
                                             "Sel", "Dross", "Yll", "Cind", "Bar",   "Az",   "Hel"};
        static const char* const kEnds[] = {"hollow", "castle", "ary",  "row",  "on",
                                            "er",     "ath",    "vane", "mark", "ric",
                                            "ral",    "gate",   "hur",  "gard"};
        std::string name = std::string(kParts[Below(14)]) + kEnds[Below(14)];
        if (Below(3) == 0) name += " Prime";
        return name;
    }

    // Login text that is the same every session except the year and one draw for the message
    // count.
    void Chatter(Output& out, int year) {
        out.Line("");
        out.Line("ESTERIAN CONQUEST  -  Game 7");
        out.Line("");
        out.Line("Enter your name: ARDEN VOSS");
        out.Line("Password: ********");
        out.Line("");
        out.Line("Welcome back, Commander Voss.");
        out.Line("It is now the year " + std::to_string(year) + ".");
        out.Line("You have " + std::to_string(Below(5)) + " new messages.");
        out.Line("");
    }

    void EmpireList(Output& out) {
        static const char* const kStatus[] = {"ENEMY", "Neutral", "Dead", "  *"};
        out.Line("General Command (?=help): L");
        out.Line("");
        out.Line("                      Empires of the Esterian Galaxy");
        out.Line("");
        out.Line(LineBuilder()
                     .At(1, "Empire Name")
                     .At(25, "ID")
                     .At(33, "Planets")
                     .At(50, "Production")
                     .At(73, "Status")
                     .Str());
        out.Line(std::string(79, '-'));
        // 8 to 17 empires, so the "More? (Y/n) Y" paging line after the eighth row is always
        // written.
        const int count = 8 + Below(10);
        for (int i = 1; i <= count; ++i) {
            out.Line(LineBuilder()
                         .At(1, Padded(Name() + " Union", 23))
                         .At(25, Num("%2d", i))
                         .At(37, Num("%3d", Below(40)))
                         .At(54, Num("%6d", Below(3000)))
                         .At(73, kStatus[Below(4)])
                         .Str());
            if (i == 8) out.Line("More? (Y/n) Y");
        }
        out.Line(std::string(79, '-'));
        out.Line("");
    }

    // pair puts two labelled values on one line with colons at columns 24 and 69; ships puts a
    // ship count and its stardock count with colons at 18 and 58.
    void Profile(Output& out) {
        auto pair = [&](const char* l1, const std::string& v1, const char* l2,
                        const std::string& v2) {
            out.Line(LineBuilder()
                         .At(1, l1)
                         .At(24, ":")
                         .At(26, v1)
                         .At(45, l2)
                         .At(69, ":")
                         .At(71, v2)
                         .Str());
        };
        auto ships = [&](const char* label) {
            out.Line(LineBuilder()
                         .At(1, label)
                         .At(18, ":")
                         .At(20, Num("%6d", Below(50)))
                         .At(40, "In Stardock")
                         .At(58, ":")
                         .At(60, Num("%6d", Below(9)))
                         .Str());
        };
        out.Line("General Command (?=help): E");
        out.Line("");
        out.Line("      Empire Name: Korvath Dominion");
        out.Line(std::string(79, '-'));
        pair("Number of Planets", Num("%3d", Below(60)), "Planet Rank", Num("%2d", 1 + Below(20)));
        pair("Present Production", Num("%6d", Below(5000)), "Production Rank",
             Num("%2d", 1 + Below(20)));
        pair("Potential Production", Num("%6d", Below(5000)), "Tax Rate", Num("%3d", Below(80)));
        pair("Total Available Points", Num("%6d", Below(900)), "Maximum Fleets",
             Num("%6d", Below(40)));
        // The "%4d.5" format always ends the efficiency in ".5", e.g. 42 gives "  42.5".
        pair("Efficiency of Empire", Num("%4d.5", Below(100)), "Current Fleets",
             Num("%6d", Below(40)));
        out.Line("");
        out.Line("Ships on Active Duty");
        for (const char* kind :
             {"Destroyers", "Cruisers", "Battleships", "Scouts", "Transports", "ETACs"})
            ships(kind);
        out.Line(LineBuilder()
                     .At(1, "StarBases")
                     .At(18, ":")
                     .At(20, Num("%3d", Below(9)))
                     .At(40, "In Stardock")
                     .At(58, ":")
                     .At(60, Num("%3d", Below(3)))
                     .Str());
        out.Line("");
        out.Line(LineBuilder().At(1, "Armies").At(18, ":").At(20, Num("%6d", Below(900))).Str());
        out.Line(LineBuilder()
                     .At(1, "Ground Batteries")
                     .At(18, ":")
                     .At(20, Num("%6d", Below(900)))
                     .Str());
        out.Line("");
        out.Line(std::string(30, ' ') + "Autopilot is OFF");
        out.Line(std::string(79, '-'));
        out.Line("");
    }

    // Labels sit at columns 1 and 42 and values at 21 and 64, so every report has the same fixed
    // layout; the location prints as "(%2d,%2d)", e.g. "( 7,45)".
    void PlanetReport(Output& out) {
        out.Line(LineBuilder()
                     .At(1, "Planet Name       :")
                     .At(21, Padded(Name(), 20))
                     .At(42, "Present Production  :")
                     .At(64, Num("%3d", Below(256)))
                     .Str());
        out.Line(LineBuilder()
                     .At(1, "Location          :")
                     .At(21, "(" + Num("%2d", Coordinate()) + "," + Num("%2d", Coordinate()) + ")")
                     .At(42, "Potential Production:")
                     .At(64, Num("%3d", Below(256)))
                     .Str());
        out.Line(LineBuilder()
                     .At(1, "Possible Armies   :")
                     .At(21, Num("%5d", Below(300)))
                     .At(42, "Armies per Turn     :")
                     .At(64, Num("%3d", Below(60)))
                     .Str());
        out.Line(LineBuilder()
                     .At(1, "Possible Batteries:")
                     .At(21, Num("%3d", Below(200)))
                     .At(42, "Available Points    :")
                     .At(64, Num("%3d", Below(200)))
                     .Str());
        // One draw picks one of three surface-force forms; in the two-line form the batteries line
        // is indented 17 spaces to sit under the armies count.
        switch (Below(3)) {
            case 0:
                out.Line("Surface Forces:  " + Num("%3d", 1 + Below(300)) + " armies");
                out.Line(std::string(17, ' ') + Num("%3d", Below(200)) + " ground batteries");
                break;
            case 1:
                out.Line("Surface Forces:  " + Num("%3d", 1 + Below(200)) + " ground batteries");
                break;
            default:
                out.Line("Surface Forces:  none");
                break;
        }
        // Whole part 0 to 100 and one drawn decimal digit, so values run from "  0.0%" to
        // "100.9%".
        out.Line("Efficiency:      " + Num("%3d", Below(101)) + "." + std::to_string(Below(10)) +
                 "%");
        static const char* const kStatus[] = {"Developing", "Homeworld, well defended",
                                              "Border world - under threat", "New colony"};
        out.Line(std::string("Status: ") + kStatus[Below(4)]);
        out.Line("");
    }

    // Ten sighting lines with no fixed structure; planet mode writes them after each report as
    // filler.
    void News(Output& out) {
        out.Line("Intelligence reports this turn:");
        for (int i = 0; i < 10; ++i) {
            out.Line("  " + Name() + " Union fleet sighted near (" + Num("%2d", Coordinate()) +
                     "," + Num("%2d", Coordinate()) + "), strength estimated at " +
                     std::to_string(Below(900)) + " points.");
        }
        out.Line("");
    }

    void PlanetListHeader(Output& out) {
        out.Line("General Command (?=help): P");
        out.Line("");
        out.Line("Listing planets by current production:");
        out.Line("");
    }

    // 3 to 14 fleets. Each of the seven ship codes is included on a coin flip, with a count from 1
    // to 30.
    void FleetList(Output& out) {
        static const char* const kCodes[] = {"BB", "CA", "DD", "SC", "TT", "AR", "ET"};
        out.Line("General Command (?=help): F");
        out.Line("List fleets (brief or detailed)? D");
        out.Line("");
        out.Line("                         Fleet Report (detailed)");
        out.Line("");
        const int count = 3 + Below(12);
        for (int i = 1; i <= count; ++i) {
            // Because the count is at most 14, only 1, 2 and 3 need their own suffix and 11 to 13
            // rightly get "th".
            const char* suffix = i == 1 ? "st" : i == 2 ? "nd" : i == 3 ? "rd" : "th";
            out.Line(std::to_string(i) + suffix + " Fleet; Location (" + Num("%2d", Coordinate()) +
                     "," + Num("%2d", Coordinate()) + "), Speed: " + std::to_string(Below(7)) +
                     ", Maximum Speed: " + std::to_string(Below(10)) +
                     ", ROE: " + std::to_string(Below(10)));
            std::string contents = "    Contents:";
            for (const char* code : kCodes) {
                if (Below(2) == 0)
                    contents += std::string(" ") + code + "=" + std::to_string(1 + Below(30));
            }
            // 13 is the length of "    Contents:", so this catches a fleet with no codes drawn and
            // gives it one scout.
            if (contents.size() == 13) contents += " SC=1";
            out.Line(contents);
            if (Below(4) == 0) {
                out.Line("   No standing orders;");
            } else {
                out.Line(
                    "   Guard home system; Target (" + Num("%2d", Coordinate()) + "," +
                    Num("%2d", Coordinate()) + "); Time: " +
                    (Below(3) == 0 ? std::string("None") : std::to_string(1 + Below(9)) + " year"));
            }
            out.Line("");
            // A "(More)" page break follows every sixth fleet.
            if (i % 6 == 0) {
                out.Line("(More)");
                out.Line("");
            }
        }
        out.Line("(Press Return)");
        out.Line("");
    }

    // Always three starbases with ID left-aligned in 4 characters, escort "None" padded to 15,
    // then two coordinate pairs at columns 22 and 33.
    void StarbaseTable(Output& out) {
        out.Line("General Command (?=help): S");
        out.Line("");
        out.Line(LineBuilder()
                     .At(1, "ID   Escort/Guard")
                     .At(22, "Location")
                     .At(33, "Destination")
                     .At(52, "Mission")
                     .Str());
        for (int i = 1; i <= 3; ++i) {
            out.Line(
                LineBuilder()
                    .At(1, Num("%-4d", i))
                    .At(6, Padded("None", 15))
                    .At(22, "(" + Num("%2d", Coordinate()) + "," + Num("%2d", Coordinate()) + ")")
                    .At(33, "(" + Num("%2d", Coordinate()) + "," + Num("%2d", Coordinate()) + ")")
                    .At(52, "Guard home system")
                    .Str());
        }
        out.Line("");
    }

    // Ends each session with the modem hang-up line, so appended sessions are cleanly separated.
    void LogOff(Output& out) {
        out.Line("General Command (?=help): Q");
        out.Line("Leave the game? Y");
        out.Line("");
        out.Line("Your orders are saved. Good hunting, Commander.");
        out.Line("");
        out.Line("NO CARRIER");
    }

    // The rule is " -|" plus 18 "---|" cells. Each of the three strips holds rows 45 down to 1,
    // each row the two-digit y, "|" and 18 cells, each a star with a one-in-eight chance.
    void GalaxyMap(Output& out) {
        const std::string rule = " -|" + [] {
            std::string s;
            for (int i = 0; i < 18; ++i) s += "---|";
            return s;
        }();
        for (int strip = 0; strip < 3; ++strip) {
            out.Line(rule);
            for (int y = 45; y >= 1; --y) {
                std::string row = Num("%2d", y) + "|";
                for (int x = 0; x < 18; ++x) row += Below(8) == 0 ? " * |" : "   |";
                out.Line(row);
            }
            out.Line(rule);
            out.Line("");
        }
    }

  private:
    std::mt19937 random_;
};

// Every error path, including file errors in WriteDatabase, ends here with exit status 2;
// [[noreturn]] lets callers use it in place of a return.
[[noreturn]] void Usage() {
    std::fputs("usage: make_inputs sessions|planets|planet-count|map|database OUT SIZE SEED\n",
               stderr);
    std::exit(2);
}

// Draws per record in order: x, y, own flag (one in three), then an owner from 1 to 25 only for
// records that are not the player's; own records get owner 0 with no draw, which shifts the stream
// for all later records.
void WriteDatabase(const char* name, long count, Generator& gen) {
    ec::RecordFile file(ec::PlanetRecord::kSize);
    if (file.Create(name) != ec::IoError::kNone) Usage();
    for (long i = 0; i < count; ++i) {
        ec::PlanetRecord p;
        p.x = static_cast<uint8_t>(gen.Coordinate());
        p.y = static_cast<uint8_t>(gen.Coordinate());
        p.own_flag = static_cast<uint8_t>(gen.Below(3) == 0);
        p.owner = static_cast<uint8_t>(p.own_flag ? 0 : 1 + gen.Below(25));
        p.name.Set(gen.Name());
        p.status.Set("Developing");
        if (file.Write(p) != ec::IoError::kNone) Usage();
    }
    if (file.Close() != ec::IoError::kNone) Usage();
}

}  // namespace

// argv[3] is a byte bound or a record or report count depending on the kind; the seed is parsed as
// unsigned long and narrowed to unsigned.
int main(int argc, char** argv) {
    if (argc != 5) Usage();
    const std::string kind = argv[1];
    const char* name = argv[2];
    const unsigned long long size = std::strtoull(argv[3], nullptr, 10);
    Generator gen(static_cast<unsigned>(std::strtoul(argv[4], nullptr, 10)));
    // The database kind returns before Output is built, so OUT is only ever opened once, by
    // RecordFile.
    if (kind == "database") {
        WriteDatabase(name, static_cast<long>(size), gen);
        return 0;
    }
    Output out(name);
    if (kind == "sessions") {
        // The size test runs only between sessions, so the last session is always written whole
        // and the file ends at or past BYTES.
        for (int year = 3000; out.Bytes() < size; ++year) {
            gen.Chatter(out, year);
            gen.EmpireList(out);
            gen.Profile(out);
            gen.PlanetListHeader(out);
            for (int i = 1 + gen.Below(6); i > 0; --i) gen.PlanetReport(out);
            gen.FleetList(out);
            // The same test that ends the loop adds the starbase table, so only the final session
            // has it.
            if (out.Bytes() >= size) gen.StarbaseTable(out);
            gen.LogOff(out);
        }
    } else if (kind == "planets" || kind == "planet-count") {
        gen.Chatter(out, 3000);
        gen.EmpireList(out);
        gen.Profile(out);
        gen.PlanetListHeader(out);
        // One loop serves both kinds: "planets" stops on the byte count, "planet-count" after
        // exactly size reports.
        for (unsigned long long n = 0; kind == "planets" ? out.Bytes() < size : n < size; ++n) {
            gen.PlanetReport(out);
            // Each page of the listing comes with the game's news, which
            // gives about 1.3 KB of capture per report.
            out.Line("(Press Return)");
            out.Line("");
            gen.News(out);
        }
        gen.LogOff(out);
    } else if (kind == "map") {
        // Sessions without planet reports fill the file up to the size; only then are the M
        // command and the single map written, so the map always comes last.
        for (int year = 3000; out.Bytes() < size; ++year) {
            gen.Chatter(out, year);
            gen.EmpireList(out);
            gen.Profile(out);
            gen.LogOff(out);
        }
        out.Line("General Command (?=help): M");
        gen.GalaxyMap(out);
        gen.LogOff(out);
    } else {
        Usage();
    }
    return 0;
}
