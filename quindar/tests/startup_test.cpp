/*
 * Tests of the viewer's start and of its data loading, each in its own empty temporary directory
 * because the viewer reads and writes the current one. Data files are built from records with
 * ec::Encode, and TextScreenOf captures what the code writes on the text screen through a
 * temporary file. RunViewer queues the clicks a player makes to reach Quit and runs the whole
 * program on a headless display, and the loading tests instead call LoadData on a Viewer and
 * inspect its tables. ShutDownText closes the files and collects the closing lines.
 */
#include "quindar/startup.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "common/dos_files.h"
#include "common/records.h"
#include "kit/headless_display.h"
#include "quindar/data_folder.h"
#include "quindar/message_box.h"

namespace quindar {
namespace {

namespace fs = std::filesystem;

// Each test runs in a fresh empty directory, as the viewer works in the
// current one.
class InDataDir : public ::testing::Test {
  protected:
    // mkdtemp fills in the XXXXXX of the writable array in place; if it fails the ASSERT ends the
    // test before any directory change.
    void SetUp() override {
        old_dir_ = fs::current_path();
        char pattern[] = "/tmp/quindar_startup_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
        fs::current_path(dir_);
    }
    // Goes back to the old directory first, so the directory removed is no longer the current one.
    void TearDown() override {
        fs::current_path(old_dir_);
        fs::remove_all(dir_);
    }

    // Records are written back to back, each encoded into T::kSize bytes, so one planet gives a
    // 105-byte file; an empty vector leaves an empty file.
    template <typename T>
    static void WriteRecords(const std::string& name, const std::vector<T>& records) {
        std::ofstream out(name, std::ios::binary);
        for (const T& r : records) {
            std::vector<uint8_t> bytes(T::kSize);
            ec::Encode(r, bytes);
            out.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<std::streamsize>(bytes.size()));
        }
    }
    // Writes count copies of one byte, for files that are short or not a whole record long.
    static void WriteBytes(const std::string& name, size_t count, uint8_t value = 0) {
        std::ofstream out(name, std::ios::binary);
        out << std::string(count, static_cast<char>(value));
    }

    fs::path old_dir_;
    fs::path dir_;
};

// Only position, owner and the name "P" are set; the other fields keep their defaults.
ec::PlanetRecord Planet(uint8_t x, uint8_t y, uint8_t owner) {
    ec::PlanetRecord p;
    p.x = x;
    p.y = y;
    p.owner = owner;
    p.name.Set("P");
    return p;
}
ec::FleetRecord Fleet(uint8_t x, uint8_t y) {
    ec::FleetRecord f;
    f.x = x;
    f.y = y;
    return f;
}
ec::StarbaseRecord Starbase(uint8_t x, uint8_t y) {
    ec::StarbaseRecord b;
    b.x = x;
    b.y = y;
    return b;
}
ec::EmpireRecord Empire(const std::string& name) {
    ec::EmpireRecord e;
    e.name.Set(name);
    return e;
}

// Calls `write` with options whose text screen is a temporary file, and
// answers what it wrote there.
template <typename Write>
std::string TextScreenOf(bool ansi, Write write) {
    // The same stream is written by the code and read back after the rewind, in chunks until fread
    // returns 0.
    std::FILE* out = std::tmpfile();
    RunOptions options;
    options.out = out;
    options.ansi_colour = ansi;
    write(options);
    std::rewind(out);
    std::string text;
    char buf[4096];
    size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, out)) > 0) text.append(buf, n);
    std::fclose(out);
    return text;
}

// Runs the whole program on a headless display, the player clicking Quit in
// the main menu, and answers its exit code and what it wrote on the text
// screen.
struct RunResult {
    int code = -1;
    std::string out;
};
// Clicks are consumed in the order queued: the one at (300, 300) closes the no-data box, and the
// one at (40, 365) then lands on Quit in the main menu.
RunResult RunViewer(kit::HeadlessDisplay& display, bool ansi = false) {
    // In a folder without data the box of that comes first: a click closes it.
    if (!HoldsGameData()) display.PushClick(300, 300);
    display.PushClick(40, 365);
    RunResult r;
    r.out = TextScreenOf(ansi,
                         [&](const RunOptions& options) { r.code = RunQuindar(display, options); });
    return r;
}

