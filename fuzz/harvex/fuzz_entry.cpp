/*
 * Runs Harvex once in-process on a capture taken from the input, over a starting folder chosen by
 * the input's first byte, and aborts if the folder afterwards breaks the expected rules. RunOne
 * calls PrepareFolder to lay down planet and data files, writes the capture as game.cap, and
 * snapshots the starting database through StartingDatabase before the run. After the run it closes
 * the planet files held in RunState, then checks the error state, the exit code and any leftover
 * temporary files. It then checks the database itself through DatabaseNames and Coordinates.
 * Broken prints the reason and aborts, so each failure surfaces as a crash.
 */
#include "fuzz/harvex/fuzz_entry.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/records.h"
#include "conkit/headless.h"
#include "fuzz/work_dir.h"
#include "harvex/flow.h"

namespace harvex::fuzz {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Broken(const std::string& what) {
    std::fprintf(stderr, "harvex fuzz: %s\n", what.c_str());
    std::abort();
}

// Truncates any existing file of that name; an empty vector leaves a zero-length file, which the
// default folder relies on.
void WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream f(name, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened reads as an empty vector, because the iterator is at its end at
// once.
std::vector<uint8_t> ReadFile(const std::string& name) {
    std::ifstream f(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// Coordinates and owner are narrowed to single bytes; every call here passes values that fit,
// owner 100 included.
ec::PlanetRecord Planet(int x, int y, int own_flag, int owner, const char* name) {
    ec::PlanetRecord p;
    p.x = static_cast<uint8_t>(x);
    p.y = static_cast<uint8_t>(y);
    p.own_flag = static_cast<uint8_t>(own_flag);
    p.owner = static_cast<uint8_t>(owner);
    p.name.Set(name);
    p.status.Set("Active");
    return p;
}

std::vector<uint8_t> Image(const std::vector<ec::PlanetRecord>& planets) {
    std::vector<uint8_t> image;
    for (const auto& p : planets) ec::AppendRecord(image, p);
    return image;
}

// The starting folders: the planet database (under the name it is kept
// in) and the other data files.
void PrepareFolder(int kind) {
    // Planets of the sample sessions and of others, own and foreign.
    const std::vector<ec::PlanetRecord> planets = {
        Planet(10, 10, 1, 0, "Home"),  Planet(11, 12, 1, 0, "Colony"),
        Planet(30, 30, 0, 4, "Enemy"), Planet(2, 44, 0, 26, "Lost one"),
        Planet(45, 45, 1, 0, "Rim"),   Planet(1, 1, 0, 100, "Unknown"),
    };
    // kind is 0 to 7, so 5, 6 and 7 all fall to the default case.
    switch (kind) {
        case 0:  // a first run: nothing there
            break;
        case 1:  // a database and every other file
            // The other files are filled with one repeated byte, giving whole records of arbitrary
            // content.
            WriteFile("Planets.dat", Image(planets));
            WriteFile("Navi.Dat", std::vector<uint8_t>(ec::FleetRecord::kSize * 2, 1));
            WriteFile("StarBase.Dat", std::vector<uint8_t>(ec::StarbaseRecord::kSize, 2));
            WriteFile("Imperi.Dat", std::vector<uint8_t>(ec::EmpireRecord::kSize * 3, 3));
            WriteFile("Profilo.Dat", std::vector<uint8_t>(ec::ProfileRecord::kSize, 4));
            // Contacts of garbage and a partial last record.
            WriteFile("Contatti.Dat", std::vector<uint8_t>(ec::ContactRecord::kSize * 3 + 7, 5));
            break;
        // Twin shares cell 10,10 with Home, so the three records cover two cells, and the five
        // extra bytes are shorter than a record.
        case 2: {  // duplicate coordinates and a damaged tail
            auto image = Image({planets[0], planets[1], Planet(10, 10, 0, 3, "Twin")});
            image.insert(image.end(), {1, 2, 3, 4, 5});
            // Written in capitals so that the after-run checks, which ignore case, still count it
            // as the database.
            WriteFile("PLANETS.DAT", image);
            break;
        }
        case 3:  // an interrupted run: the database as Planets.tmp
            WriteFile("Planets.Tmp", Image(planets));
            // StartingDatabase prefers Planets.Tmp, so all six planets of the temporary file, not
            // the single one here, must survive the run.
            WriteFile("Planets.Dat", Image({planets[0]}));
            WriteFile("Navi.Dat.new", {1, 2, 3});
            break;
        // The two loops give 45 x 45 = 2025 records; own_flag is 1 where x + y is a multiple of 3,
        // e.g. cell 1,2.
        case 4: {  // a large database: every cell of a 45 x 45 galaxy
            std::vector<ec::PlanetRecord> all;
            for (int x = 1; x <= 45; ++x)
                for (int y = 1; y <= 45; ++y) all.push_back(Planet(x, y, (x + y) % 3 == 0, 0, "P"));
            WriteFile("planets.dat", Image(all));
            break;
        }
        default:  // an empty database
            WriteFile("Planets.dat", {});
            break;
    }
}

// The planet database of the folder: the file names that are it.
std::vector<std::string> DatabaseNames() {
    std::vector<std::string> names;
    // Matches case-insensitively, so Planets.dat and PLANETS.DAT side by side would both be listed
    // and counted.
    for (const auto& e : fs::directory_iterator(".")) {
        std::string n = e.path().filename().string();
        std::string lower = n;
        std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
        if (lower == "planets.dat") names.push_back(n);
    }
    return names;
}

// The database a run starts from: a leftover Planets.tmp is the database.
std::vector<uint8_t> StartingDatabase() {
    // A temporary file takes precedence over any database, as in case 3.
    for (const auto& e : fs::directory_iterator(".")) {
        std::string lower = e.path().filename().string();
        std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
        if (lower == "planets.tmp") return ReadFile(e.path().string());
    }
    const auto names = DatabaseNames();
    // No database at all gives an empty image, whose coordinate set is empty, so no planet can be
    // reported lost.
    return names.empty() ? std::vector<uint8_t>{} : ReadFile(names.front());
}

std::set<std::pair<int, int>> Coordinates(const std::vector<uint8_t>& image) {
    std::set<std::pair<int, int>> cells;
    // Steps over whole records only, so a partial tail such as the five bytes of case 2 is
    // skipped; the first two bytes of each record are taken as its cell.
    for (std::size_t at = 0; at + ec::PlanetRecord::kSize <= image.size();
         at += ec::PlanetRecord::kSize) {
        cells.insert({image[at], image[at + 1]});
    }
    return cells;
}

}  // namespace

void RunOne(const uint8_t* data, std::size_t size) {
    const fuzz_support::WorkDir work("harvex");

    // Example: byte 0x0B gives kind 3 (the interrupted run) with colour on; an empty input gives
    // kind 0 in mono.
    const int kind = size > 0 ? (data[0] & 7) : 0;
    const bool colour = size > 0 && (data[0] & 8);
    PrepareFolder(kind);
    // A one-byte input leaves game.cap empty.
    WriteFile("game.cap",
              size > 1 ? std::vector<uint8_t>(data + 1, data + size) : std::vector<uint8_t>{});
    // The snapshot is taken before the run, since the run may replace or rename these files.
    const std::vector<uint8_t> before = StartingDatabase();

    conkit::HeadlessOptions options;
    if (!colour) options = {conkit::kModeMono, conkit::kEquipmentMono80};
    conkit::HeadlessConsole con(options);
    // Eight spaces are queued so that key waits during the run find input.
    for (int i = 0; i < 8; ++i) con.headless().PushKey(' ');
    RunState state;
    state.console = &con;
    const int code = RunHarvex(state, {"game.cap"});
    // Closing both planet files before the folder is read lets the checks see what the run left on
    // disk.
    state.new_planets.Close();
    state.old_planets.Close();

    if (!state.file_error.Ok()) Broken("file error: " + RuntimeErrorLine(state));
    if (code != 0) Broken("exit code " + std::to_string(code));
    for (const auto& e : fs::directory_iterator(".")) {
        const std::string n = e.path().filename().string();
        std::string lower = n;
        std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
        // The .new files and Planets.tmp are also what cases 1 and 3 seed, so the run itself must
        // remove them.
        if (lower.ends_with(".new") || lower == "planets.tmp") Broken("left behind: " + n);
    }
    const auto names = DatabaseNames();
    // Exactly one database must remain even after case 0, which starts with none.
    if (names.size() != 1) Broken("planet databases: " + std::to_string(names.size()));
    const std::vector<uint8_t> after = ReadFile(names.front());
    if (state.capture_error) {
        if (after != before) Broken("a capture error changed the database");
    } else {
        // The comparison is of cell sets, so duplicates collapse and added planets pass; only a
        // missing cell fails.
        const auto now = Coordinates(after);
        for (const auto& cell : Coordinates(before)) {
            if (!now.count(cell))
                Broken("lost planet " + std::to_string(cell.first) + "," +
                       std::to_string(cell.second));
        }
    }
}

}  // namespace harvex::fuzz
