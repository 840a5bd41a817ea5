// Opening the graphics, result codes, settings and when the frame is shown.
#include <functional>
#include <string>
#include <vector>

#include "graph_fixture.h"

namespace kit {
namespace {

// InitGraph takes the driver and the mode through int variables. On success it yields result 0 and
// opens the display at 640 x 480 with colours 0-15. CloseGraph closes the display.
TEST(InitGraphTest, OpensVgaHi) {
    HeadlessDisplay display;
    Graph g(display);
    int driver = kVga, mode = kVgaHi;
    g.InitGraph(driver, mode, "");
    EXPECT_EQ(g.GraphResult(), 0);
    EXPECT_TRUE(display.is_open());
    EXPECT_EQ(g.GetMaxX(), 639);
    EXPECT_EQ(g.GetMaxY(), 479);
    EXPECT_EQ(g.GetMaxColor(), 15);
    EXPECT_EQ(g.GetGraphMode(), kVgaHi);
    g.CloseGraph();
    EXPECT_FALSE(display.is_open());
}

// FailOpen makes the display refuse to open, giving a reason. InitGraph then records -2, writes -2
// back into the driver variable, and GraphErrorMsg appends the reason in parentheses to the
// standard message.
TEST(InitGraphTest, WithoutADisplayReportsWhy) {
    HeadlessDisplay display;
    display.FailOpen("no display found: DISPLAY is not set");
    Graph g(display);
    int driver = kVga, mode = kVgaHi;
    g.InitGraph(driver, mode, "");
    int code = g.GraphResult();
    EXPECT_EQ(code, -2);
    EXPECT_EQ(driver, -2);
    EXPECT_EQ("Graphics error: " + g.GraphErrorMsg(code),
              "Graphics error: Graphics hardware not detected (no display found: DISPLAY is "
              "not set)");
    // Reading GraphResult clears the code. A later call on a Graph that never opened records
    // kNoInitGraph.
    EXPECT_EQ(g.GraphResult(), 0) << "GraphResult resets the code";
    g.SetColor(3);
    EXPECT_EQ(g.GraphResult(), static_cast<int>(GraphError::kNoInitGraph));
}

// Each case uses its own display and Graph, so one case's failure cannot affect the next. The
// display must be open exactly when the code is 0.
TEST(InitGraphTest, RejectsOtherDriversAndModes) {
    struct Case {
        std::string name;
        int driver, mode, code;
    };
    const std::vector<Case> cases = {
        {"autodetect picks VGA hi", kDetect, 0, 0},
        {"CGA driver", 1, 0, static_cast<int>(GraphError::kInvalidDriver)},
        {"VGA low mode", kVga, 0, static_cast<int>(GraphError::kInvalidMode)},
        {"VGA medium mode", kVga, 1, static_cast<int>(GraphError::kInvalidMode)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessDisplay display;
        Graph g(display);
        int driver = c.driver, mode = c.mode;
        g.InitGraph(driver, mode, "");
        EXPECT_EQ(g.GraphResult(), c.code);
        EXPECT_EQ(display.is_open(), c.code == 0);
    }
}

// StandardGraphErrorMsg returns only the fixed text for a code, with no display reason.
TEST(GraphErrorMsgTest, StandardMessages) {
    EXPECT_EQ(StandardGraphErrorMsg(0), "No error");
    EXPECT_EQ(StandardGraphErrorMsg(-2), "Graphics hardware not detected");
    EXPECT_EQ(StandardGraphErrorMsg(-11), "Graphics error");
    EXPECT_EQ(StandardGraphErrorMsg(-14), "Invalid font number");
}

// Each invalid call must record its error and leave all six readable settings unchanged. The
// rejected values are x1 > x2, x2 = 640 past the last column 639, colour 16, fill pattern 2,
// palette entry 16, EGA value 64, font 1, direction 1 and write mode 5.
TEST_F(GraphTest, BadArgumentsSetAnErrorAndChangeNothing) {
    struct Case {
        std::string name;
        std::function<void(Graph&)> call;
        GraphError error;
    };
    const std::vector<Case> cases = {
        {"viewport with x1 > x2", [](Graph& g) { g.SetViewPort(50, 0, 40, 10, true); },
         GraphError::kError},
        {"viewport off the screen", [](Graph& g) { g.SetViewPort(0, 0, 640, 10, true); },
         GraphError::kError},
        {"colour 16", [](Graph& g) { g.SetColor(16); }, GraphError::kError},
        {"fill pattern 2", [](Graph& g) { g.SetFillStyle(2, 4); }, GraphError::kError},
        {"palette entry 16", [](Graph& g) { g.SetPalette(16, 1); }, GraphError::kError},
        {"EGA value 64", [](Graph& g) { g.SetPalette(1, 64); }, GraphError::kError},
        {"font 1", [](Graph& g) { g.SetTextStyle(1, 0, 1); }, GraphError::kInvalidFontNum},
        {"vertical text", [](Graph& g) { g.SetTextStyle(0, 1, 1); }, GraphError::kError},
        {"write mode 5", [](Graph& g) { g.SetWriteMode(5); }, GraphError::kError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The snapshot is taken inside the loop, just before the failing call.
        ViewPortType view = g.GetViewSettings();
        int color = g.GetColor();
        FillSettingsType fill = g.GetFillSettings();
        Palette palette = g.GetPalette();
        TextSettingsType text = g.GetTextSettings();
        int write_mode = g.GetWriteMode();
        c.call(g);
        // GraphResult also clears the code, so each case sees only its own error.
        EXPECT_EQ(g.GraphResult(), static_cast<int>(c.error));
        EXPECT_EQ(g.GetViewSettings(), view);
        EXPECT_EQ(g.GetColor(), color);
        EXPECT_EQ(g.GetFillSettings(), fill);
        EXPECT_EQ(g.GetPalette(), palette);
        EXPECT_EQ(g.GetTextSettings(), text);
        EXPECT_EQ(g.GetWriteMode(), write_mode);
    }
}

TEST_F(GraphTest, SettingsReadBackAsSet) {
    g.SetViewPort(80, 1, 639, 465, true);
    EXPECT_EQ(g.GetViewSettings(), (ViewPortType{80, 1, 639, 465, true}));
    g.SetLineStyle(kDashedLn, 0, kThickWidth);
    EXPECT_EQ(g.GetLineSettings(), (LineSettingsType{kDashedLn, 0, kThickWidth}));
    g.SetFillStyle(kSolidFill, 6);
    EXPECT_EQ(g.GetFillSettings(), (FillSettingsType{kSolidFill, 6}));
    g.SetTextStyle(kSmallFont, kHorizDir, 4);
    g.SetTextJustify(kCenterText, kCenterText);
    // The braced order follows TextSettingsType: font, direction, size, horizontal justification,
    // vertical justification.
    EXPECT_EQ(g.GetTextSettings(), (TextSettingsType{kSmallFont, 0, 4, kCenterText, kCenterText}));
    g.MoveTo(12, 34);
    EXPECT_EQ(g.GetX(), 12);
    EXPECT_EQ(g.GetY(), 34);
    g.SetViewPort(0, 0, 10, 10, true);
    // Setting a viewport moves the current position to its origin, so (12, 34) becomes (0, 0).
    EXPECT_EQ(g.GetX(), 0) << "a new viewport moves to its origin";
}

// A thickness of 0 is stored as kNormWidth, and the line stays on the single row 5.
TEST_F(GraphTest, ThicknessZeroKeepsNormalWidthLines) {
    g.SetLineStyle(kSolidLn, 0, 0);
    EXPECT_EQ(g.GetLineSettings().thickness, kNormWidth);
    g.SetColor(15);
    g.Line(0, 5, 10, 5);
    EXPECT_EQ(BoundsOf(Lit()), (Box{0, 5, 10, 5}));
}

// Each of the listed EGA values must map to the RGB triple beside it, with channels drawn from 0,
// 0x55, 0xAA and 0xFF.
TEST(PaletteTest, EgaValuesToRgb) {
    struct Case {
        int ega;
        Rgb rgb;
    };
    const std::vector<Case> cases = {
        {0, {0, 0, 0}},          {1, {0, 0, 0xAA}},        {20, {0xAA, 0x55, 0}},
        {7, {0xAA, 0xAA, 0xAA}}, {56, {0x55, 0x55, 0x55}}, {61, {0xFF, 0x55, 0xFF}},
        {45, {0xFF, 0, 0xFF}},   {63, {0xFF, 0xFF, 0xFF}},
    };
    for (const auto& c : cases) EXPECT_EQ(EgaToRgb(c.ega), c.rgb) << "EGA " << c.ega;
}

// Only palette entry 13 changes. The frame keeps the index 13, and the palette sent by Present
// carries the new value 45 while entry 12 keeps its default.
TEST_F(GraphTest, SetPaletteChangesWhatIsShown) {
    g.SetPalette(13, 45);
    g.SetFillStyle(kSolidFill, 13);
    g.Bar(0, 0, 9, 9);
    g.Present();
    EXPECT_EQ(display.shown_palette()[13], 45);
    EXPECT_EQ(display.shown_frame().At(5, 5), 13);
    EXPECT_EQ(display.shown_palette()[12], kDefaultPalette[12]);
}

// Drawing does not show the frame. Delay shows it when it has changed. WaitInput shows it again
// only after a further change, such as the PutPixel. Each Push queues a key so that WaitInput has
// input to return.
TEST_F(GraphTest, TheFrameIsShownOnlyWhenWaitingAndOnlyIfChanged) {
    int shown = display.present_count();
    g.SetColor(15);
    g.Line(0, 0, 10, 0);
    EXPECT_EQ(display.present_count(), shown) << "drawing alone shows nothing";
    g.Delay(5);
    EXPECT_EQ(display.present_count(), shown + 1);
    EXPECT_EQ(display.shown_frame().At(10, 0), 15);
    display.Push(InputEvent::Key('a'));
    g.WaitInput(10);
    EXPECT_EQ(display.present_count(), shown + 1) << "unchanged frame is not shown again";
    g.PutPixel(1, 1, 2);
    display.Push(InputEvent::Key('b'));
    g.WaitInput(10);
    EXPECT_EQ(display.present_count(), shown + 2);
}

TEST_F(GraphTest, SoundAndDelayReachTheDisplay) {
    g.Sound(500);
    g.Delay(2);
    g.Sound(100);
    g.Delay(2);
    g.NoSound();
    // Each record pairs a frequency with the time accumulated from the Delay calls before it: 0,
    // then 2, then 4. NoSound is recorded as frequency 0.
    EXPECT_EQ(display.sounds(), (std::vector<SoundCall>{{500, 0}, {100, 2}, {0, 4}}));
    g.SetPointerVisible(true);
    EXPECT_TRUE(display.pointer_visible());
}

}  // namespace
}  // namespace kit