std::string ShutDownText(Viewer& v) {
    return TextScreenOf(false, [&](const RunOptions& options) { ShutDown(v, options); });
}

// The name is resolved through ec::ResolveName first, so a file written in another letter case is
// still found.
uintmax_t SizeOf(const std::string& name) { return fs::file_size(ec::ResolveName(name)); }

using StartUp = InDataDir;
using Loading = InDataDir;

TEST_F(StartUp, NoFilesCreatesNoneShowsTheBoxAndEndsWithTheClosingLines) {
    kit::HeadlessDisplay display;
    kit::Frame box;
    // Queued ahead of RunViewer's clicks, so it takes the frame shown before the first click
    // closes the box.
    display.PushAction([&] { box = display.shown_frame(); });
    const RunResult r = RunViewer(display);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "Quindar 1.0\nEnded.....\n");
    EXPECT_FALSE(display.is_open()) << "the closing lines follow the graphics screen";
    // Palette entry 13 is set to 45 by the graphics start, as
    // GraphicsStartSetsPaletteAndShowsThePointer also checks.
    EXPECT_EQ(display.shown_palette()[13], 45);
    EXPECT_TRUE(fs::is_empty(".")) << "no data file is created";
    // The box over the empty galaxy, its first line in white.
    const Rect b = kNoGameDataBoxRect;
    // Wrapped to lines of at most 42 characters.
    const std::vector<std::string> lines = BoxLines(kNoGameDataText, 42);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "No game data here. Convert a map with");
    for (const std::string& line : lines) EXPECT_LE(line.size(), 42u);
    // Counts pixels of one colour strictly inside the frame's left and right edges, over rows y1
    // to y2.
    auto count = [&](int y1, int y2, int colour) {
        int n = 0;
        for (int y = y1; y <= y2; ++y) {
            for (int x = b.x1 + 1; x < b.x2; ++x) n += box.At(x, y) == colour ? 1 : 0;
        }
        return n;
    };
    EXPECT_EQ(box.At(b.x1, b.y1), 14);  // the frame
    EXPECT_EQ(box.At(b.x2 - 2, b.y2 - 2), 1);
    EXPECT_GT(count(b.y1 + 10, b.y1 + 20, 15), 100);  // the first line in white
    EXPECT_GT(count(b.y1 + 24, b.y1 + 34, 14), 100);  // the next in yellow
}

TEST_F(StartUp, AFolderWithDataShowsNoBox) {
    // A position grid alone, all default, is enough data for no box to be shown.
    WriteRecords("Planets.Pos", std::vector{ec::PositionGrid{}});
    kit::HeadlessDisplay display;
    display.PushClick(40, 365);
    RunResult r;
    r.out = TextScreenOf(false, [&](const RunOptions& o) { r.code = RunQuindar(display, o); });
    EXPECT_EQ(r.code, 0);
    // One click reached Quit (a box would have taken it): only its release is
    // left.
    EXPECT_EQ(display.Pending(), 1u);
}

TEST(DataFileNames, AnyLetterCaseButOnlyTheWholeName) {
    // Letter case is ignored, but the whole name must match: a different extension, a trailing
    // character, a cut name or an empty name all fail.
    const std::pair<const char*, bool> cases[] = {{"Planets.Pos", true},
                                                  {"PLANETS.DAT", true},
                                                  {"navi.dat", true},
                                                  {"Contatti.Dat", true},
                                                  {"Profilo.Dat", true},
                                                  {"Navi.Bak", false},
                                                  {"Planets.tmp", false},
                                                  {"Navi.Dat~", false},
                                                  {"Navi.Da", false},
                                                  {"quindar-001.png", false},
                                                  {"", false}};
    for (const auto& [name, data] : cases) EXPECT_EQ(IsDataFileName(name), data) << name;
}

TEST_F(StartUp, ClosingLinesInYellowOnATerminal) {
    kit::HeadlessDisplay display;
    const RunResult r = RunViewer(display, true);
    // The escape codes wrap both closing lines, and the reset comes before the final newline.
    EXPECT_EQ(r.out, "\x1b[93mQuindar 1.0\nEnded.....\x1b[0m\n");
}

