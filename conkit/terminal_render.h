// Turns console frames into ANSI escape output for a terminal of at least
// 80 x 25: PC colours as the 16 ANSI colours (attribute bit 7 as blink),
// code page 437 characters as their Unicode glyphs in UTF-8, the cursor
// placed and shaped or hidden. After the first frame only the cells that
// changed are sent.
#pragma once

#include <optional>
#include <string>

#include "conkit/console.h"

namespace conkit {

// The SGR sequence for a text attribute.
std::string SgrForAttribute(uint8_t attr);

class TerminalRenderer {
  public:
    // Escape bytes that turn what the terminal shows into `frame`. The first
    // frame, and the first after Invalidate, clears and draws every cell.
    std::string Render(const Frame& frame);
    // Forget what the terminal shows (after a resize or a foreign write).
    void Invalidate() { shown_.reset(); }

    // Entering and leaving the alternate screen.
    static std::string EnterSequence();
    static std::string LeaveSequence();

  private:
    std::optional<Frame> shown_;
    int sgr_attr_ = -1;  // attribute the terminal's SGR state is set to; -1 unknown
};

}  // namespace conkit
