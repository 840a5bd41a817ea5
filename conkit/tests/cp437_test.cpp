/*
 * Checks the code page 437 table both ways: chosen bytes against their Unicode code points, every
 * byte from 1 to 255 for a distinct code point that UnicodeToCp437 maps back, and whole strings
 * through Cp437ToUtf8.
 */
#include "conkit/cp437.h"

#include <gtest/gtest.h>

#include <set>

namespace conkit {
namespace {

TEST(Cp437, GlyphsOfTheScreenCharacters) {
    struct Case {
        const char* name;
        uint8_t byte;
        char32_t cp;
    };
    const Case cases[] = {
        {"blank for byte 0", 0x00, U' '},
        {"smiley", 0x01, U'\u263A'},
        {"letter", 0x41, U'A'},
        {"house", 0x7F, U'\u2302'},
        {"C cedilla", 0x80, U'\u00C7'},
        {"peseta", 0x9E, U'\u20A7'},
        {"light shade", 0xB0, U'\u2591'},
        {"single vertical", 0xB3, U'\u2502'},
        {"double top-left", 0xC9, U'\u2554'},
        {"double horizontal", 0xCD, U'\u2550'},
        {"single top-left", 0xDA, U'\u250C'},
        {"full block", 0xDB, U'\u2588'},
        {"sharp s", 0xE1, U'\u00DF'},
        {"square root", 0xFB, U'\u221A'},
        {"no-break space", 0xFF, U'\u00A0'},
    };
    for (const Case& c : cases) EXPECT_EQ(Cp437ToUnicode(c.byte), c.cp) << c.name;
}

TEST(Cp437, EveryByteHasItsOwnGlyphAndComesBack) {
    std::set<char32_t> seen;
    // Byte 0 is left out because it shows as a blank, the same code point as the space byte.
    for (int byte = 1; byte < 256; ++byte) {
        const char32_t cp = Cp437ToUnicode(static_cast<uint8_t>(byte));
        EXPECT_TRUE(seen.insert(cp).second) << "byte " << byte << " repeats a glyph";
        EXPECT_EQ(UnicodeToCp437(cp), byte) << "byte " << byte;
    }
    EXPECT_EQ(UnicodeToCp437(U'\u4E00'), -1);
}

TEST(Cp437, PlainLinesBecomeUtf8WithLineEndsKept) {
    // CR and LF stay as line ends here, while the next case turns NUL into a blank and ESC into
    // its arrow glyph.
    EXPECT_EQ(Cp437ToUtf8("\xC9\xCD\xBB ok\r\n"), "\u2554\u2550\u2557 ok\r\n");
    EXPECT_EQ(Cp437ToUtf8(std::string_view("a\0b\x1B", 4)), "a b\u2190");
}

}  // namespace
}  // namespace conkit
