// The game's page prompt, "More? [Y]es, <N>o, <NS> (non-stop) -> ", and the
// player's answer typed after it: the listings and tables that page with it
// end where the player answered No.
#pragma once

#include <functional>
#include <string_view>

namespace harvex {

struct RunState;

// A line that holds the prompt (blank lines before it aside).
bool IsPagePrompt(std::string_view line);

// The prompt answered No: the answer after "-> " (or, in the short prompt
// "More? (Y/n)", after its parenthesis), with the typing corrections
// applied (a backspace or DEL takes back the character before it), begins
// with N or n after its blanks and is not "NS" (non-stop).
bool AnsweredNo(std::string_view prompt);

// How a paged table ended.
enum class TableEnd {
    kClosed,    // its closing rule line: the table is whole
    kDeclined,  // a "More?" prompt answered No
    kCut,       // a line that is no row (left for the scanner) or the end of the capture
    kStop,      // the run must stop (a row could not be stored)
};

// What a table's reader makes of a line.
enum class RowStep { kRow, kNoRow, kStop };

// Reads the rows after a table's header line (state.line) to its closing
// rule line: the rule line under the header is skipped, and so are blank
// lines, "Invalid Response" lines and prompts not answered No. Every other
// line goes to `take_row`; a line that is no row ends the table and is
// looked at again by the scanner.
TableEnd ReadTableRows(RunState& state, const std::function<RowStep(std::string_view)>& take_row);

}  // namespace harvex
