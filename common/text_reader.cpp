#include "text_reader.h"

#include "dos_files.h"

namespace ec {

namespace {
constexpr uint8_t kCR = 13;
constexpr uint8_t kLF = 10;
constexpr uint8_t kCtrlZ = 26;
}  // namespace

bool TextReader::Open(std::string_view name) {
    std::vector<uint8_t> bytes;
    if (ReadFileBytes(name, bytes) != IoError::kNone) {
        open_ = false;
        return false;
    }
    OpenBytes(std::move(bytes));
    return true;
}

void TextReader::OpenBytes(std::vector<uint8_t> bytes) {
    data_ = std::move(bytes);
    pos_ = 0;
    open_ = true;
}

void TextReader::Close() {
    data_.clear();
    pos_ = 0;
    open_ = false;
}

bool TextReader::AtEnd() const {
    return !open_ || pos_ >= data_.size() || data_[pos_] == kCtrlZ;
}

bool TextReader::ReadLine(std::string& line) {
    line.clear();
    if (AtEnd()) return false;
    while (pos_ < data_.size()) {
        const uint8_t c = data_[pos_];
        if (c == kCtrlZ) break;  // the file ends here; AtEnd() now holds
        ++pos_;
        if (c == kCR) {
            if (pos_ < data_.size() && data_[pos_] == kLF) ++pos_;
            break;
        }
        if (line.size() < kMaxLineLength) line.push_back(static_cast<char>(c));
    }
    return true;
}

}  // namespace ec
