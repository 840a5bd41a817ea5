// Decodes the bytes a terminal sends for keys into PC keys: characters as
// code page 437 bytes, cursor, editing and function keys as 0 + scan code,
// Backspace (127) as 8.
#pragma once

#include <string>
#include <vector>

#include "conkit/console.h"

namespace conkit {

// Takes the complete keys from the front of `pending` and leaves an
// unfinished escape or UTF-8 sequence in it. With `input_idle` (no more
// bytes came within a short wait) a lone Escape is taken as the Esc key
// and an unfinished sequence is dropped.
std::vector<KeyStroke> DecodeKeys(std::string& pending, bool input_idle);

}  // namespace conkit
