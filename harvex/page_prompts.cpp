#include "page_prompts.h"

#include <string>

#include "known_planets.h"
#include "report_layouts.h"

namespace harvex {

bool IsPagePrompt(std::string_view line) {
    const auto start = line.find_first_not_of(' ');
    return start != std::string_view::npos && line.substr(start).starts_with(kPagePrompt);
}

bool AnsweredNo(std::string_view prompt) {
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
    const char next = first + 1 < answer.size() ? answer[first + 1] : ' ';
    return next != 'S' && next != 's';
}

}  // namespace harvex
