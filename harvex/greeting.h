// The game's greeting at log-in, `, you are "NAME", (Empire #n)`, names the
// empire a session was played by. Harvex looks for it across the whole
// capture, so that a capture of another empire is refused before anything
// changes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace harvex {

// The empire a greeting line names, empty when `line` holds no greeting.
std::string GreetedEmpire(std::string_view line);

// The empires the greetings of the capture `path` name, in the order of
// their first greeting. Empty when there is none or the file cannot be read
// (the scan reports that).
std::vector<std::string> GreetedEmpires(const std::string& path);

}  // namespace harvex
