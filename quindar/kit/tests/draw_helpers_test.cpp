/*
 * Tests the drawing helpers by comparing each helper's whole frame with a reference frame built
 * from plain Graph calls on a second Screen. The areas covered are the single text-settings save
 * slot, shadowed text with its click sounds, status text split into lines, and the text input
 * field driven by queued events. Each case starts from a fresh Screen. Besides the frame, the
 * tests check the recorded sounds, the returned text, the settings left behind and that no queued
 * event is left over.
 */
#include "kit/draw_helpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit_ui_support.h"

namespace kit {
namespace {

using testing::Screen;

TEST(TextSettingsSlot, RestoreGivesBackTheLastSave) {
    Screen s;
    HelperState state;
    s.graph.SetTextStyle(kSmallFont, kHorizDir, 4);
    s.graph.SetTextJustify(kCenterText, kCenterText);
    SaveTextSettings(s.graph, state);
    s.graph.SetTextStyle(kDefaultFont, kHorizDir, 2);
    s.graph.SetTextJustify(kLeftText, kTopText);
    RestoreTextSettings(s.graph, state);
    // The restore brings back the small font at size 4 with centred justification, undoing both
    // changes made after the save.
    EXPECT_EQ(s.graph.GetTextSettings(),
              (TextSettingsType{kSmallFont, kHorizDir, 4, kCenterText, kCenterText}));
    // One slot: a second save overwrites the first.
    s.graph.SetTextStyle(kDefaultFont, kHorizDir, 3);
    SaveTextSettings(s.graph, state);
    s.graph.SetTextStyle(kDefaultFont, kHorizDir, 1);
    RestoreTextSettings(s.graph, state);
    EXPECT_EQ(s.graph.GetTextSettings().char_size, 3);
}

// The expected picture of shadowed text: each character alone, shadow first,
// at 8-pixel steps.
Frame ExpectedShadowed(int x, int y, int color, int shadow, const std::string& text, int font,
                       int size) {
    // Each character is drawn as its own one-character string, the shadow one pixel right and down
    // and then the text colour over it, so the reference fixes an 8-pixel step whatever the font's
    // own width.
    Screen ref;
    ref.graph.SetTextStyle(font, kHorizDir, size);
    for (char c : text) {
        ref.graph.SetColor(shadow);
        ref.graph.OutTextXY(x + 1, y + 1, std::string(1, c));
        ref.graph.SetColor(color);
        ref.graph.OutTextXY(x, y, std::string(1, c));
        x += 8;
    }
    return ref.graph.frame();
}

TEST(ShadowedText, PixelsAndClicks) {
    struct Case {
        std::string name;
        int font, size;
        uint8_t click_flag;
        std::string text;
        int clicks;
    };
    const std::vector<Case> cases = {
        {"default font with clicks", kDefaultFont, 1, 1, "Quit", 4},
        {"small font steps 8 pixels too", kSmallFont, 4, 1, "WiW", 3},
        {"click flag 2 is silent", kDefaultFont, 2, 2, "AB", 0},
        {"click flag 0 is silent", kDefaultFont, 1, 0, "AB", 0},
        {"empty text draws and sounds nothing", kDefaultFont, 1, 1, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen s;
        s.graph.SetTextStyle(c.font, kHorizDir, c.size);
        s.graph.SetColor(2);
        ShadowedText(s.graph, 100, 120, 14, 8, c.click_flag, c.text);
        EXPECT_TRUE(s.graph.frame() == ExpectedShadowed(100, 120, 14, 8, c.text, c.font, c.size));
        if (!c.text.empty()) {
            // After drawing, the current colour is the text colour 14 rather than the 2 set
            // before; with empty text nothing is drawn, so the colour is not checked.
            EXPECT_EQ(s.graph.GetColor(), 14);
        }
        std::vector<SoundCall> expected;
        int64_t t = 0;
        // Each click is three sound calls: 500 at t, 100 at t+2, then 0 at t+4, and the next click
        // starts at t+4. For Quit this gives times 0, 2, 4, then 4, 6, 8, and so on up to 12, 14,
        // 16.
        for (int i = 0; i < c.clicks; ++i) {
            expected.push_back({500, t});
            expected.push_back({100, t + 2});
            expected.push_back({0, t + 4});
            t += 4;
        }
        EXPECT_EQ(s.display.sounds(), expected);
    }
}

TEST(ShadowedText, SmallFontDiffersFromPlainText) {
    // The 8-pixel step is kept whatever the font: with the small font the
    // text is not laid out as one string would be.
    Screen plain;
    plain.graph.SetTextStyle(kSmallFont, kHorizDir, 4);
    plain.graph.SetColor(14);
    plain.graph.OutTextXY(100, 120, "iii");
    Screen s;
    s.graph.SetTextStyle(kSmallFont, kHorizDir, 4);
    // Shadow colour 0 is the same as the cleared background, so the shadow adds no visible pixels
    // of its own, and flag 0 keeps the call silent.
    ShadowedText(s.graph, 100, 120, 14, 0, 0, "iii");
    EXPECT_FALSE(s.graph.frame() == plain.graph.frame());
}

TEST(StatusLines, SplitAtTheDashOrABlankLosingNoCharacter) {
    struct Case {
        std::string name;
        std::string text;
        std::vector<std::string> lines;
    };
    // The cases set the rules. The first line holds at most 20 characters. A dash among the first
    // 20 ends it and is dropped with a blank right after it; otherwise a blank up to the 21st
    // character ends it and is dropped; otherwise the text is cut hard after 20. For example, ABC
    // - DEF keeps ABC with its blank and DEF.
    const std::vector<Case> cases = {
        {"split at the dash", "ABC - DEF", {"ABC ", "DEF"}},
        {"25 characters without a dash or blank",
         "ABCDEFGHIJKLMNOPQRSTUVWXY",
         {"ABCDEFGHIJKLMNOPQRST", "UVWXY"}},
        {"short text without a dash", "Orbiting", {"Orbiting"}},
        {"exactly 21 characters", "ABCDEFGHIJKLMNOPQRSTU", {"ABCDEFGHIJKLMNOPQRST", "U"}},
        {"exactly 20 characters", "ABCDEFGHIJKLMNOPQRST", {"ABCDEFGHIJKLMNOPQRST"}},
        {"dash as 20th character counts", "ABCDEFGHIJKLMNOPQRS- XY", {"ABCDEFGHIJKLMNOPQRS", "XY"}},
        {"dash as 22nd character does not",
         "ABCDEFGHIJKLMNOPQRSTU-XY",
         {"ABCDEFGHIJKLMNOPQRST", "U-XY"}},
        {"dash at the end", "Moving-", {"Moving"}},
        {"no blank after the dash", "Moving-fast", {"Moving", "fast"}},
        {"cut at the last blank", "Homeworld, well defended", {"Homeworld, well", "defended"}},
        {"blank as 21st character", "ABCDEFGHIJKLMNOPQRST UV", {"ABCDEFGHIJKLMNOPQRST", "UV"}},
        {"a long status cut at blanks",
         "Under siege by three fleets of the enemy since 3012",
         {"Under siege by three", "fleets of the enemy since 3012"}},
        {"50 letters", std::string(50, 'A'), {std::string(20, 'A'), std::string(30, 'A')}},
        {"long second part",
         "Homeworld - " + std::string(40, 'B'),
         {"Homeworld ", std::string(36, 'B'), "BBBB"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StatusLineTexts(c.text), c.lines);
        // No character but the dash and the blanks at a cut is lost.
        std::string kept;
        for (const std::string& line : c.lines) kept += line;
        std::string letters;
        for (char ch : c.text) {
            if (ch != ' ' && ch != '-') letters += ch;
        }
        std::string kept_letters;
        for (char ch : kept) {
            if (ch != ' ' && ch != '-') kept_letters += ch;
        }
        EXPECT_EQ(kept_letters, letters);
        // Lines after the first hold at most 36 characters: the 40 Bs of the long second part
        // split into 36 and 4.
        for (std::size_t i = 1; i < c.lines.size(); ++i) EXPECT_LE(c.lines[i].size(), 36u);

        Screen s;
        s.graph.SetColor(11);
        StatusLines(s.graph, 30, 50, c.text);
        Screen ref;
        ref.graph.SetColor(11);
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            ref.graph.OutTextXY(i == 0 ? 30 : 8, 50 + 10 * static_cast<int>(i), c.lines[i]);
        }
        EXPECT_TRUE(s.graph.frame() == ref.graph.frame());
    }
    Screen empty;
    const Frame before = empty.graph.frame();
    StatusLines(empty.graph, 30, 50, "");
    // Empty text draws nothing at all, not even an empty line.
    EXPECT_TRUE(empty.graph.frame() == before);
}

// The field's picture: the box in the background colour, the text and,
// while it is being edited, the cursor.
Frame ExpectedField(int x, int y, int max_length, int background, const std::string& text,
                    bool cursor) {
    Screen ref;
    ref.graph.SetColor(15);
    ref.graph.SetTextJustify(kLeftText, kCenterText);
    ref.graph.SetFillStyle(kSolidFill, background);
    // The box runs from y-4 to y+4 and is 8 pixels per allowed character plus one more cell for
    // the cursor; with x 40 and max_length 4 it spans x 40 to 80.
    ref.graph.Bar(x, y - 4, x + 8 * max_length + 8, y + 4);
    ref.graph.OutTextXY(x, y, text);
    // The cursor is an underscore drawn in the cell just after the last character.
    if (cursor) ref.graph.OutTextXY(x + 8 * static_cast<int>(text.size()), y, "_");
    return ref.graph.frame();
}

TEST(TextInputField, Keys) {
    struct Case {
        std::string name;
        std::string initial;
        uint8_t max_length;
        std::vector<InputEvent> keys;
        std::string result;
        std::string shown_first;  // the text shown when the field opens
    };
    auto keys = [](std::string_view text) {
        std::vector<InputEvent> out;
        for (char c : text) out.push_back(InputEvent::Key(static_cast<uint8_t>(c)));
        return out;
    };
    auto join = [](std::vector<InputEvent> a, const std::vector<InputEvent>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // The initial text is shown and edited without its trailing blanks, as shown_first records,
    // while Esc returns it untouched. A blank typed at the end stays in the result, as in the
    // 32-to-127 case, where 0x1F and 0x80 are refused and 0x7F and the blank are kept.
    const std::vector<Case> cases = {
        {"the key past the maximum length is refused", "AB  ", 4, keys("CDE\r"), "ABCD", "AB"},
        {"Esc gives back the initial text with its blanks", "AB  ", 4, keys("CD\x1b"), "AB  ",
         "AB"},
        {"Backspace deletes the last character", "ABC", 5, keys("\b\bX\r"), "AX", "ABC"},
        {"Backspace on empty text does nothing", "", 3, keys("\b\b1\r"), "1", ""},
        {"Enter at once gives the trimmed initial text", "Name   ", 10, keys("\r"), "Name", "Name"},
        {"extended keys are not typed", "A", 5,
         join({InputEvent::ExtendedKey(75), InputEvent::ExtendedKey(scan::kDelete)}, keys("1\r")),
         "A1", "A"},
        {"characters 32 to 127 only", "", 5, keys("\x1f\x7f\x80 \r"), "\x7f ", ""},
        {"mouse events do not disturb the field", "", 5,
         join({InputEvent::Move(3, 3), InputEvent::Down(3, 3)}, keys("Z\r")), "Z", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen s;
        HelperState state;
        s.graph.SetColor(15);
        bool shown_ok = false;
        // The action is queued ahead of the keys, so it checks the field as first shown, with its
        // cursor, before any key is handled.
        s.display.PushAction([&] {
            shown_ok = s.display.shown_frame() ==
                       ExpectedField(40, 60, c.max_length, 1, c.shown_first, true);
        });
        for (const InputEvent& e : c.keys) s.display.Push(e);
        const std::string result =
            TextInputField(s.graph, s.input, state, 40, 60, c.max_length, 1, c.initial);
        EXPECT_EQ(result, c.result);
        EXPECT_TRUE(shown_ok) << "the field with its cursor when it opened";
        EXPECT_TRUE(s.graph.frame() == ExpectedField(40, 60, c.max_length, 1, result, false))
            << "the field without cursor at the end";
        // The field leaves the default font at size 1 with left and vertically centred
        // justification.
        EXPECT_EQ(s.graph.GetTextSettings(),
                  (TextSettingsType{kDefaultFont, kHorizDir, 1, kLeftText, kCenterText}));
        // Every queued event is consumed, including keys refused past the maximum length.
        EXPECT_EQ(s.display.Pending(), 0u);
    }
}

TEST(TextInputField, ExtendedKeyFlagFollowsTheLastKey) {
    Screen s;
    HelperState state;
    s.display.Push(InputEvent::ExtendedKey(scan::kF1));
    s.display.Push(InputEvent::Key('\r'));
    TextInputField(s.graph, s.input, state, 10, 10, 3, 0, "");
    // The extended F1 came first, but the flag follows only the key that ended the field, a plain
    // Enter here.
    EXPECT_FALSE(state.extended_key);
    // An extended key whose second code is Enter's ends the field as Enter.
    s.display.Push(InputEvent::ExtendedKey(13));
    EXPECT_EQ(TextInputField(s.graph, s.input, state, 10, 10, 3, 0, "X "), "X");
    EXPECT_TRUE(state.extended_key);
}

TEST(TextInputField, KeysTypedBeforeItOpenedAreDiscarded) {
    Screen s;
    HelperState state;
    s.display.PushKeys("XY");
    // The two keys are moved into the input's key buffer before the field opens; the field throws
    // them away, so only Q is typed.
    s.TakeAllEvents();
    ASSERT_EQ(s.input.KeysWaiting(), 2u);
    s.display.PushKeys("Q\r");
    EXPECT_EQ(TextInputField(s.graph, s.input, state, 10, 10, 8, 0, ""), "Q");
}

TEST(TextInputField, ClosingTheWindowEndsTheFieldLikeEsc) {
    Screen s;
    HelperState state;
    s.display.PushKeys("AB");
    s.display.Push(InputEvent::Quit());
    // A quit after typing returns the initial text with its trailing blank kept, as Esc does.
    EXPECT_EQ(TextInputField(s.graph, s.input, state, 10, 10, 8, 0, "old "), "old ");
}

}  // namespace
}  // namespace kit
