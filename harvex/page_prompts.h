// The game's page prompt, "More? [Y]es, <N>o, <NS> (non-stop) -> ", and the
// player's answer typed after it: the listings and tables that page with it
// end where the player answered No.
#pragma once

#include <string_view>

namespace harvex {

// A line that holds the prompt (blank lines before it aside).
bool IsPagePrompt(std::string_view line);

// The prompt answered No: the answer after "-> " (or, in the short prompt
// "More? (Y/n)", after its parenthesis), with the typing corrections
// applied (a backspace or DEL takes back the character before it), begins
// with N or n after its blanks and is not "NS" (non-stop).
bool AnsweredNo(std::string_view prompt);

}  // namespace harvex
