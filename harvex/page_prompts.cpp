/*
 * Recognizes the game's paging prompt, judges whether it was declined, and reads paged table rows,
 * filtering prompts, blanks and rule lines itself and passing every other line to the caller's
 * callback.
 */
#include "page_prompts.h"

#include <string>

#include "known_planets.h"
#include "report_layouts.h"
#include "run_state.h"
#include "text_ops.h"

namespace harvex {

bool IsPagePrompt(std::string_view line) {
    const auto start = line.find_first_not_of(' ');
    return start != std::string_view::npos && line.substr(start).starts_with(kPagePrompt);
}

bool AnsweredNo(std::string_view prompt) {
    // The last answer mark is taken, so earlier text holding the same mark does not pick the
    // answer.
    auto mark = prompt.rfind(kPromptAnswerMark);
    std::size_t skip = kPromptAnswerMark.size();
    if (mark == std::string_view::npos) {
        mark = prompt.find(')');
        skip = 1;
    }
    if (mark == std::string_view::npos) return false;
    const std::string answer = ApplyTypedCorrections(prompt.substr(mark + skip));
    const auto first = answer.find_first_not_of(' ');
    if (first == std::string::npos || (answer[first] != 'N' && answer[first] != 'n')) return false;
    // A lone N ends the answer, so a blank stands in for the missing next character; "NS"
    // (non-stop) is not a No. For example, " n" gives first 1 and next blank, so true.
    const char next = first + 1 < answer.size() ? answer[first + 1] : ' ';
    return next != 'S' && next != 's';
}

TableEnd ReadTableRows(RunState& state, const std::function<RowStep(std::string_view)>& take_row) {
    bool under_header = true;
    while (!state.capture.AtEnd()) {
        state.capture.ReadLine(state.line);
        if (IsRuleLine(state.line)) {
            // Only the first rule line, directly under the header, is skipped; any later one
            // closes the table.
            if (!under_header) return TableEnd::kClosed;
            under_header = false;
            continue;
        }
        under_header = false;
        if (state.line.find_first_not_of(' ') == std::string_view::npos ||
            Contains(state.line, kInvalidResponse))
            continue;
        if (IsPagePrompt(state.line)) {
            if (AnsweredNo(state.line)) return TableEnd::kDeclined;
            continue;
        }
        switch (take_row(state.line)) {
            case RowStep::kRow:
                break;
            case RowStep::kNoRow:
                // The line stays in state.line, so the scanner reads it again.
                state.line_pending = true;
                return TableEnd::kCut;
            case RowStep::kStop:
                return TableEnd::kStop;
        }
    }
    return TableEnd::kCut;
}

}  // namespace harvex
