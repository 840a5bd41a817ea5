// The planet editing flow through the whole viewer, typed and clicked as a
// player does: a right click on a planet opens the panel with its buttons,
// Edit runs the form and the owner chooser, Save writes Planets.dat. The
// saved bytes are checked field by field, the rest of the file is left as it
// was, and the map shows the new owner colour at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/folder_lock.h"
#include "fixture_data.h"
#include "kit/graph.h"
#include "kit/testing/golden.h"
#include "planet_record_check.h"
#include "quindar/viewer.h"
#include "screen_check.h"
#include "viewer_run.h"

namespace quindar::testing {
namespace {

constexpr std::size_t kRecord = ec::PlanetRecord::kSize;

// A screen point inside cell c of the map.
std::string At(FixtureCell c) {
    return std::to_string(86 + 12 * c.x) + " " + std::to_string(458 - 10 * c.y);
}

// Replaces each {name} of the script by the point of its cell.
std::string WithCells(std::string s) {
    const std::pair<const char*, FixtureCell> cells[] = {
        {"{norecord}", kNoRecord}, {"{mine}", kMine}, {"{notingrid}", kNotInGrid}};
    for (const auto& [key, cell] : cells) {
        for (std::size_t at; (at = s.find(key)) != std::string::npos;) {
            s.replace(at, std::string(key).size(), At(cell));
        }
    }
    return s;
}

// The planet mark of cell c shown in `colour` (and nothing else there).
::testing::AssertionResult MarkInColour(const kit::Frame& f, FixtureCell c, int colour) {
    const TextSpec mark{kit::kDefaultFont, 1, kit::kCenterText, 80, 1, 639, 465};
    const int cx = 12 * c.x + 6;
    const int cy = 457 - 10 * c.y;
    return SamePixels(TextPixels(mark, cx, cy, "*"),
                      PixelsOfColour(f, 80 + cx - 5, 1 + cy - 4, 80 + cx + 5, 1 + cy + 4, colour));
}

// The two lines of the message box in the frame.
::testing::AssertionResult MessageIs(const kit::Frame& f, const char* first, const char* second) {
    const TextSpec box{kit::kDefaultFont, 1, kit::kLeftText, 150, 200, 450, 250};
    auto result =
        SamePixels(TextPixels(box, 10, 15, first), PixelsOfColour(f, 151, 205, 449, 223, 14));
    if (!result) return result << " (first line)";
    result = SamePixels(TextPixels(box, 10, 35, second), PixelsOfColour(f, 151, 224, 449, 244, 14));
    if (!result) return result << " (second line)";
    return ::testing::AssertionSuccess();
}

// The panels of planets at columns up to 22 open on the right half: Edit
// at (490, 210), Save at (570, 210), Exit at (410, 210).
const char* kCreateScript = R"(
click 40 165
shot map
rclick {notingrid}
shot map_after_empty_cell
rclick {norecord}
shot panel_blank
click 490 210
shot form
type New Hope
key Return
shot chooser
click 265 60
click 400 100
shot chooser_still
click 400 60
type 3015
key Return
type 300
key Return
shot production_refused
key BackSpace
key BackSpace
key BackSpace
type 44
key Return
type 12a
key Return
shot potential_refused
key BackSpace
key BackSpace
key BackSpace
type 0
key Return
type 55
key Return
type 7
key Return
shot panel_edited
click 570 210
shot saved
call saved_once
rclick {norecord}
shot panel_reopened
click 570 210
call saved_twice
click 40 115
click 40 365
)";

class PlanetCreateFlow : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        TempWorkDir dir;
        WriteFixtureData();
        before_ = new std::vector<uint8_t>(PlanetFileBytes());
        once_ = new std::vector<uint8_t>();
        twice_ = new std::vector<uint8_t>();
        result_ = new RunResult(RunViewerScript(
            WithCells(kCreateScript), {{"saved_once", [] { *once_ = PlanetFileBytes(); }},
                                       {"saved_twice", [] { *twice_ = PlanetFileBytes(); }}}));
    }
    static void TearDownTestSuite() {
        delete result_;
        delete before_;
        delete once_;
        delete twice_;
    }
    const kit::Frame& Shot(const std::string& name) {
        static const kit::Frame empty;
        auto it = result_->shots.find(name);
        if (it == result_->shots.end()) {
            ADD_FAILURE() << "no shot " << name;
            return empty;
        }
        return it->second;
    }
    static RunResult* result_;
    static std::vector<uint8_t>* before_;
    static std::vector<uint8_t>* once_;
    static std::vector<uint8_t>* twice_;
};
RunResult* PlanetCreateFlow::result_ = nullptr;
std::vector<uint8_t>* PlanetCreateFlow::before_ = nullptr;
std::vector<uint8_t>* PlanetCreateFlow::once_ = nullptr;
std::vector<uint8_t>* PlanetCreateFlow::twice_ = nullptr;

