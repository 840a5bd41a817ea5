// The game's greeting: the empire it names, and the greetings of a whole
// capture file, one that stands across the reader's blocks among them.
#include "harvex/greeting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harvex_test_support.h"

namespace harvex {
namespace {

TEST(Greeting, TheEmpireALineNames) {
    struct Case {
        const char* line;
        const char* empire;
    };
    const Case cases[] = {
        {"Welcome back, Ardent, you are \"Zed League\", (Empire #2)", "Zed League"},
        {", you are \"  Far Realm  \", (Empire #14) of 25", "Far Realm"},
        {"Hello, you are \"Zed League\" (Empire #2)", ""},  // no comma before the number
        {"Hello, you are \"\", (Empire #2)", ""},
        {"Hello, you are \"a\"b\", (Empire #2)", ""},
        {"you are \"Zed League\", (Empire #2)", ""},  // no comma before "you"
        {"Empire Name: Zed League", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(GreetedEmpire(c.line), c.empire) << c.line;
}

class GreetingFile : public testing::TempDirTest {};

TEST_F(GreetingFile, EveryEmpireGreetedOnceInOrder) {
    const std::string greet_a = "Sysop, you are \"Zed League\", (Empire #2)";
    const std::string greet_b = "Sysop, you are \"Far Realm\", (Empire #9)";
    // The second greeting stands past the reader's first megabyte, the last
    // one ends the file without a line end.
    std::string text = "CONNECT\r\n" + greet_a + "\r\n";
    text.append((1 << 20) + 512 - text.size() - 10, 'x');
    text += "\r\n" + greet_b + "\r\nchatter\r\n" + greet_a + "\r\n" + greet_b;
    testing::WriteBytes("game.cap", std::vector<uint8_t>(text.begin(), text.end()));
    EXPECT_EQ(GreetedEmpires("game.cap"), (std::vector<std::string>{"Zed League", "Far Realm"}));

    testing::WriteBytes("none.cap", testing::CaptureBytes({"no greeting here", "you are"}));
    EXPECT_TRUE(GreetedEmpires("none.cap").empty());
    EXPECT_TRUE(GreetedEmpires("absent.cap").empty());
}

// A greeting logged in colour, or in a UTF-8 log, names the empire as the
// profile stores it: colour codes out, characters as code page 437.
TEST_F(GreetingFile, ColourAndUtf8GreetingsReadAsThePlainOne) {
    const std::string colour =
        "Sysop, you are \"\x1b[1;33mZed\x1b[2C\x1b[0mLeague\", (Empire #2)\x1b[K\r\n";
    testing::WriteBytes("colour.cap", std::vector<uint8_t>(colour.begin(), colour.end()));
    EXPECT_EQ(GreetedEmpires("colour.cap"), (std::vector<std::string>{"Zed  League"}));

    const std::string utf8 = "Sysop, you are \"K\xc3\xa9thra Union\", (Empire #4)\n";
    testing::WriteBytes("utf8.cap", std::vector<uint8_t>(utf8.begin(), utf8.end()));
    EXPECT_EQ(GreetedEmpires("utf8.cap"), (std::vector<std::string>{"K\x82thra Union"}));
}

}  // namespace
}  // namespace harvex
