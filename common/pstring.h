// Length-prefixed text as the data files store it: a slot of N + 1 bytes,
// the length byte first, then the characters (code page 437 bytes). Bytes of
// the slot beyond the length carry no meaning; they are kept as read so a
// record read and written back is unchanged, and are zero in new records.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ec {

template <std::size_t N>
struct PString {
    static_assert(N >= 1 && N <= 255, "a length-prefixed text holds 1 to 255 characters");
    static constexpr std::size_t kCapacity = N;
    static constexpr std::size_t kSlotSize = N + 1;

    std::array<uint8_t, N + 1> slot{};

    // Number of characters; a damaged length byte above N counts as N.
    std::size_t Length() const { return std::min<std::size_t>(slot[0], N); }

    // The characters as a byte string.
    std::string Str() const {
        return std::string(reinterpret_cast<const char*>(slot.data() + 1), Length());
    }

    // The characters in place, valid while the slot is unchanged.
    std::string_view View() const {
        return std::string_view(reinterpret_cast<const char*>(slot.data() + 1), Length());
    }

    // Stores the text, keeping only its first N characters; the rest of the
    // slot is cleared.
    void Set(std::string_view text) {
        slot.fill(0);
        const std::size_t n = std::min(text.size(), N);
        slot[0] = static_cast<uint8_t>(n);
        std::copy_n(reinterpret_cast<const uint8_t*>(text.data()), n, slot.begin() + 1);
    }

    bool Empty() const { return Length() == 0; }

    friend bool operator==(const PString&, const PString&) = default;
};

}  // namespace ec
