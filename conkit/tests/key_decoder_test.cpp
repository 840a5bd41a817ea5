/*
 * Checks DecodeKeys, which takes terminal input bytes from a pending buffer and returns PC-style
 * keystrokes. A typed character comes back as its code with scan 0, and a cursor, editing or
 * function key as character 0 with a scan code. The first test feeds complete input, which must be
 * used up entirely. The second feeds input that stops mid-sequence, which stays in the buffer
 * until more bytes arrive or the second argument says input is idle.
 */
#include "conkit/key_decoder.h"

#include <gtest/gtest.h>

#include <vector>

namespace conkit {
namespace {

TEST(KeyDecoder, TerminalSequencesBecomePcKeys) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<KeyStroke> keys;
    };
    // Modifiers such as the 5 in ctrl-down are dropped. UTF-8 text comes back as code page 437
    // bytes, with '?' where that code page has no glyph.
    const Case cases[] = {
        {"letter", "a", {{'a', 0}}},
        {"enter", "\r", {{13, 0}}},
        {"backspace", "\x7f", {{8, 0}}},
        {"up", "\x1b[A", {{0, scan::kUp}}},
        {"left, application mode", "\x1bOD", {{0, scan::kLeft}}},
        {"ctrl-down", "\x1b[1;5B", {{0, scan::kDown}}},
        {"home (tmux)", "\x1b[1~", {{0, scan::kHome}}},
        {"end", "\x1b[4~", {{0, scan::kEnd}}},
        {"delete", "\x1b[3~", {{0, scan::kDelete}}},
        {"page down", "\x1b[6~", {{0, scan::kPageDown}}},
        {"F1", "\x1bOP", {{0, scan::kF1}}},
        {"F5", "\x1b[15~", {{0, scan::kF5}}},
        {"F10", "\x1b[21~", {{0, scan::kF10}}},
        {"F12", "\x1b[24~", {{0, scan::kF12}}},
        {"F3 linux console", "\x1b[[C", {{0, scan::kF3}}},
        {"unknown sequence dropped", "\x1b[99~x", {{'x', 0}}},
        {"escape then a letter", "\x1bq", {{27, 0}, {'q', 0}}},
        {"e acute as code page 437", "\xc3\xa9", {{0x82, 0}}},
        {"box drawing typed", "\xe2\x95\x90", {{0xCD, 0}}},
        {"no code page 437 glyph", "\xe4\xb8\x80", {{'?', 0}}},
        {"several at once", "1\x1b[B2", {{'1', 0}, {0, scan::kDown}, {'2', 0}}},
    };
    for (const Case& c : cases) {
        std::string pending = c.bytes;
        // Input is never idle here, yet every case is complete, so nothing may stay pending.
        EXPECT_EQ(DecodeKeys(pending, false), c.keys) << c.name;
        EXPECT_TRUE(pending.empty()) << c.name;
    }
}

TEST(KeyDecoder, UnfinishedSequencesWaitUnlessInputIsIdle) {
    std::string pending = "a\x1b[";
    EXPECT_EQ(DecodeKeys(pending, false), (std::vector<KeyStroke>{{'a', 0}}));
    // The unfinished sequence waits in the buffer, and appending the final byte completes it.
    EXPECT_EQ(pending, "\x1b[");
    pending += "C";
    EXPECT_EQ(DecodeKeys(pending, false), (std::vector<KeyStroke>{{0, scan::kRight}}));

    pending = "\x1b";
    EXPECT_TRUE(DecodeKeys(pending, false).empty());
    // A lone ESC could start a sequence, so it is only taken as the Esc key once input is idle.
    EXPECT_EQ(DecodeKeys(pending, true), (std::vector<KeyStroke>{{27, 0}})) << "the Esc key";
    EXPECT_TRUE(pending.empty());

    pending = "\xc3";
    EXPECT_TRUE(DecodeKeys(pending, false).empty());
    // On idle input the incomplete UTF-8 lead byte gives no key and is not kept.
    EXPECT_TRUE(DecodeKeys(pending, true).empty()) << "half a character is dropped";
    EXPECT_TRUE(pending.empty());
}

}  // namespace
}  // namespace conkit