TEST_F(StartUp, ExistingFilesAreFoundInAnyLetterCaseAndKept) {
    WriteRecords("PLANETS.DAT", std::vector{Planet(3, 4, 0)});
    WriteRecords("planets.pos", std::vector{ec::PositionGrid{}});
    kit::HeadlessDisplay display;
    EXPECT_EQ(RunViewer(display).code, 0);
    // 105 bytes is the one planet record written, so the file was neither rewritten nor grown.
    EXPECT_EQ(fs::file_size("PLANETS.DAT"), 105u);
    EXPECT_FALSE(fs::exists("Planets.dat"));
    EXPECT_FALSE(fs::exists("Planets.Pos"));
}

TEST_F(StartUp, NoPointingDeviceSaysMouseNotFoundBeforeGraphics) {
    // A display that answers it has no pointing device, so the start stops before graphics open.
    class Pointerless : public kit::HeadlessDisplay, public kit::PointerDeviceQuery {
      public:
        bool HasPointerDevice() const override { return false; }
    } display;
    const RunResult r = RunViewer(display);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "Mouse Not Found!\n");
    // Nothing was ever presented, so graphics never started.
    EXPECT_EQ(display.present_count(), 0);
    EXPECT_TRUE(fs::is_empty(".")) << "no data file is touched";
}

