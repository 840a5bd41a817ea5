#include "common/text_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "temp_dir.h"

namespace ec {
namespace {

// Reads every line, as copies or as views of the reader's bytes (each view
// copied before the next read); after the last line, LastLine still shows it.
// A view still shows its line after the end test that follows it, which may
// refill the buffer.
std::vector<std::string> ReadAll(TextReader& r, bool views = false) {
    std::vector<std::string> lines;
    std::string line;
    std::string_view view;
    while (!r.AtEnd()) {
        EXPECT_TRUE(views ? r.ReadLine(view) : r.ReadLine(line));
        lines.push_back(views ? std::string(view) : line);
        if (views) {
            r.AtEnd();
            EXPECT_EQ(view, lines.back()) << "view overwritten by a refill";
            EXPECT_EQ(r.LastLine(), lines.back());
        }
    }
    EXPECT_EQ(r.LastLine(), lines.empty() ? "" : lines.back());
    EXPECT_FALSE(r.ReadLine(line));
    EXPECT_EQ(line, "");
    return lines;
}

std::vector<std::string> AllLines(const std::string& bytes) {
    TextReader r;
    r.OpenBytes(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    return ReadAll(r);
}

// The same text read from a file through buffers of `buffer_size` bytes, so
// that line ends, Ctrl-Z and the look for a carriage return fall across
// buffer refills.
std::vector<std::string> FileLines(const std::string& bytes, std::size_t buffer_size, bool views,
                                   bool read_ahead = true) {
    testing::TempDir dir;
    testing::WriteBytes("text.cap", std::vector<uint8_t>(bytes.begin(), bytes.end()));
    TextReader r(buffer_size);
    r.SetReadAhead(read_ahead);
    EXPECT_TRUE(r.Open("text.cap"));
    return ReadAll(r, views);
}

struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};

// Each case read from memory and, as views, from a file through buffers of
// a few sizes, so sequences and characters fall across refills.
void ExpectLinesAtEveryBufferSize(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AllLines(c.bytes), c.lines);
        for (std::size_t buffer_size : {1, 2, 3, 7, 4096}) {
            SCOPED_TRACE(buffer_size);
            EXPECT_EQ(FileLines(c.bytes, buffer_size, true), c.lines);
        }
    }
}