const RecordImage kNewHope{7, 12,  0,  1,   "New Hope", "3015", 44,  0, 55,
                           7, 440, 44, 255, 255,        255,    255, ""};

TEST_F(PlanetCreateFlow, RunsToQuitWithThePointerShownAtEveryShot) {
    ASSERT_TRUE(result_->script_ok) << result_->error;
    EXPECT_EQ(result_->exit_code, 0);
    // The form hides the pointer while the player types.
    for (const auto& [name, visible] : result_->pointer_visible) {
        const bool in_form =
            name == "form" || name == "production_refused" || name == "potential_refused";
        EXPECT_EQ(visible, !in_form) << name;
    }
}

TEST_F(PlanetCreateFlow, FirstSaveAppendsTheRecordFieldByField) {
    ASSERT_EQ(once_->size(), before_->size() + kRecord);
    EXPECT_TRUE(std::equal(before_->begin(), before_->end(), once_->begin()))
        << "earlier records changed";
    EXPECT_TRUE(RecordFieldsAre(*once_, 7, BytesOf(kNewHope)));
}

// A value the record cannot hold is refused with the field's range, kept
// for correction, and the form goes on only with a value that fits.
TEST_F(PlanetCreateFlow, OutOfRangeAndNonNumericValuesAreRefused) {
    const TextSpec form{kit::kDefaultFont, 1, kit::kLeftText, 340, 260, 639, 400};
    for (const auto& [shot, typed, message, y] :
         {std::tuple{"production_refused", "300", "0 to 254", 40},
          std::tuple{"potential_refused", "12a", "0 to 254", 50}}) {
        SCOPED_TRACE(shot);
        const kit::Frame& f = Shot(shot);
        EXPECT_TRUE(SamePixels(TextPixels(form, 112, 85, message),
                               PixelsOfColour(f, 341, 340, 638, 350, 15)));
        // The field is asked again with the refused text in it.
        EXPECT_TRUE(SamePixels(TextPixels(form, 112, y, typed),
                               PixelsOfColour(f, 452, 260 + y - 4, 452 + 23, 260 + y + 4, 14)));
    }
}

TEST_F(PlanetCreateFlow, SaveInALaterPanelRewritesTheSameRecord) {
    EXPECT_EQ(*twice_, *once_);
    // The panel opened again shows the saved record, not a blank one.
    EXPECT_NE(Shot("panel_reopened"), Shot("panel_blank"));
}

TEST_F(PlanetCreateFlow, TheMapShowsTheNewOwnerColourAtOnce) {
    // Empire 1 is an ENEMY: light red; grey before, as a planet without a record.
    EXPECT_TRUE(MarkInColour(Shot("saved"), kNoRecord, 12));
}

// A cell whose grid byte is 0 opens nothing, though a record names it:
// only the readout boxes follow the pointer.
TEST_F(PlanetCreateFlow, RightClickOnACellWithoutAPlanetDoesNothing) {
    EXPECT_TRUE(SameOutside(Shot("map_after_empty_cell"), Shot("map"), 30, 10, 50, 40));
    EXPECT_NE(Shot("map_after_empty_cell"), Shot("map"));
}

