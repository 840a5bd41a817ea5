/*
 * Matches report sentences against patterns by first splitting a pattern into literal and slot
 * tokens, then trying each place where the first literal occurs and matching the tokens in turn by
 * recursion with backtracking. Slots that take a run of text try every length from the shortest
 * up, so the first length after which the rest of the pattern matches wins. Pieces recorded along
 * a failed path are dropped back to the mark taken before the slot. NumberOf and SentenceAt are
 * separate helpers for the pieces and for a report's text.
 */
#include "sentence_patterns.h"

#include <algorithm>
#include <array>

namespace harvex {
namespace {

constexpr std::size_t kMaxSkip = 200;  // <any> and text slots
// NumberOf gives -1 as soon as the running value passes this limit, so "32768" gives -1 and a long
// run of digits cannot overflow the long.
constexpr long kNumberLimit = 32767;

// Slots whose pieces are numbers.
constexpr std::array<std::string_view, 10> kNumberSlots = {
    "empire", "x", "y", "potential", "present", "armies", "batteries", "speed", "sighting", "n"};

enum class SlotKind { kNumber, kOrdinal, kSkip, kText };

struct Token {
    bool literal = true;
    std::string_view text;  // the literal, or the slot's name
    SlotKind kind = SlotKind::kText;
};

// "fleet" is the only ordinal slot and "any" the only skip slot; any other name not in the number
// list, "empire_name" included, is a text slot.
SlotKind KindOf(std::string_view slot) {
    if (slot == "fleet") return SlotKind::kOrdinal;
    if (slot == "any") return SlotKind::kSkip;
    if (std::find(kNumberSlots.begin(), kNumberSlots.end(), slot) != kNumberSlots.end())
        return SlotKind::kNumber;
    return SlotKind::kText;
}

void AddLiteral(std::vector<Token>& out, std::string_view text) {
    if (!text.empty()) out.push_back({true, text, SlotKind::kText});
}

// Text after a '<' with no closing '>' stays literal, and empty literals are not added. For
// example, "at <x>,<y>" gives the literal "at ", slot x, the literal ",", then slot y.
std::vector<Token> Tokenise(std::string_view pattern) {
    std::vector<Token> out;
    std::size_t at = 0;
    while (at < pattern.size()) {
        const std::size_t open = pattern.find('<', at);
        const std::size_t close =
            open == std::string_view::npos ? open : pattern.find('>', open + 1);
        if (close == std::string_view::npos) {
            AddLiteral(out, pattern.substr(at));
            break;
        }
        AddLiteral(out, pattern.substr(at, open - at));
        const std::string_view slot = pattern.substr(open + 1, close - open - 1);
        // The <empire> slot is expanded here rather than in KindOf, so its quotes and "(Empire #"
        // take part in matching, and the name's text slot ends at the closing quote.
        if (slot == "empire") {
            // "NAME", (Empire #k)
            AddLiteral(out, "\"");
            out.push_back({false, "empire_name", SlotKind::kText});
            AddLiteral(out, "\", (Empire #");
            out.push_back({false, "empire", SlotKind::kNumber});
            AddLiteral(out, ")");
        } else {
            out.push_back({false, slot, KindOf(slot)});
        }
        at = close + 1;
    }
    return out;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

using Pieces = std::vector<std::pair<std::string, std::string_view>>;

// Matches tokens[i..] at `pos`; the end of the match, or npos.
std::size_t MatchFrom(const std::vector<Token>& tokens, std::size_t i, std::string_view text,
                      std::size_t pos, Pieces& pieces) {
    // Every token has matched, so this position is where the whole match ends.
    if (i == tokens.size()) return pos;
    const Token& t = tokens[i];
    if (t.literal) {
        if (text.substr(pos, t.text.size()) != t.text) return std::string_view::npos;
        return MatchFrom(tokens, i + 1, text, pos + t.text.size(), pieces);
    }
    // The number of pieces before this slot; a failed continuation cuts pieces back to it, which
    // removes what this slot and any later slot added.
    const std::size_t mark = pieces.size();
    auto take = [&](std::size_t start, std::size_t end, bool give) {
        if (give) pieces.emplace_back(std::string(t.text), text.substr(start, end - start));
        const std::size_t done = MatchFrom(tokens, i + 1, text, end, pieces);
        if (done == std::string_view::npos) pieces.resize(mark);
        return done;
    };
    switch (t.kind) {
        case SlotKind::kNumber:
        case SlotKind::kOrdinal: {
            std::size_t start = pos;
            while (start < text.size() && text[start] == ' ') ++start;
            std::size_t end = start;
            while (end < text.size() && IsDigit(text[end])) ++end;
            if (end == start) return std::string_view::npos;
            if (t.kind == SlotKind::kOrdinal) {
                const std::string_view suffix = text.substr(end, 2);
                if (suffix != "st" && suffix != "nd" && suffix != "rd" && suffix != "th")
                    return std::string_view::npos;
                pieces.emplace_back(std::string(t.text), text.substr(start, end - start));
                const std::size_t done = MatchFrom(tokens, i + 1, text, end + 2, pieces);
                if (done == std::string_view::npos) pieces.resize(mark);
                return done;
            }
            return take(start, end, true);
        }
        case SlotKind::kSkip:
        case SlotKind::kText: {
            const bool text_slot = t.kind == SlotKind::kText;
            // The end moves up from pos, so the shortest text is tried first: a text slot followed
            // by the literal "," on "ab,c,d" takes "ab". A text slot stops once the character it
            // last took is a double quote, so its piece never holds one; a skip slot has no such
            // stop.
            for (std::size_t end = pos; end <= text.size() && end - pos <= kMaxSkip; ++end) {
                if (end > pos && text_slot && text[end - 1] == '"') break;
                const std::size_t done = take(pos, end, text_slot);
                if (done != std::string_view::npos) return done;
            }
            return std::string_view::npos;
        }
    }
    return std::string_view::npos;
}

}  // namespace

std::optional<std::string_view> SentenceMatch::Piece(std::string_view slot) const {
    for (const auto& [name, text] : pieces) {
        if (name == slot) return text;
    }
    return std::nullopt;
}

std::optional<SentenceMatch> FindSentence(std::string_view text, std::string_view pattern,
                                          std::size_t from) {
    const std::vector<Token> tokens = Tokenise(pattern);
    // A pattern that begins with a slot has no literal to search for, so it never matches.
    if (tokens.empty() || !tokens.front().literal) return std::nullopt;
    for (std::size_t at = text.find(tokens.front().text, from); at != std::string_view::npos;
         at = text.find(tokens.front().text, at + 1)) {
        SentenceMatch match;
        const std::size_t end = MatchFrom(tokens, 0, text, at, match.pieces);
        if (end != std::string_view::npos) {
            match.begin = at;
            match.end = end;
            return match;
        }
    }
    return std::nullopt;
}

std::vector<SentenceMatch> FindAllSentences(std::string_view text, std::string_view pattern) {
    std::vector<SentenceMatch> all;
    std::size_t from = 0;
    while (auto match = FindSentence(text, pattern, from)) {
        // The next search starts from this match's end, so the matches found do not overlap.
        from = std::max(match->end, match->begin + 1);
        all.push_back(std::move(*match));
    }
    return all;
}

// For example, " 305" gives 305, "3a" gives -1, and an empty or all-blank piece gives -1.
long NumberOf(std::string_view piece) {
    while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
    if (piece.empty()) return -1;
    long value = 0;
    for (char c : piece) {
        if (!IsDigit(c)) return -1;
        value = value * 10 + (c - '0');
        if (value > kNumberLimit) return -1;
    }
    return value;
}

std::string_view SentenceAt(std::string_view text, std::size_t from) {
    while (from < text.size() && text[from] == ' ') ++from;
    if (from >= text.size()) return {};
    // The quoted flag flips at each double quote, so the "." in a quoted name such as "St. Ives"
    // does not end the sentence. For example, "Fleet arrived. Next" from 0 gives "Fleet arrived".
    bool quoted = false;
    std::size_t end = text.size();
    for (std::size_t i = from; i < text.size(); ++i) {
        if (text[i] == '"') quoted = !quoted;
        if (!quoted && text[i] == '.' && (i + 1 == text.size() || text[i + 1] == ' ')) {
            end = i;
            break;
        }
    }
    std::string_view sentence = text.substr(from, end - from);
    while (!sentence.empty() && (sentence.back() == '.' || sentence.back() == ' '))
        sentence.remove_suffix(1);
    return sentence;
}

}  // namespace harvex
