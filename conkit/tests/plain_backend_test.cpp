// The plain backend's text stream, read back from standard output: every
// byte value in runs of every length, against the byte-by-byte rule
// (printable ASCII and line feeds as they are, carriage returns and bells
// dropped, every other byte as its code page 437 glyph in UTF-8).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "common/runtime_error.h"
#include "conkit/console.h"
#include "conkit/cp437.h"
#include "conkit/system_console.h"

namespace conkit {
namespace {

std::string ByTheRule(std::string_view bytes) {
    std::string out;
    for (char c : bytes) {
        const auto byte = static_cast<uint8_t>(c);
        if ((byte >= 32 && byte < 127) || byte == '\n') {
            out += c;
        } else if (byte != '\r' && byte != '\a') {
            out += Cp437ToUtf8(std::string_view(&c, 1));
        }
    }
    return out;
}

// What the plain backend writes to standard output for each text.
std::string PlainOutput(const std::vector<std::string>& texts, bool as_lines) {
    std::fflush(stdout);
    const int saved = ::dup(STDOUT_FILENO);
    std::FILE* sink = std::tmpfile();
    ::dup2(::fileno(sink), STDOUT_FILENO);
    {
        Console con(MakePlainBackend());
        for (const std::string& text : texts) {
            // An empty text is handed on as a view without a pointer, as an
            // empty line read from a capture may be.
            const std::string_view view =
                text.empty() ? std::string_view() : std::string_view(text);
            if (as_lines) {
                con.WriteLn(view);
            } else {
                con.Write(view);
            }
        }
    }
    std::fflush(stdout);
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    std::string out;
    std::rewind(sink);
    for (int c; (c = std::fgetc(sink)) != EOF;) out += static_cast<char>(c);
    std::fclose(sink);
    return out;
}

TEST(PlainBackend, EveryByteInRunsOfEveryLength) {
    std::vector<std::string> texts;
    std::string expected_writes;
    std::string expected_lines;
    for (int special = 0; special < 256; ++special) {
        for (std::size_t at : {0u, 1u, 15u, 16u, 17u, 40u}) {
            std::string text(at + 3, 'a' + static_cast<char>(at % 26));
            text[at] = static_cast<char>(special);
            texts.push_back(text);
            expected_writes += ByTheRule(text);
            expected_lines += ByTheRule(text) + "\n";
        }
    }
    // An empty text, then texts longer than any buffer on the way, with and
    // without glyphs.
    texts.push_back(std::string());
    expected_lines += "\n";
    texts.push_back(std::string(700, 'x'));
    texts.push_back(std::string(300, static_cast<char>(196)) + std::string(300, '-'));
    for (std::size_t i = texts.size() - 2; i < texts.size(); ++i) {
        expected_writes += ByTheRule(texts[i]);
        expected_lines += ByTheRule(texts[i]) + "\n";
    }
    EXPECT_EQ(PlainOutput(texts, false), expected_writes);
    EXPECT_EQ(PlainOutput(texts, true), expected_lines);
}

// Lines that reach the end of the gathered output at every edge: a line
// and its line feed filling it exactly, one byte short of it and one over.
TEST(PlainBackend, LinesAcrossTheEndOfTheGatheredOutput) {
    for (std::size_t first : {0u, 254u, 255u}) {
        std::vector<std::string> texts = {std::string(first, 'f')};
        std::string expected = texts.front() + "\n";
        for (int i = 0; i < 300; ++i) {
            texts.push_back(std::string(255, static_cast<char>('a' + i % 26)));
            expected += texts.back() + "\n";
        }
        EXPECT_EQ(PlainOutput(texts, true), expected) << first;
    }
}

// The lines written before a run-time error stop come before its report,
// though the plain output is gathered: the stop's shutdown hooks write it.
TEST(PlainBackend, LinesComeBeforeTheRunTimeErrorReport) {
    int pipe_ends[2];
    ASSERT_EQ(::pipe(pipe_ends), 0);
    std::fflush(stdout);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::dup2(pipe_ends[1], STDOUT_FILENO);
        ::close(pipe_ends[0]);
        Console con(MakePlainBackend());
        con.WriteLn("Working on fleet # 1");
        con.Write("partial ");
        ec::RuntimeError(ec::IoError::kDiskRead, "read game.cap");
    }
    ::close(pipe_ends[1]);
    std::string out;
    char chunk[256];
    for (ssize_t got; (got = ::read(pipe_ends[0], chunk, sizeof chunk)) > 0;)
        out.append(chunk, static_cast<std::size_t>(got));
    ::close(pipe_ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 100);
    EXPECT_EQ(out, "Working on fleet # 1\npartial Runtime error 100 at read game.cap.\n");
}

}  // namespace
}  // namespace conkit