TEST_F(PlanetCreateFlow, ChooserIgnoresEmptyLinesAndClicksOutside) {
    EXPECT_EQ(Shot("chooser_still"), Shot("chooser"));
}

TEST_F(PlanetCreateFlow, GoldenPanelFormAndChooser) {
    const std::string dir = QUINDAR_GOLDEN_DIR;
    EXPECT_TRUE(kit::testing::MatchesGolden(Shot("panel_blank"), result_->palette,
                                            dir + "/planet_panel_blank.png"));
    EXPECT_TRUE(
        kit::testing::MatchesGolden(Shot("form"), result_->palette, dir + "/planet_form.png"));
    EXPECT_TRUE(
        kit::testing::MatchesGolden(Shot("chooser"), result_->palette, dir + "/owner_chooser.png"));
    EXPECT_TRUE(kit::testing::MatchesGolden(Shot("panel_edited"), result_->palette,
                                            dir + "/planet_panel_edited.png"));
}

// Editing the player's own planet: Enter on the unchanged name keeps it
// with its trailing blanks, the chooser's Exit keeps the owner, emptied fields store the
// not-available values and the possible values then stay. Exit after an
// Edit writes nothing.
TEST(PlanetEditFlow, SaveInPlaceKeepsWhatWasNotChanged) {
    TempWorkDir dir;
    WriteFixtureData();
    const std::vector<uint8_t> before = PlanetFileBytes();
    std::vector<uint8_t> after_exit;
    const RunResult run =
        RunViewerScript(WithCells(R"(
click 40 165
rclick {mine}
click 490 210
type Renamed
key Return
click 400 330
key Return
key Return
key Return
key Return
key Return
click 410 210
call after_exit
rclick {mine}
click 490 210
key Return
click 400 330
key Return
key BackSpace
key BackSpace
key Return
key Return
type 5
key Return
key BackSpace
key BackSpace
key Return
click 570 210
shot saved
click 40 115
click 40 365
)"),
                        {{"after_exit", [&] { after_exit = PlanetFileBytes(); }}});
    ASSERT_TRUE(run.script_ok) << run.error;
    EXPECT_EQ(after_exit, before);
    const std::vector<uint8_t> after = PlanetFileBytes();
    ASSERT_EQ(after.size(), before.size());
    const RecordImage homeworld{
        10, 20, 1, 0, "Homeworld Prime Station   ", "", 255, 77, 1205, 9999, 0, 0, 0, 0, 88, 0, ""};
    EXPECT_TRUE(RecordFieldsAre(after, 0, BytesOf(homeworld)));
    EXPECT_TRUE(std::equal(before.begin() + kRecord, before.end(), after.begin() + kRecord));
    EXPECT_TRUE(MarkInColour(run.shots.at("saved"), kMine, 10));
}

