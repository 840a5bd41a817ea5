// The planet database update over real files: the final Planets.dat bytes,
// the message lines, and the files left behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "conkit/windows.h"
#include "harvex/merge.h"
#include "harvex_test_support.h"

namespace harvex {
namespace {

// Collects the names of the current directory's entries and sorts them, because directory_iterator
// yields entries in no set order and the tests compare the listing against a fixed vector.
std::vector<std::string> DirectoryListing() {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator("."))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Fixture over testing::TempDirTest; every file these tests read or write is named relative to the
// current directory.
class MergeFiles : public testing::TempDirTest {};

using FileCase = MergeCase<std::vector<std::string>>;

// Each case writes its database to Planets.dat, captures its planets into a fresh Session, merges,
// then checks three things: the directory holds Planets.dat alone, its bytes equal the expected
// records, and the printed lines match.
TEST_F(MergeFiles, FinalDatabaseAndMessages) {
    const auto home = PlanetAt(10, 10, 1, 0, "Home");
    const auto home_now = PlanetAt(10, 10, 1, 0, "Home", "Building");
    const auto colony = PlanetAt(11, 12, 1, 0, "Colony");
    const auto fresh = PlanetAt(30, 31, 1, 0, "Fresh");
    const auto enemy = PlanetAt(5, 6, 0, 7, "Enemy world", "seen in year 3");
    const auto gone = PlanetAt(20, 2, 0, 26, "Gone", "");
    const auto back = PlanetAt(20, 2, 1, 0, "Gone", "Retaken");
    const auto twin_a = PlanetAt(4, 4, 1, 0, "Twin A");
    const auto twin_b = PlanetAt(4, 4, 1, 0, "Twin B");
    const auto twin_new = PlanetAt(4, 4, 1, 0, "Twin now");
    const auto rep_1 = PlanetAt(8, 8, 1, 0, "First report");
    const auto rep_2 = PlanetAt(8, 8, 1, 0, "Second report");

    // Fields in order: name, database records, captured records, expected database, expected
    // "Lost" lines. The expected results show that a captured record replaces the first database
    // record at its coordinates, that a later capture at the same coordinates wins, and that a
    // record the capture lacks is only marked lost when it is owned like home and colony; enemy
    // stays.
    const FileCase cases[] = {
        {"update in place", {enemy, home}, {home_now}, {enemy, home_now}, {}},
        {"append a new planet", {home}, {home, fresh}, {home, fresh}, {}},
        {"lost planet marked and reported",
         {home, colony, enemy},
         {home},
         {home, Lost(colony), enemy},
         {"Lost Colony"}},
        {"an earlier lost planet captured again", {gone, home}, {home, back}, {back, home}, {}},
        {"an enemy planet entered in the viewer stays", {enemy, home}, {home}, {enemy, home}, {}},
        {"duplicate coordinates in the database",
         {twin_a, twin_b},
         {twin_new},
         {twin_new, twin_b},
         {}},
        {"duplicate coordinates in the capture", {home}, {home, rep_1, rep_2}, {home, rep_2}, {}},
        {"capture without planets",
         {home, enemy, colony},
         {},
         {Lost(home), enemy, Lost(colony)},
         {"Lost Home", "Lost Colony"}},
        {"first run: empty database", {}, {home, colony}, {home, colony}, {}},
    };
    // Empties the directory before each case so that files left by the previous case cannot show
    // up in the listing check.
    for (const auto& tc : cases) {
        for (const auto& e : std::filesystem::directory_iterator("."))
            std::filesystem::remove_all(e.path());
        WriteBytes("Planets.dat", Bytes(tc.database));
        Session s;
        CapturePlanets(s.state, tc.captured);
        s.state.listing_read = true;  // the capture held the planet listing
        EXPECT_TRUE(MergeIntoDatabase(s.state)) << tc.name;

        // Nothing but Planets.dat may remain, so any other file the merge creates on the way must
        // be gone once it returns.
        EXPECT_EQ(DirectoryListing(), std::vector<std::string>{"Planets.dat"}) << tc.name;
        EXPECT_EQ(FileBytes("Planets.dat"), Bytes(tc.expected)) << tc.name;
        // The two fixed lines are followed by one "Lost <name>" line per lost planet, in database
        // order; "capture without planets" gives Lost Home before Lost Colony.
        std::vector<std::string> lines = {"Updating file........", "Serching Captured Planets..."};
        lines.insert(lines.end(), tc.lost.begin(), tc.lost.end());
        EXPECT_EQ(s.Lines(), lines) << tc.name;
    }
}

// The database is one whole record followed by three stray bytes, which are fewer than a record.
// Capturing home again rewrites record 0 with the same bytes and leaves the tail. Capturing only
// fresh marks home lost and appends fresh at record 1's offset, over the tail, so the file ends up
// exactly two records long.
TEST_F(MergeFiles, PartialLastRecordKeptUnlessARecordIsAppended) {
    const auto home = PlanetAt(10, 10, 1, 0, "Home");
    const auto fresh = PlanetAt(30, 31, 1, 0, "Fresh");
    std::vector<uint8_t> damaged = Bytes(std::vector<ec::PlanetRecord>{home});
    damaged.insert(damaged.end(), {9, 9, 9});

    WriteBytes("Planets.dat", damaged);
    {
        Session s;
        CapturePlanets(s.state, {home});
        s.state.listing_read = true;
        EXPECT_TRUE(MergeIntoDatabase(s.state));
    }
    // The tail survives because no record was appended and record 0 was rewritten unchanged.
    EXPECT_EQ(FileBytes("Planets.dat"), damaged);

    {
        Session s;
        CapturePlanets(s.state, {fresh});
        s.state.listing_read = true;
        EXPECT_TRUE(MergeIntoDatabase(s.state));
    }
    // Appended over the damaged tail, as writing record 1 in place does.
    EXPECT_EQ(FileBytes("Planets.dat"), Bytes(std::vector<ec::PlanetRecord>{Lost(home), fresh}));
}

// Keeps the text of screen rows 20 to 24 of every frame shown.
class RecordingBackend : public conkit::HeadlessBackend {
  public:
    // Calls the base Show first so the transcript is still kept, then copies screen rows 20 to 24
    // of the 80-column frame; the cell index (row - 1) * 80 + (col - 1) expects frames exactly 80
    // cells wide. Each row is stored as 80 characters plus a newline.
    void Show(const conkit::Frame& frame) override {
        conkit::HeadlessBackend::Show(frame);
        std::string rows;
        for (int row = 20; row <= 24; ++row) {
            for (int col = 1; col <= 80; ++col) {
                rows.push_back(static_cast<char>(frame.cells[(row - 1) * 80 + (col - 1)].ch));
            }
            rows.push_back('\n');
        }
        frames.push_back(rows);
    }
    // One entry per shown frame: 5 rows of 81 characters, 405 in all.
    std::vector<std::string> frames;
};

// A windowed merge shows an Update window while it runs, names each captured planet in it, and
// closes the window before returning.
TEST_F(MergeFiles, WindowedRunNamesEveryCapturedPlanetInTheUpdateWindow) {
    WriteBytes("Planets.dat", Bytes(std::vector<ec::PlanetRecord>{PlanetAt(1, 1, 1, 0, "Old")}));
    auto backend = std::make_unique<RecordingBackend>();
    RecordingBackend* recorder = backend.get();
    conkit::Console con(std::move(backend));  // colour mode
    RunState state;
    state.console = &con;
    state.windowed = true;
    state.listing_read = true;
    // The window set must be initialised on this console before the merge opens its window.
    conkit::InitWindows(state.windows, con);
    CapturePlanets(state, {PlanetAt(2, 2, 1, 0, "Alpha"), PlanetAt(3, 3, 1, 0, "Beta")});

    EXPECT_TRUE(MergeIntoDatabase(state));
    EXPECT_EQ(state.windows.window_count, 0);
    // Unlike the plain runs above, the windowed run also prints one "Updating <name>" line per
    // captured planet, in capture order. Old was not captured and listing_read is set, so it is
    // reported lost.
    EXPECT_EQ(recorder->TranscriptLines(),
              (std::vector<std::string>{"Updating file........", "Updating Alpha", "Updating Beta",
                                        "Serching Captured Planets...", "Lost Old"}));
    // While it was open, the Update window stood at rows 20-24 from column
    // 20, its title in the top frame row and the lines inside it.
    bool seen = false;
    // Worked offsets: each stored row takes 81 characters, so index 101 = 81 + 20 falls on row 21,
    // column 21. The title at index 21 is row 20, column 22. Both sit just inside a frame whose
    // left edge is column 20.
    for (const std::string& rows : recorder->frames) {
        const std::string top = rows.substr(0, 80);
        if (top.compare(21, 6, "Update") == 0 && rows.find("Updating Beta") == 81 + 20) seen = true;
    }
    EXPECT_TRUE(seen);
    // Row 20 of the live screen no longer shows the title.
    EXPECT_EQ(con.RowText(20).find("Update"), std::string::npos);  // closed again
}

}  // namespace
}  // namespace harvex