TEST_F(StartUp, NoDisplayIsAGraphicsErrorWithExitCode1) {
    kit::HeadlessDisplay display;
    display.FailOpen("no display found (test)");
    const RunResult r = RunViewer(display);
    EXPECT_EQ(r.code, 1);
    // The report is one line starting with "Graphics error: " and carrying the display's own
    // message.
    EXPECT_EQ(r.out.rfind("Graphics error: ", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("no display found (test)"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.back(), '\n');
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1);
    EXPECT_TRUE(fs::is_empty("."));
}

TEST_F(StartUp, GraphicsStartSetsPaletteAndShowsThePointer) {
    kit::HeadlessDisplay display;
    Viewer v(display);
    ASSERT_TRUE(v.mouse.Start());
    std::string message;
    // StartGraphics returns 0 and leaves the message empty on success.
    ASSERT_EQ(StartGraphics(v, message), 0);
    EXPECT_EQ(message, "");
    EXPECT_TRUE(v.graph.IsOpen());
    EXPECT_EQ(v.graph.GetPalette()[13], 45);
    EXPECT_EQ(v.graph.GetPalette()[12], kit::kDefaultPalette[12]);
    EXPECT_TRUE(display.pointer_visible());
    // The start leaves one level on the popup stack.
    EXPECT_EQ(v.popups.depth(), 1);
}

TEST_F(Loading, ThreePlanetsTwoFleetsOneStarbase) {
    WriteRecords("Planets.dat", std::vector{Planet(1, 2, 0), Planet(45, 45, 100), Planet(7, 8, 3)});
    WriteRecords("Navi.Dat", std::vector{Fleet(5, 6), Fleet(9, 10)});
    WriteRecords("StarBase.Dat", std::vector{Starbase(11, 12)});
    WriteRecords("Imperi.Dat", std::vector{Empire("First"), Empire("Second"), Empire("Third")});
    ec::ProfileRecord profile;
    profile.empire_name.Set("Mine");
    WriteRecords("Profilo.Dat", std::vector{profile});
    ec::PositionGrid grid;
    // A grid with one marked cell, to check that the loaded grid equals the file's.
    grid.Cell(45, 45) = 1;
    WriteRecords("Planets.Pos", std::vector{grid});

    kit::HeadlessDisplay display;
    Viewer v(display);
    v.ships_on = v.vectors_on = true;
    ASSERT_TRUE(LoadData(v).Ok());

    // Loading turns the ship and vector layers off, even when they were on before.
    EXPECT_FALSE(v.ships_on);
    EXPECT_FALSE(v.vectors_on);
    EXPECT_EQ(v.grid, grid);
    EXPECT_EQ(v.profile.empire_name.Str(), "Mine");
    EXPECT_EQ(v.empire_count, 3);
    EXPECT_EQ(v.empires[3].name.Str(), "Third");
    EXPECT_TRUE(v.empires[4].name.Empty());

    EXPECT_EQ(v.planet_count, 3);
    // Planet entries start at 1, and their last field is the 1-based position of the record in the
    // file.
    EXPECT_EQ(v.planets[1], (PlanetEntry{1, 2, 0, 1}));
    EXPECT_EQ(v.planets[2], (PlanetEntry{45, 45, 100, 2}));
    EXPECT_EQ(v.planets[3], (PlanetEntry{7, 8, 3, 3}));
    EXPECT_EQ(v.planets[4], PlanetEntry{});

    // The last field of a ship entry is the 0-based index of the record within its own file: the
    // second fleet gets 1, the first starbase 0.
    EXPECT_EQ(v.ships[1], (ShipEntry{kKindFleet, 5, 6, 0}));
    EXPECT_EQ(v.ships[2], (ShipEntry{kKindFleet, 9, 10, 1}));
    EXPECT_EQ(v.ships[3], (ShipEntry{kKindStarbase, 11, 12, 0}));
    // The records are kept beside their entries, read once.
    EXPECT_EQ(v.fleet_records[1].x, 5);
    EXPECT_EQ(v.fleet_records[2].y, 10);
    EXPECT_EQ(v.starbase_records[3].x, 11);
    EXPECT_EQ(v.starbase_records[3].y, 12);
    // Every entry after the loaded ships is a fleet at (0, 0) with index 0.
    for (int i = 4; i <= kShipEntries; ++i) {
        ASSERT_EQ(v.ships[i], (ShipEntry{kKindFleet, 0, 0, 0})) << i;
    }

    EXPECT_FALSE(v.who_is.on);
    EXPECT_EQ(v.who_is.count, 0);
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(v.who_is.slots[i], kWhoIsEmpty) << i;

    // The files stay open for reading records again by number.
    EXPECT_TRUE(v.files.planets.IsOpen());
    // Seek takes a 0-based record, hence the minus one: entry 3 has record number 3, so record 2
    // is read, whose owner is 3.
    ASSERT_EQ(v.files.planets.Seek(v.planets[3].record_number - 1), ec::IoError::kNone);
    ec::PlanetRecord planet;
    ASSERT_EQ(v.files.planets.Read(planet), ec::IoError::kNone);
    EXPECT_EQ(planet.owner, 3);
    // Shutting down closes the data files.
    EXPECT_EQ(ShutDownText(v), "Quindar 1.0\nEnded.....\n");
    EXPECT_FALSE(v.files.planets.IsOpen());
}

// Only codes 1 to empire_count name an empire; 0, 3 here with two empires and codes up to 255 all
// give nullptr.
TEST_F(Loading, OwnerCodesBeyondTheEmpireTableNameNoEmpire) {
    WriteRecords("Imperi.Dat", std::vector{Empire("One"), Empire("Two")});
    kit::HeadlessDisplay display;
    Viewer v(display);
    ASSERT_TRUE(LoadData(v).Ok());
    EXPECT_EQ(v.EmpireOf(2)->name.Str(), "Two");
    for (int code : {0, 3, 25, 26, 99, 100, 101, 102, 255}) {
        EXPECT_EQ(v.EmpireOf(static_cast<uint8_t>(code)), nullptr) << code;
    }
}

// Planets with x or y of 0 or 46 are left out, but the kept ones keep their file positions, so the
// fifth record has number 5.
TEST_F(Loading, RecordsOffTheMapAreLeftOutOfTheIndexes) {
    WriteRecords("Planets.dat", std::vector{Planet(1, 1, 0), Planet(0, 5, 0), Planet(46, 3, 0),
                                            Planet(4, 0, 0), Planet(45, 45, 101)});
    WriteRecords("Navi.Dat", std::vector{Fleet(0, 0), Fleet(2, 2)});
    WriteRecords("StarBase.Dat", std::vector{Starbase(0, 7), Starbase(3, 3), Starbase(3, 46)});
    const std::vector<uint8_t> planets_before = [] {
        std::vector<uint8_t> b;
        ec::ReadFileBytes("Planets.dat", b);
        return b;
    }();
    kit::HeadlessDisplay display;
    Viewer v(display);
    ASSERT_TRUE(LoadData(v).Ok());
    EXPECT_EQ(v.planet_count, 2);
    EXPECT_EQ(v.planets[1], (PlanetEntry{1, 1, 0, 1}));
    EXPECT_EQ(v.planets[2], (PlanetEntry{45, 45, 101, 5}));
    // The starbase after the unconverted one is still reached by the map
    // drawing, which stops at the first entry with X 0.
    EXPECT_EQ(v.ships[1], (ShipEntry{kKindFleet, 2, 2, 1}));
    EXPECT_EQ(v.ships[2], (ShipEntry{kKindStarbase, 3, 3, 1}));
    // The starbase at y 46 is left out too, so the third ship entry is still empty.
    EXPECT_EQ(v.ships[3].x, 0);
    ShutDownText(v);
    std::vector<uint8_t> planets_after;
    ec::ReadFileBytes("Planets.dat", planets_after);
    // Loading and shutting down leave the planet file byte for byte as written.
    EXPECT_EQ(planets_after, planets_before);
}

TEST_F(Loading, MoreRecordsThanTheTablesHoldAreCountedAndReported) {
    std::vector<ec::PlanetRecord> planets;
    // Record i lies at x = i % 45 + 1, y = i / 45 % 45 + 1; the last kept, i = 2024, gives (45,
    // 45).
    for (int i = 0; i < kPlanetEntries + 5; ++i) {
        planets.push_back(
            Planet(static_cast<uint8_t>(i % 45 + 1), static_cast<uint8_t>(i / 45 % 45 + 1), 100));
    }
    WriteRecords("Planets.dat", planets);
    // 498 fleets leave room for two of the five starbases in the 500-entry table; the last fleet,
    // record 497, sits at entry 498.
    WriteRecords("Navi.Dat", std::vector<ec::FleetRecord>(kShipEntries - 2, Fleet(1, 1)));
    WriteRecords("StarBase.Dat", std::vector<ec::StarbaseRecord>(5, Starbase(2, 2)));
    WriteRecords("Imperi.Dat", std::vector<ec::EmpireRecord>(27, Empire("E")));
    kit::HeadlessDisplay display;
    Viewer v(display);
    ASSERT_TRUE(LoadData(v).Ok());
    EXPECT_EQ(v.planet_count, kPlanetEntries);
    EXPECT_EQ(v.planets[kPlanetEntries], (PlanetEntry{45, 45, 100, kPlanetEntries}));
    EXPECT_EQ(v.ships[kShipEntries - 2], (ShipEntry{kKindFleet, 1, 1, kShipEntries - 3}));
    EXPECT_EQ(v.ships[kShipEntries], (ShipEntry{kKindStarbase, 2, 2, 1}));
    EXPECT_EQ(v.empire_count, kEmpireEntries);
    // The overflow of each table is reported: 27 - 25 empires, 5 planets, and 3 starbases.
    EXPECT_EQ(ShutDownText(v),
              "Quindar 1.0\nEnded.....\n"
              "2 empires not shown (the viewer holds 25).\n"
              "5 planets not shown (the viewer holds 2025).\n"
              "3 fleets and starbases not shown (the viewer holds 500).\n");
}

TEST_F(Loading, AShortPositionGridStopsWithTheRuntimeErrorReport) {
    // A position file of 2024 zero bytes makes loading fail with a disk-read error that names the
    // file.
    WriteBytes("Planets.Pos", 2024);
    kit::HeadlessDisplay display;
    Viewer v(display);
    const ec::FileResult r = LoadData(v);
    EXPECT_EQ(r.error, ec::IoError::kDiskRead);
    EXPECT_EQ(r.Place(), "read Planets.Pos");
}

TEST_F(Loading, APartialLastRecordIsNotRead) {
    // Two whole 105-byte records of 3s followed by 50 more bytes: only the two are loaded, each at
    // (3, 3) with owner 3.
    WriteBytes("Planets.dat", 105 * 2 + 50, 3);
    kit::HeadlessDisplay display;
    Viewer v(display);
    ASSERT_TRUE(LoadData(v).Ok());
    EXPECT_EQ(v.planet_count, 2);
    EXPECT_EQ(v.planets[2], (PlanetEntry{3, 3, 3, 2}));
}

}  // namespace
}  // namespace quindar