// Esc in the form, even after a refused value, leaves the form and the panel
// as Exit does: nothing is written, and the panel opened again shows the
// record as it was.
TEST(PlanetEditFlow, EscInTheFormLeavesWithoutSaving) {
    TempWorkDir dir;
    WriteFixtureData();
    const std::vector<uint8_t> before = PlanetFileBytes();
    const RunResult run = RunViewerScript(WithCells(R"(
click 40 165
rclick {mine}
shot panel
click 490 210
type Renamed
key Return
click 400 330
type abc
key Return
key Escape
shot after_escape
rclick {mine}
shot reopened
click 410 210
click 40 115
click 40 365
)"));
    ASSERT_TRUE(run.script_ok) << run.error;
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(PlanetFileBytes(), before);
    // The panel closed with the form: the map is back, with no popup.
    EXPECT_NE(run.shots.at("after_escape"), run.shots.at("panel"));
    // The panel shows the record as it was (the readouts of the left column
    // follow the pointer).
    EXPECT_TRUE(SameOutside(run.shots.at("reopened"), run.shots.at("panel"), 0, 0, 81, 440));
}

// A planet table whose entries are all taken (one per cell; a duplicate
// fills the last) cannot take a new planet.
void FillPlanetTable() {
    ec::RecordFile file(kRecord);
    ASSERT_EQ(file.Create("Planets.dat"), ec::IoError::kNone);
    for (int x = 1; x <= 45; ++x) {
        for (int y = 1; y <= 45; ++y) {
            ec::PlanetRecord p;
            p.x = static_cast<uint8_t>(x);
            p.y = static_cast<uint8_t>(x == kNoRecord.x && y == kNoRecord.y ? 1 : y);
            p.owner = 100;
            ASSERT_EQ(file.Write(p), ec::IoError::kNone);
        }
    }
}

// A Harvex run stopped half-way leaves the database as Planets.Tmp and its
// scratch file of captured planets under the name Planets.dat.
void LeaveInterruptedUpdate() {
    ec::RecordFile file(kRecord);
    ASSERT_EQ(file.Create("Planets.Tmp"), ec::IoError::kNone);
}

// Saves that must not write: nothing is written, a message says why, and a
// click closes it with the panel as it was.
TEST(PlanetEditFlow, RefusedSavesWriteNothingAndSayWhy) {
    struct Case {
        const char* name;
        void (*prepare)();
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {"table full", FillPlanetTable, "The planet table is full:", "this planet is not saved."},
        {"Harvex interrupted", LeaveInterruptedUpdate, "A Harvex run was interrupted.",
         "Run Harvex again, then Save."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        WriteFixtureData();
        c.prepare();
        const std::vector<uint8_t> before = PlanetFileBytes();
        const RunResult run = RunViewerScript(WithCells(R"(
click 40 165
rclick {norecord}
shot before_save
click 570 210
shot refused
click 300 225
shot after_message
click 410 210
shot after_exit
click 40 115
click 40 365
)"));
        ASSERT_TRUE(run.script_ok) << run.error;
        EXPECT_EQ(PlanetFileBytes(), before);
        // Exit puts back the grey mark of a planet without a record.
        EXPECT_TRUE(MarkInColour(run.shots.at("after_exit"), kNoRecord, 7));
        EXPECT_TRUE(MessageIs(run.shots.at("refused"), c.first, c.second));
        EXPECT_EQ(run.shots.at("after_message"), run.shots.at("before_save"));
    }
}

// Harvex holds the data-folder lock: the save waits a few seconds, says so
// and writes nothing; once Harvex is done, Save again writes the record.
TEST(PlanetEditFlow, SaveWaitsForARunningConverterAndCanBeTriedAgain) {
    TempWorkDir dir;
    WriteFixtureData();
    const std::vector<uint8_t> before = PlanetFileBytes();
    ec::DataFolderLock converter;
    ASSERT_TRUE(converter.TryAcquire());
    std::vector<uint8_t> while_busy;
    const RunResult run = RunViewerScript(WithCells(R"(
click 40 165
rclick {norecord}
click 570 210
shot busy
call converter_done
click 300 225
click 570 210
click 40 115
click 40 365
)"),
                                          {{"converter_done", [&] {
                                                while_busy = PlanetFileBytes();
                                                converter.Release();
                                            }}});
    ASSERT_TRUE(run.script_ok) << run.error;
    EXPECT_EQ(while_busy, before);
    EXPECT_TRUE(MessageIs(run.shots.at("busy"), "Harvex is updating the planets.",
                          "Click, then try Save again."));
    const std::vector<uint8_t> after = PlanetFileBytes();
    ASSERT_EQ(after.size(), before.size() + kRecord);
    const RecordImage blank{7,    12,   0,    100, "",  "",  255, 255, 9999,
                            9999, 9999, 9999, 255, 255, 255, 255, ""};
    EXPECT_TRUE(RecordFieldsAre(after, 7, BytesOf(blank)));
}

}  // namespace
}  // namespace quindar::testing
