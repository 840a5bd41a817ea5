// The display in a real window through SDL2: the 640 x 480 frame shown at the
// largest integer scale that fits the screen (at most `max_scale`), mouse
// positions in the logical 640 x 480 coordinates, the keyboard, a square-wave
// speaker, and closing the window reported as a quit event.
//
// Opening fails honestly when there is no display: SDL would otherwise fall
// back silently to an invisible offscreen driver.
#pragma once

#include <memory>
#include <string>

#include "kit/display.h"

namespace kit {

struct SdlDisplayOptions {
    std::string title = "Quindar";
    int max_scale = 2;
};

class SdlDisplay : public Display {
  public:
    explicit SdlDisplay(SdlDisplayOptions options = {});
    ~SdlDisplay() override;
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;

    bool Open(std::string& reason) override;
    void Close() override;
    void Present(const Frame& frame, const Palette& palette) override;
    void SetPointerVisible(bool visible) override;
    void Sound(int hz) override;
    void NoSound() override;
    void Delay(int ms) override;
    std::optional<InputEvent> WaitEvent(int timeout_ms) override;
    void SetFullScreen(bool on) override;
    void SetTitle(const std::string& title) override;

    // The scale the window was opened at (0 while closed).
    int scale() const;

  private:
    struct State;
    SdlDisplayOptions options_;
    std::unique_ptr<State> state_;
};

}  // namespace kit
