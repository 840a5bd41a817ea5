// Lattor's program run in-process on the headless console: messages and
// their order, the grid file, the previous grid kept on failed runs, and the
// title screen in colour mode.
#include "lattor/program.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/durable_file.h"
#include "conkit/headless.h"
#include "conkit/helpers.h"
#include "lattor/tests/support.h"

namespace lattor {
namespace {

using conkit::HeadlessConsole;
using conkit::HeadlessOptions;
using namespace testing;

// The two banner lines every transcript begins with, in the order WriteBanner prints them.
const std::vector<std::string> kBanner = {std::string(kBannerLine), std::string(kMakerLine)};

// Console options for a plain run: the mono mode gets mono equipment, any other mode colour
// equipment. With the default mono mode no title screen is shown and no key is awaited, so these
// runs need no scripted keys.
HeadlessOptions PlainMode(int mode = conkit::kModeMono) {
    return {mode,
            mode == conkit::kModeMono ? conkit::kEquipmentMono80 : conkit::kEquipmentColour80};
}

// A whole expected transcript: the banner followed by the lines a run prints after it, compared
// against TranscriptLines.
std::vector<std::string> Lines(std::initializer_list<std::string> tail) {
    std::vector<std::string> out = kBanner;
    out.insert(out.end(), tail);
    return out;
}

// Each sample size goes through RunLattor end to end. The grid must hold exactly the sample's
// planets and the temporary name of the grid must be gone after the rename.
TEST(LattorProgramTest, SampleCapturesGiveExactlyTheirPlanets) {
    for (int size : {18, 27, 36, 45}) {
        SCOPED_TRACE("galaxy" + std::to_string(size));
        TempDir dir;
        HeadlessConsole con(PlainMode());
        const std::vector<std::string> params = {
            SamplePath("galaxy" + std::to_string(size) + ".cap")};
        EXPECT_EQ(RunLattor(con, params), RunEnd::kMapWritten);
        Cells cells;
        ASSERT_TRUE(GridCells(ReadBytes("Planets.pos"), cells));
        const Cells expected = SamplePositions(size);
        // Guards the comparison below: an empty expectation would also match a grid with no
        // planets.
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(cells, expected);
        const std::string size_line =
            "Map " + std::to_string(size) + "x" + std::to_string(size) + " Detected";
        EXPECT_EQ(con.headless().TranscriptLines(),
                  Lines({"Searching start of file", size_line, "", "Ok."}));
        EXPECT_FALSE(std::filesystem::exists(ec::TempNameFor(kPositionFileName)));
    }
}

// One run with its capture, whether a parameter is passed, the expected end, the transcript tail
// and the grid left behind.
struct RunCase {
    const char* name;
    std::optional<std::vector<uint8_t>> capture;  // none: the file is missing
    bool with_param;
    RunEnd end;
    std::vector<std::string> tail;  // transcript after the banner
    std::optional<Cells> grid;      // none: the previous grid stays
};

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

TEST(LattorProgramTest, RunsEndWithTheirMessagesAndGrid) {
    // An 18 x 18 map with one planet per row at column 1 + y % 18: row 18 gives column 1, row 17
    // gives column 18.
    std::vector<std::string> map18 = {kHeader};
    for (int y = 18; y >= 1; --y) map18.push_back(RowLine(y, {1 + y % 18}));
    Cells cells18;
    for (int y = 18; y >= 1; --y) cells18.insert({1 + y % 18, y});
    // After an 18 map, a line with "18" is row 18 of a second strip.
    std::vector<std::string> further_strip = map18;
    further_strip.push_back("Turn 18 of 80  *");  // '*' at position 16: X 19 + 11 / 4
    Cells further_cells = cells18;
    further_cells.insert({21, 18});
    // The same map with line feeds only, as a capture saved on Linux.
    std::string lf_only;
    for (const auto& l : map18) lf_only += l + "\n";
    // Appended from two terminal programs: the map starts in a CR LF part
    // and goes on in an LF part.
    std::string appended = "chatter\r\n";
    // The header and rows 18 to 15 end in CR LF and the rest in LF only, so the line ending
    // changes in the middle of the map.
    for (std::size_t i = 0; i < map18.size(); ++i) appended += map18[i] + (i < 5 ? "\r\n" : "\n");

    const std::vector<RunCase> cases = {
        {"no parameter",
         std::nullopt,
         false,
         RunEnd::kUsage,
         {"Lattor [capture_file]"},
         std::nullopt},
        {"missing capture",
         std::nullopt,
         true,
         RunEnd::kFileNotFound,
         {"File not found!"},
         std::nullopt},
        {"empty capture",
         Bytes(""),
         true,
         RunEnd::kMapError,
         {"Searching start of file", "", "error!", ""},
         std::nullopt},
        {"no header",
         CaptureBytes({"Hello 45", "45| * |", "bye"}),
         true,
         RunEnd::kMapError,
         {"Searching start of file", "", "error!", "bye"},
         std::nullopt},
        {"header with trailing blank",
         CaptureBytes({kHeader + " ", RowLine(45, {1})}),
         true,
         RunEnd::kMapError,
         {"Searching start of file", "", "error!", RowLine(45, {1})},
         std::nullopt},
        {"size 30",
         CaptureBytes({kHeader, "30|   | * |", RowLine(29, {})}),
         true,
         RunEnd::kMapError,
         {"Searching start of file", "", "error!", "30|   | * |"},
         std::nullopt},
        {"size 4",
         CaptureBytes({"x", kHeader, "4", "45"}),
         true,
         RunEnd::kMapError,
         {"Searching start of file", "", "error!", "4"},
         std::nullopt},
        {"blank before size",
         CaptureBytes({kHeader, " 45| * |"}),
         true,
         RunEnd::kMapError,
         {"Searching start of file", "", "error!", " 45| * |"},
         std::nullopt},
        {"header is the last line",
         CaptureBytes({"menu 45", kHeader}),
         true,
         RunEnd::kMapWritten,
         {"Searching start of file", "", "Ok."},
         Cells{}},
        {"map of 18",
         CaptureBytes(map18),
         true,
         RunEnd::kMapWritten,
         {"Searching start of file", "Map 18x18 Detected", "", "Ok."},
         cells18},
        {"carriage returns only",
         CaptureBytes(map18, "\r"),
         true,
         RunEnd::kMapWritten,
         {"Searching start of file", "Map 18x18 Detected", "", "Ok."},
         cells18},
        {"line feeds only",
         Bytes(lf_only),
         true,
         RunEnd::kMapWritten,
         {"Searching start of file", "Map 18x18 Detected", "", "Ok."},
         cells18},
        {"line feeds and one carriage return",
         Bytes(lf_only + "\r"),
         true,
         RunEnd::kMapWritten,
         {"Searching start of file", "Map 18x18 Detected", "", "Ok."},
         cells18},
        {"appended: carriage returns and line feeds, then line feeds",
         Bytes(appended),
         true,
         RunEnd::kMapWritten,
         {"Searching start of file", "Map 18x18 Detected", "", "Ok."},
         cells18},
        {"Ctrl-Z ends the capture",
         Bytes(kHeader + "\r\n" + RowLine(18, {4}) + "\r\n\x1a" + RowLine(17, {5}) + "\r\n"),
         true,
         RunEnd::kMapWritten,
         {"Searching start of file", "Map 18x18 Detected", "", "Ok."},
         Cells{{4, 18}}},
        {"small map then a further strip",
         CaptureBytes(further_strip),
         true,
         RunEnd::kMapWritten,
         {"Searching start of file", "Map 18x18 Detected", "", "Ok."},
         further_cells},
    };
    // A previous grid of kSize bytes all set to 1. A run that writes no grid must leave these
    // bytes unchanged, which the else branch below compares.
    const std::vector<uint8_t> previous(ec::PositionGrid::kSize, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        // Written before every case, including the failing ones, so each case shows whether the
        // previous grid survives.
        WriteBytes("Planets.pos", previous);
        if (c.capture) WriteBytes("map.cap", *c.capture);
        HeadlessConsole con(PlainMode());
        std::vector<std::string> params;
        if (c.with_param) params.push_back("map.cap");
        // In the "no parameter" case params stays empty, which gives the usage line.
        EXPECT_EQ(RunLattor(con, params), c.end);
        // Compared as text: a line of the capture with a carriage return holds
        // its line feeds.
        std::string expected;
        // Each line is closed with a line feed. After "error!" the transcript shows the line the
        // scan stopped on: "bye" for a capture without header, "4" (not the later "45") for the
        // bad size, and an empty line for an empty capture.
        for (const auto& l : kBanner) expected += l + "\n";
        for (const auto& l : c.tail) expected += l + "\n";
        EXPECT_EQ(con.headless().Transcript(), expected);
        if (c.grid) {
            Cells cells;
            ASSERT_TRUE(GridCells(ReadBytes("Planets.pos"), cells));
            EXPECT_EQ(cells, *c.grid);
        } else {
            EXPECT_EQ(ReadBytes("Planets.pos"), previous);
        }
        // Checked in every case, failing or not: no temporary grid file is left.
        EXPECT_FALSE(std::filesystem::exists(ec::TempNameFor(kPositionFileName)));
    }
}

// An existing grid spelt in capitals is the file that gets rewritten; no second, mixed-case file
// appears beside it.
TEST(LattorProgramTest, OtherSpellingOfTheGridFileIsReplacedNotDoubled) {
    TempDir dir;
    WriteBytes("PLANETS.POS", std::vector<uint8_t>(10, 7));
    WriteBytes("map.cap", CaptureBytes({kHeader, RowLine(18, {3})}));
    HeadlessConsole con(PlainMode());
    const std::vector<std::string> params = {"map.cap"};
    EXPECT_EQ(RunLattor(con, params), RunEnd::kMapWritten);
    Cells cells;
    ASSERT_TRUE(GridCells(ReadBytes("PLANETS.POS"), cells));
    EXPECT_EQ(cells, (Cells{{3, 18}}));
    EXPECT_FALSE(std::filesystem::exists("Planets.pos"));
}

// --- title screen ---

constexpr std::string_view kBannerFill = " Lattor V 1.00 ";

// The screen text of a window row (window rows count from 1 at screen row 6,
// columns 21-59).
std::string WindowRow(const conkit::Console& con, int row) { return con.RowText(5 + row, 21, 59); }

// Window rows span columns 21 to 59, 39 characters, so expected texts are padded with blanks to
// that width before comparing with RowText.
std::string Padded(std::string s, std::size_t width = 39) {
    s.resize(width, ' ');
    return s;
}

// The last planet in reading order: strips left to right, rows top down,
// columns left to right within a row.
std::pair<int, int> LastPlanetRead(const Cells& cells) {
    // Starts at 0,0, which is returned for an empty set. Each later cell in the walk overwrites
    // it, so the last planet in reading order wins. For base 37 the loop runs to x = 54; those
    // cells lie outside the map and are never in the set.
    std::pair<int, int> last{0, 0};
    for (int base : {1, 19, 37})
        for (int y = 45; y >= 1; --y)
            for (int x = base; x < base + 18; ++x)
                if (cells.count({x, y})) last = {x, y};
    return last;
}

// The steps are called by hand in RunLattor's order. saved_mode is taken from the console before
// anything changes the screen, so CloseTitleScreen can set it back.
TEST(LattorTitleScreenTest, ColourRunShowsBannerWindowAndProgressThenRestores) {
    TempDir dir;
    HeadlessConsole con;  // LastMode 3, colour adapter
    Lattor app(con);
    WriteBanner(app);
    app.saved_mode = con.LastMode();
    ASSERT_TRUE(OpenMapFiles(app, SamplePath("galaxy45.cap")));
    ShowTitleScreen(app);
    // No key is scripted: the run stops at the key wait, with the screen as
    // the player sees it.
    EXPECT_THROW(ScanGalaxyMap(app), conkit::ScriptedKeysExhausted);

    // Banner fill everywhere outside the window, continuing row to row.
    for (int row = 2; row <= 24; ++row)
        for (int col = 1; col <= 80; ++col) {
            // Skips the window with its frame. The shadow cells at column 61 and row 18 are still
            // checked here: they keep the fill character and only their attribute changes.
            if (col >= 20 && col <= 60 && row >= 5 && row <= 17) continue;
            // The fill runs as one stream from row 2 column 1. Row 3 column 1 gives index 80 % 15
            // = 5, so row 3 starts with the sixth character of the fill.
            const std::size_t i =
                static_cast<std::size_t>((row - 2) * 80 + col - 1) % kBannerFill.size();
            ASSERT_EQ(con.Peek(col, row).ch, static_cast<uint8_t>(kBannerFill[i]))
                << col << "," << row;
        }
    // Attributes are a foreground plus 16 times a background: the fill is colour 12 on colour 4,
    // and the shadow below has attribute 8 (colour 8 on background 0).
    EXPECT_EQ(con.Peek(1, 2).attr, 12 + 16 * 4);
    EXPECT_EQ(con.Peek(61, 10).attr, 8);  // shadow right of the window
    EXPECT_EQ(con.Peek(40, 18).attr, 8);  // shadow under the window

    // Status lines: centred, yellow on red.
    for (int row : {1, 25}) {
        const std::string text = con.RowText(row);
        const auto first = text.find_first_not_of(' ');
        const auto last = text.find_last_not_of(' ');
        ASSERT_NE(first, std::string::npos);
        // Centring allows one column of slack. A 13-character text starting at index 33 ends at
        // 45, leaving 34 blanks on the right; the difference of 1 passes.
        EXPECT_LE(first > 79 - last ? first - (79 - last) : (79 - last) - first, 1u) << text;
        EXPECT_EQ(con.Peek(1, row).attr, 14 + 16 * 4);
    }
    EXPECT_NE(con.RowText(1).find("Lattor V 1.00"), std::string::npos);
    EXPECT_NE(con.RowText(25).find("Quindar"), std::string::npos);

    // The frame (top set) and the window's lines, white on green.
    EXPECT_EQ(con.Peek(20, 5).ch, 213);
    EXPECT_EQ(con.Peek(60, 17).ch, 190);
    EXPECT_EQ(con.Peek(21, 6).attr, 15 + 16 * 2);
    const Cells planets = SamplePositions(45);
    // The window shows the last planet the scan read. Only the start of row 8 is compared, not its
    // padding.
    const auto [lx, ly] = LastPlanetRead(planets);
    const std::string found_at = "Planet found at " + std::to_string(lx) + "," + std::to_string(ly);
    EXPECT_EQ(WindowRow(con, 1), Padded(std::string(kBannerLine)));
    EXPECT_EQ(WindowRow(con, 2), Padded(std::string(kMakerLine)));
    EXPECT_EQ(WindowRow(con, 3), Padded("Searching start of file"));
    EXPECT_EQ(WindowRow(con, 4), Padded("Map 45x45 Detected"));
    EXPECT_EQ(WindowRow(con, 8).substr(0, found_at.size()), found_at);
    // The count follows the colon with no blank in between.
    EXPECT_EQ(WindowRow(con, 9), Padded("Planets found :" + std::to_string(planets.size())));
    EXPECT_EQ(WindowRow(con, 10), Padded("Ok."));
    EXPECT_EQ(WindowRow(con, 11), Padded("Press any key"));

    // The key ends the wait; the window closes and the mode is set again,
    // which clears the screen.
    con.headless().PushKey('x');
    CloseTitleScreen(app);
    EXPECT_EQ(con.headless().PendingKeys(), 0u);
    // Setting the saved mode again leaves a blank 80 x 25 screen and no open window.
    EXPECT_EQ(con.LastMode(), conkit::kModeColour80);
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(con.RowText(row), std::string(80, ' ')) << row;
    EXPECT_EQ(app.windows.top_window, nullptr);

    Cells cells;
    ASSERT_TRUE(GridCells(ReadBytes("Planets.pos"), cells));
    EXPECT_EQ(cells, planets);
}

// No banner is written in this run. The error lines and the capital-K prompt fill rows 4 to 7, and
// the failed map writes no grid.
TEST(LattorTitleScreenTest, ErrorRunPromptsWithCapitalKAndWaitsForAKey) {
    TempDir dir;
    WriteBytes("bad.cap", CaptureBytes({kHeader, "30|"}));
    HeadlessConsole con;
    Lattor app(con);
    app.saved_mode = con.LastMode();
    ASSERT_TRUE(OpenMapFiles(app, "bad.cap"));
    ShowTitleScreen(app);
    EXPECT_THROW(ScanGalaxyMap(app), conkit::ScriptedKeysExhausted);
    EXPECT_EQ(WindowRow(con, 4), Padded(""));
    EXPECT_EQ(WindowRow(con, 5), Padded("error!"));
    EXPECT_EQ(WindowRow(con, 6), Padded("30|"));
    EXPECT_EQ(WindowRow(con, 7), Padded("Press any Key"));
    EXPECT_FALSE(std::filesystem::exists("Planets.pos"));
}

// A whole colour run waits for exactly one key: the blank is taken and 'y' stays pending. The
// screen is cleared at the end, and the transcript's last line ends with the prompt.
TEST(LattorTitleScreenTest, FullColourRunTakesOneKey) {
    TempDir dir;
    HeadlessConsole con;
    con.headless().PushKey(' ');
    con.headless().PushKey('y');  // must be left over
    const std::vector<std::string> params = {SamplePath("galaxy27.cap")};
    EXPECT_EQ(RunLattor(con, params), RunEnd::kMapWritten);
    EXPECT_EQ(con.headless().PendingKeys(), 1u);
    EXPECT_EQ(con.RowText(2), std::string(80, ' '));
    const auto lines = con.headless().TranscriptLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().substr(lines.back().size() - 13), "Press any key");
}

// 17 full rows of 18 cells give 306 planets. The count is held in eight bits (planets_found), so
// the window shows 306 % 256 = 50, while the last planet read is cell 18 of row 29.
TEST(LattorTitleScreenTest, PlanetCountIsEightBits) {
    TempDir dir;
    std::vector<std::string> lines = {kHeader};
    std::set<int> all;
    for (int c = 1; c <= 18; ++c) all.insert(c);
    for (int y = 45; y >= 29; --y) lines.push_back(RowLine(y, all));  // 17 x 18 = 306
    WriteBytes("many.cap", CaptureBytes(lines));
    HeadlessConsole con;
    Lattor app(con);
    app.saved_mode = con.LastMode();
    ASSERT_TRUE(OpenMapFiles(app, "many.cap"));
    ShowTitleScreen(app);
    EXPECT_THROW(ScanGalaxyMap(app), conkit::ScriptedKeysExhausted);
    EXPECT_EQ(WindowRow(con, 8), Padded("Planet found at 18,29"));
    EXPECT_EQ(WindowRow(con, 9), Padded("Planets found :" + std::to_string(306 % 256)));
}

// In the BW and mono modes no key is scripted, so any key wait would throw. The banner stays as
// the first screen row and the title fill appears on no row.
TEST(LattorTitleScreenTest, OtherModesShowNoScreenAndWaitForNoKey) {
    for (int mode : {conkit::kModeBw80, conkit::kModeMono}) {
        SCOPED_TRACE(mode);
        TempDir dir;
        HeadlessConsole con(PlainMode(mode));
        const std::vector<std::string> params = {SamplePath("galaxy45.cap")};
        // No key scripted: a key wait would throw.
        EXPECT_EQ(RunLattor(con, params), RunEnd::kMapWritten);
        EXPECT_EQ(con.headless().TranscriptLines(),
                  Lines({"Searching start of file", "Map 45x45 Detected", "", "Ok."}));
        EXPECT_EQ(con.RowText(1), Padded(std::string(kBannerLine), 80));
        for (int row = 1; row <= 25; ++row)
            EXPECT_EQ(con.RowText(row).find("Lattor V 1.00"), std::string::npos) << row;
    }
}

}  // namespace
}  // namespace lattor