TEST(TextReader, LineEndsAndEndOfFile) {
    const std::string long_line(300, 'x');
    const std::vector<Case> cases = {
        {"empty file", "", {}},
        {"CR ends a line", "one\rtwo\r", {"one", "two"}},
        {"CR LF is one line end", "one\r\ntwo\r\n", {"one", "two"}},
        {"last line without end", "one\r\ntwo", {"one", "two"}},
        {"LF alone ends a line among CRs", "one\ntwo\nthree\r", {"one", "two", "three"}},
        {"LF after a CR LF is an empty line", "a\r\n\nb\r", {"a", "", "b"}},
        {"LF CR is two line ends", "a\n\rb\n", {"a", "", "b"}},
        {"CR LF part then LF part", "one\r\ntwo\r\nthree\nfour\n", {"one", "two", "three", "four"}},
        {"LF part then CR LF part", "one\ntwo\nthree\r\nfour\r\n", {"one", "two", "three", "four"}},
        {"empty lines", "\r\n\r\nx\r\n", {"", "", "x"}},
        {"Ctrl-Z ends the file", "one\r\ntw\x1Ao\r\nthree\r\n", {"one", "tw"}},
        {"Ctrl-Z at a line start", "one\r\n\x1Atwo\r\n", {"one"}},
        {"long line cut at 255", long_line + "\r\nnext\r\n", {long_line.substr(0, 255), "next"}},
        {"NUL and 255 bytes kept", std::string("a\0b\xFF", 4) + "\r", {std::string("a\0b\xFF", 4)}},
        {"no CR at all: LF ends a line", "one\ntwo\n", {"one", "two"}},
        {"no CR: last line without end", "one\ntwo", {"one", "two"}},
        {"no CR: empty lines", "\n\nx\n", {"", "", "x"}},
        {"no CR: long line cut at 255", long_line + "\nnext\n", {long_line.substr(0, 255), "next"}},
        {"no CR: Ctrl-Z ends the file", "one\ntw\x1Ao\n", {"one", "tw"}},
        {"a CR after the Ctrl-Z is not in the text", "one\ntwo\n\x1A\r\n", {"one", "two"}},
        {"Ctrl-Z after a whole buffer of lines",
         "abc\r\nde\r\n\x1A"
         "fg\r\n",
         {"abc", "de"}},
        {"one CR at the very end is one more line end", "one\ntwo\n\r", {"one", "two", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AllLines(c.bytes), c.lines);
        for (std::size_t buffer_size : {1, 2, 3, 7, 4096}) {
            for (bool views : {false, true}) {
                SCOPED_TRACE("file read through a buffer of " + std::to_string(buffer_size) +
                             (views ? " as views" : " as copies"));
                EXPECT_EQ(FileLines(c.bytes, buffer_size, views), c.lines);
            }
        }
    }
}

// Lines of every length up to past two 64-byte search steps, so a line end
// falls at every place of the first 16 bytes and of the steps after them.
TEST(TextReader, LinesOfEveryLength) {
    for (const char* end : {"\r\n", "\r", "\n"}) {
        std::string bytes;
        std::vector<std::string> lines;
        for (std::size_t size = 0; size <= 150; ++size) {
            lines.push_back(std::string(size, static_cast<char>('a' + size % 26)));
            bytes += lines.back() + end;
        }
        SCOPED_TRACE(end[1] == '\n' ? "CR LF" : end[0] == '\r' ? "CR" : "LF");
        EXPECT_EQ(AllLines(bytes), lines);
        for (std::size_t buffer_size : {5, 64, 100, 4096}) {
            EXPECT_EQ(FileLines(bytes, buffer_size, true), lines) << buffer_size;
        }
    }
}

// Reading with a skip before each line (SkipLinesWithout a byte, or
// SkipLinesWithoutMatch of a two-character text) gives the lines that hold
// what is looked for, in order, among others of the whole text, and ends on
// the same last line.
TEST(TextReader, SkippedLinesNeverHoldTheByteNorEndTheText) {
    const std::vector<std::string> byte_texts = {
        "",
        "|",
        "a\r\nb|\r\nc\r\n",
        "x\r\n\r\n|a\r\nb\r\nc",
        "one\rtw|o\r\nthree\r\nfour|\r\n\nfive\r",
        "a\nb|\nc\nd\n",
        "a\nb\nc",
        "|\r\n|\r\n|\r\n",
        std::string(300, 'x') + "\r\n|" + std::string(300, 'y') + "\r\nz",
        "l1\r\nl2\r\nl3|\r\nl4\r\n\x1Al5|\r\n",
    };
    // "w|" as the text looked for: a line that holds '|' and 'w' apart, or
    // the two across a line end, does not hold it. (The lines of each text
    // differ, so the lines read show which were passed over.)
    const std::vector<std::string> pair_texts = {
        "",
        "w|",
        "a\r\nbw|\r\nc\r\n",
        "x\r\n\r\nw|a\r\nb\r\nc",
        "one\rtw|o\r\nthree\r\nfour|\r\n\nfive\r",
        "a\nbw|\nc\nd\n",
        std::string(300, 'x') + "\r\nw|" + std::string(300, 'y') + "\r\nz",
        "l1\r\nl2\r\nl3w|\r\nl4\r\n\x1Al5w|\r\n",
        "w|\r\n|w\r\nw\r\n|\r\nw\nw|x\r\n",
        "a\nw\n|\nw|\n",
        "a\nw\n|\n",
    };
    const auto find_pair = [](const uint8_t* from, std::size_t count) -> const uint8_t* {
        for (std::size_t i = 0; i + 1 < count; ++i) {
            if (from[i] == 'w' && from[i + 1] == '|') return from + i;
        }
        return nullptr;
    };
    struct Skip {
        const char* name;
        std::string held;
        bool by_byte;
        const std::vector<std::string>& texts;
    };
    for (const Skip& skip :
         {Skip{"byte", "|", true, byte_texts}, Skip{"text", "w|", false, pair_texts}}) {
        SCOPED_TRACE(skip.name);
        for (const std::string& text : skip.texts) {
            SCOPED_TRACE(text);
            TextReader plain;
            plain.OpenBytes(std::vector<uint8_t>(text.begin(), text.end()));
            const std::vector<std::string> all = ReadAll(plain);
            for (std::size_t buffer_size : {1, 2, 3, 5, 7, 4096}) {
                SCOPED_TRACE(buffer_size);
                testing::TempDir dir;
                testing::WriteBytes("text.cap", std::vector<uint8_t>(text.begin(), text.end()));
                TextReader r(buffer_size);
                ASSERT_TRUE(r.Open("text.cap"));
                std::vector<std::string> read;
                std::string_view line;
                while (!r.AtEnd()) {
                    if (skip.by_byte) {
                        r.SkipLinesWithout('|');
                    } else {
                        r.SkipLinesWithoutMatch(find_pair);
                    }
                    ASSERT_TRUE(r.ReadLine(line));
                    read.push_back(std::string(line));
                }
                // A subsequence of all lines that keeps every line with the
                // byte or text and the last one.
                std::size_t at = 0;
                for (const std::string& l : read) {
                    while (at < all.size() && all[at] != l) {
                        EXPECT_EQ(all[at].find(skip.held), std::string::npos)
                            << "skipped: " << all[at];
                        ++at;
                    }
                    ASSERT_LT(at, all.size()) << "not a line of the text: " << l;
                    ++at;
                }
                EXPECT_EQ(at, all.size());
                EXPECT_EQ(r.LastLine(), all.empty() ? "" : all.back());
            }
        }
    }
}

// A file many blocks long is read ahead on a thread while its lines are
// handed out: the lines are those read from memory, each view stays valid
// after the end test that may take the next block (FileLines checks it),
// with blocks the size of a line or far larger; a reader closed or opened
// anew in the middle of such a file stops the reading ahead at once.
TEST(TextReader, LargeFilesReadAheadGiveTheSameLines) {
    for (const char* end : {"\r\n", "\r", "\n"}) {
        std::string text;
        for (std::size_t i = 0; text.size() < 300000; ++i) {
            text += std::string(i % 97, static_cast<char>('a' + i % 26)) + std::to_string(i) + end;
        }
        const std::vector<std::string> lines = AllLines(text);
        for (std::size_t buffer_size : {7, 64, 4096, 65536}) {
            EXPECT_EQ(FileLines(text, buffer_size, true), lines) << buffer_size;
            EXPECT_EQ(FileLines(text, buffer_size, true, false), lines)
                << buffer_size << " without reading ahead";
        }
    }
    testing::TempDir dir;
    std::string text;
    while (text.size() < 200000) text += "a line of the capture\r\n";
    testing::WriteBytes("big.cap", std::vector<uint8_t>(text.begin(), text.end()));
    testing::WriteBytes("small.cap", {'x', '\r', '\n'});
    TextReader r(64);
    std::string line;
    for (int pass = 0; pass < 3; ++pass) {
        ASSERT_TRUE(r.Open("big.cap"));
        for (int i = 0; i < 20; ++i) ASSERT_TRUE(r.ReadLine(line));
        EXPECT_EQ(line, "a line of the capture");
    }
    ASSERT_TRUE(r.Open("small.cap"));
    ASSERT_TRUE(r.ReadLine(line));
    EXPECT_EQ(line, "x");
    EXPECT_TRUE(r.AtEnd());
    ASSERT_TRUE(r.Open("big.cap"));
    r.Close();
    EXPECT_TRUE(r.AtEnd());
}

// Escape sequences are taken out before lines are cut, whatever the block
// boundaries (every case is read through buffers from 1 byte up).
TEST(TextReader, ControlSequencesTakenOutBeforeTheLines) {
    const std::string esc = "\x1b";
    const std::vector<Case> cases = {
        {"colours and erase around a line",
         esc + "[0;30;47m                          Empire Name: Star Lords" + esc + "[K\r\n",
         {"                          Empire Name: Star Lords"}},
        {"cursor forward becomes blanks",
         "a" + esc + "[3Cb" + esc + "[Cc" + esc + "[0Cd\n",
         {"a   b c d"}},
        {"cursor forward: first parameter only",
         "a" + esc + "[2;9Cb" + esc + "[;9Cc\n",
         {"a  b c"}},
        {"cursor forward at most 80", "a" + esc + "[200Cb\n", {"a" + std::string(80, ' ') + "b"}},
        {"a parameter of any size",
         "a" + esc + "[" + std::string(5000, '9') + "Cb" + esc + "[" + std::string(5000, '4') +
             "mc\n",
         {"a" + std::string(80, ' ') + "bc"}},
        {"a sequence of any length", "a" + esc + "[" + std::string(9000, ';') + "mb\n", {"ab"}},
        {"private modes and intermediates", esc + "[?25l" + "x" + esc + "[1 q" + "y\n", {"xy"}},
        {"ESC ( B and other two-byte forms",
         esc + "(B" + "a" + esc + "7" + "b" + esc + "=" + "c" + esc + "#8d\n",
         {"abcd"}},
        {"ESC with any other byte", "a" + esc + "\x08" + "b" + esc + "\xC4" + "c\n", {"abc"}},
        {"cut by a line end",
         "one" + esc + "[1;3\r\ntwo" + esc + "\nthree" + esc + "(\rfour\n",
         {"one", "two", "three", "four"}},
        {"cut by another ESC", "a" + esc + "[1;" + esc + "[3Cb\n", {"a   b"}},
        {"cut by a byte it cannot hold", "a" + esc + "[12\x08" + "b\n", {"a\bb"}},
        {"cut by the end of the capture", "one\r\ntwo" + esc + "[1;3", {"one", "two"}},
        {"ESC alone at the end", "one\r\n" + esc, {"one"}},
        {"cut by a Ctrl-Z", "one" + esc + "[4\x1A" + "C\r\n", {"one"}},
        {"a line of nothing but sequences is empty",
         "a\r\n" + esc + "[0m" + esc + "[K\r\nb\r\n",
         {"a", "", "b"}},
        {"a CR, sequences, then its LF", "a\r" + esc + "[0m\nb\n", {"a", "b"}},
        {"the 255 characters counted after cleaning",
         esc + "[1m" + std::string(255, 'x') + esc + "[0m" + "\r\n",
         {std::string(255, 'x')}},
        {"other control bytes stay",
         "a\x08\x7F" + std::string("\xB3\xC4", 2) + "\r\n",
         {"a\x08\x7F\xB3\xC4"}},
    };
    ExpectLinesAtEveryBufferSize(cases);
}

// A capture of valid UTF-8 with a character of more than one byte is read
// as code page 437; any other capture keeps its bytes.
TEST(TextReader, Utf8CapturesReadAsCodePage437) {
    const std::vector<Case> cases = {
        {"accents and box drawing",
         "K\xC3\xA9thra \xE2\x94\x80\xE2\x94\x80\xE2\x94\x82\r\n\xE2\x95\x94\xE2\x95\x90\r\n",
         {"K\x82thra \xC4\xC4\xB3", "\xC9\xCD"}},
        {"a character the code page lacks", "\xE2\x82\xAC 5 \xF0\x9F\x9A\x80\n", {"? 5 ?"}},
        {"glyphs of control places never act as controls",
         "a\xE2\x99\xAA"
         "b\xE2\x97\x99"
         "c\xE2\x86\x90"
         "d\xE2\x86\x92"
         "e\xE2\x8C\x82"
         "f\n",
         {"a?b?c?d?e?f"}},
        {"sequences in UTF-8",
         "\x1b[1mK\xC3\xA9thra\x1b[0m\x1b[2C\xE2\x94\x80\r\n",
         {"K\x82thra  \xC4"}},
        {"code page 437 bytes stay", "K\x82thra \xC4\xC4\xB3\r\n", {"K\x82thra \xC4\xC4\xB3"}},
        {"one bad byte keeps every byte", "K\xC3\xA9thra \xC4\r\n", {"K\xC3\xA9thra \xC4"}},
        {"a character cut by the end keeps every byte",
         "K\xC3\xA9thra\r\n\xE2\x94",
         {"K\xC3\xA9thra", "\xE2\x94"}},
        {"overlong forms are not UTF-8", "\xC0\xAF \xC3\xA9\n", {"\xC0\xAF \xC3\xA9"}},
        {"past U+10FFFF is not UTF-8",
         "\xF4\x90\x80\x80 \xC3\xA9\n",
         {"\xF4\x90\x80\x80 \xC3\xA9"}},
        {"a lone continuation byte is not UTF-8", "\xA9 \xC3\xA9\n", {"\xA9 \xC3\xA9"}},
        {"four-byte characters are UTF-8", "\xF0\x90\x80\x80 \xC3\xA9\n", {"? \x82"}},
        {"surrogates are not UTF-8", "\xED\xA0\x80 \xC3\xA9\n", {"\xED\xA0\x80 \xC3\xA9"}},
        {"the end is at the Ctrl-Z", "\xC3\xA9\n\x1A\xC4\n", {"\x82"}},
    };
    ExpectLinesAtEveryBufferSize(cases);
}

// Large files: a bad byte far past the first UTF-8 character still keeps
// every byte; blocks read ahead that hold nothing but one long control
// sequence leave the line handed out before them as it was.
TEST(TextReader, LargeFilesCleanedAsSmallOnes) {
    std::string text;
    std::vector<std::string> lines;
    for (int i = 0; text.size() < 300000; ++i) {
        lines.push_back("K\xC3\xA9thra " + std::to_string(i));
        text += "\x1b[1;3" + std::to_string(i % 8) + "m" + lines.back() + "\x1b[0m\r\n";
    }
    std::vector<std::string> as_cp437;
    for (const std::string& l : lines) as_cp437.push_back("K\x82" + l.substr(3));
    for (std::size_t buffer_size : {7, 4096}) {
        EXPECT_EQ(FileLines(text, buffer_size, true), as_cp437) << buffer_size;
        EXPECT_EQ(FileLines(text + "\xC4\r\n", buffer_size, true).front(), lines.front())
            << buffer_size;
    }
    const std::string long_sequence = "\x1b[" + std::string(3000000, '1') + "m";
    EXPECT_EQ(FileLines("before\r\n" + long_sequence + "after\r\n", 4096, true),
              (std::vector<std::string>{"before", "after"}));
    EXPECT_EQ(FileLines("before\r\n" + long_sequence, 4096, true),
              (std::vector<std::string>{"before"}));
    // The same with the line in a plain block read ahead (the two halves of
    // 4096 bytes, then blocks of four times that): the sequence fills the
    // blocks after it.
    std::string plain;
    std::vector<std::string> plain_lines;
    while (plain.size() < 2 * 4096 + 4 * 4096 - 100) {
        plain_lines.push_back("plain line " + std::to_string(plain_lines.size()));
        plain += plain_lines.back() + "\r\n";
    }
    plain_lines.push_back(std::string(2 * 4096 + 4 * 4096 - plain.size() - 2, 'b'));
    plain += plain_lines.back() + "\r\n";
    plain_lines.push_back("after");
    EXPECT_EQ(FileLines(plain + long_sequence + "after\r\n", 4096, true), plain_lines);
}

TEST(TextReader, OpensFilesByCaseInsensitiveName) {
    testing::TempDir dir;
    testing::WriteBytes("GAME1.CAP", {'h', 'i', '\r', '\n'});
    TextReader r;
    ASSERT_TRUE(r.Open("game1.cap"));
    std::string line;
    ASSERT_TRUE(r.ReadLine(line));
    EXPECT_EQ(line, "hi");
    EXPECT_TRUE(r.AtEnd());
    TextReader missing;
    EXPECT_FALSE(missing.Open("absent.cap"));
    EXPECT_TRUE(missing.AtEnd());
}

}  // namespace
}  // namespace ec
