// Reads a text file line by line as DOS text files are read: a line ends at
// a carriage return, and a line feed directly after it belongs to that line
// end; a line feed alone is an ordinary character. A Ctrl-Z (26) ends the
// file like its physical end. Only the first 255 characters of a line are
// kept; the rest of the line is skipped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime_error.h"

namespace ec {

constexpr std::size_t kMaxLineLength = 255;

class TextReader {
public:
    // Opens the file; false when it cannot be opened.
    bool Open(std::string_view name);
    // Reads from memory instead of a file (tests, fuzzing).
    void OpenBytes(std::vector<uint8_t> bytes);
    void Close();
    bool IsOpen() const { return open_; }

    // True at the physical end or at a Ctrl-Z.
    bool AtEnd() const;
    // Reads the next line (without its line end); at the end it gives an
    // empty line and returns false.
    bool ReadLine(std::string& line);

private:
    std::vector<uint8_t> data_;
    std::size_t pos_ = 0;
    bool open_ = false;
};

}  // namespace ec
