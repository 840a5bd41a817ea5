// The keys of the viewer, through the headless display: Esc leaves each
// popup, panel and window as its exit click would and does nothing in the
// main menu; Ctrl+Q ends the program from anywhere; F11 turns full screen on
// and off; F12 writes the screen into the data folder and names it in the
// window title for a second.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "common/dos_files.h"
#include "fixture_data.h"
#include "kit/png.h"
#include "kit/testing/golden.h"
#include "quindar/window_keys.h"
#include "screen_check.h"
#include "shared_run.h"
#include "viewer_run.h"

namespace quindar::testing {
namespace {

const char* kEscapeScript = R"(
move 20 460
shot start
key Escape
shot main_after_escape
click 40 215
shot status
key Escape
shot after_status
click 40 265
shot sort
key Escape
shot after_sort
click 40 165
move 20 460
shot map
click 206 258
shot readout
key Escape
shot after_readout
rclick 206 258
shot panel
key Escape
shot after_panel
click 40 165
move 20 460
shot ships
click 386 208
shot fleets
key Escape
shot after_fleets
click 40 415
shot who_is
key Escape
shot after_who_is
click 40 265
move 386 208
shot picking
key Escape
shot after_picking
click 40 265
click 386 208
shot zoom
key Escape
shot after_zoom
key Escape
shot after_map
click 40 365
)";

class EscapeRun : public SharedRun<EscapeRun> {
  public:
    static void WriteData() { WriteFixtureData(); }
    static std::string Script() { return kEscapeScript; }
};

// The screens compared without the left column, whose readouts follow the
// pointer.
::testing::AssertionResult SameMap(const kit::Frame& a, const kit::Frame& b) {
    return SameOutside(a, b, 0, 0, 81, 440);
}

TEST_F(EscapeRun, EscLeavesEachPopupAndWindowAsItsExitWould) {
    ExpectRanToQuit();
    struct Case {
        const char* open;
        const char* after;
        const char* before;
    };
    const Case cases[] = {
        {"status", "after_status", "start"},   {"sort", "after_sort", "start"},
        {"readout", "after_readout", "map"},   {"panel", "after_panel", "map"},
        {"fleets", "after_fleets", "ships"},   {"who_is", "after_who_is", "ships"},
        {"picking", "after_picking", "ships"}, {"zoom", "after_zoom", "ships"},
        {"map", "after_map", "start"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open);
        EXPECT_FALSE(SameMap(Shot(c.open), Shot(c.before))) << "nothing was open";
        EXPECT_TRUE(SameMap(Shot(c.after), Shot(c.before)));
    }
}

TEST_F(EscapeRun, EscDoesNothingInTheMainMenu) {
    EXPECT_EQ(Shot("main_after_escape"), Shot("start"));
}

// Ctrl+Q inside a popup, and inside the planet form while typing: the
// program ends as Quit ends it, and nothing is saved.
TEST(CtrlQ, EndsTheProgramFromAnywhere) {
    for (const char* script : {"click 40 215\nkey ctrl+q\n",
                               "click 40 165\nrclick 206 258\nclick 490 210\ntype ab\nkey ctrl+q\n",
                               "click 40 165\nclick 40 265\nclick 386 208\nkey ctrl+q\n"}) {
        SCOPED_TRACE(script);
        TempWorkDir dir;
        WriteFixtureData();
        std::vector<uint8_t> before;
        ASSERT_EQ(ec::ReadFileBytes("Planets.dat", before), ec::IoError::kNone);
        const RunResult run = RunViewerScript(script);
        ASSERT_TRUE(run.script_ok) << run.error;
        EXPECT_EQ(run.exit_code, 0);
        EXPECT_EQ(run.output, "Quindar 1.0\nEnded.....\n");
        std::vector<uint8_t> after;
        ASSERT_EQ(ec::ReadFileBytes("Planets.dat", after), ec::IoError::kNone);
        EXPECT_EQ(after, before);
    }
}

TEST(WindowKeys, F11FullScreenAndF12PicturesNamedInTheTitle) {
    TempWorkDir dir;
    WriteFixtureData();
    const RunResult run = RunViewerScript(
        R"(
move 20 460
shot start
key F11
shot full
key F12
shot picture_1
key F11
shot windowed
click 40 215
key F12
shot picture_2
click 300 300
call wait
move 20 460
move 21 460
shot later
click 40 365
)",
        {{"wait", [] { std::this_thread::sleep_for(std::chrono::milliseconds(1100)); }}});
    ASSERT_TRUE(run.script_ok) << run.error;
    EXPECT_FALSE(run.full_screen.at("start"));
    EXPECT_TRUE(run.full_screen.at("full"));
    EXPECT_TRUE(run.full_screen.at("picture_1"));
    EXPECT_FALSE(run.full_screen.at("windowed"));
    EXPECT_EQ(run.shots.at("full"), run.shots.at("start"));

    EXPECT_EQ(run.titles.at("start"), "Quindar");
    EXPECT_EQ(run.titles.at("picture_1"), "Quindar \u2014 quindar-001.png");
    EXPECT_EQ(run.titles.at("picture_2"), "Quindar \u2014 quindar-002.png");
    EXPECT_EQ(run.titles.at("later"), "Quindar");
    // Each picture is the screen as it stood, the status popup in the second.
    for (const auto& [file, shot] :
         {std::pair{"quindar-001.png", "picture_1"}, std::pair{"quindar-002.png", "picture_2"}}) {
        SCOPED_TRACE(file);
        std::string error;
        const auto image = kit::ReadPng(file, error);
        ASSERT_TRUE(image.has_value()) << error;
        EXPECT_TRUE(
            kit::testing::SameImage(kit::FrameImage(run.shots.at(shot), run.palette), *image));
    }
    EXPECT_FALSE(ec::FileExists("quindar-003.png"));
}

TEST(WindowKeys, NextPictureNameSkipsTakenOnes) {
    TempWorkDir dir;
    EXPECT_EQ(NextScreenshotName(), "quindar-001.png");
    std::ofstream("quindar-001.png") << "x";
    std::ofstream("QUINDAR-002.PNG") << "x";
    EXPECT_EQ(NextScreenshotName(), "quindar-003.png");
}

}  // namespace
}  // namespace quindar::testing
