// Test program for the window backend: draws the test card and reports every
// mouse press and key, one line each, until the window is closed.
//
//   kit_window_probe [--title TITLE]  opens the window; prints "ready scale=S"
//                                      once the card is shown
//   kit_window_probe --png FILE        draws the card headless into FILE
#include <cstdio>
#include <string>
#include <string_view>

#include "kit/graph.h"
#include "kit/headless_display.h"
#include "kit/png.h"
#include "kit/sdl_display.h"
#include "test_card.h"

namespace {

// Starts VGA high mode and returns 0, or 1 after printing the error text; main uses it as the exit
// code.
int OpenGraph(kit::Graph& g) {
    int driver = kit::kVga;
    int mode = kit::kVgaHi;
    g.InitGraph(driver, mode, "");
    int code = g.GraphResult();
    if (code != 0) {
        std::printf("Graphics error: %s\n", g.GraphErrorMsg(code).c_str());
        return 1;
    }
    return 0;
}

// Draws on a headless display and writes g.frame() to the PNG, so no window or input is needed; a
// write failure prints the reason and returns 1.
int WritePicture(const std::string& path) {
    kit::HeadlessDisplay display;
    kit::Graph g(display);
    if (OpenGraph(g) != 0) return 1;
    kit::DrawTestCard(g);
    std::string error;
    if (!kit::WritePng(path, g.frame(), g.GetPalette(), error)) {
        std::printf("%s\n", error.c_str());
        return 1;
    }
    return 0;
}

const char* ButtonName(kit::MouseButton b) {
    // Any button that is not left prints as right.
    return b == kit::MouseButton::kLeft ? "left" : "right";
}

int RunWindow(const std::string& title) {
    kit::SdlDisplay display(kit::SdlDisplayOptions{title, 2});
    kit::Graph g(display);
    if (OpenGraph(g) != 0) return 1;
    kit::DrawTestCard(g);
    g.SetPointerVisible(true);
    g.Present();
    // Printed and flushed only after Present, so a reader of stdout knows the card is on screen.
    std::printf("ready scale=%d\n", display.scale());
    std::fflush(stdout);
    for (;;) {
        std::optional<kit::InputEvent> e = g.WaitInput(1000);
        // A timeout answers empty and the loop just waits again.
        if (!e) continue;
        switch (e->kind) {
            case kit::InputKind::kMouseDown:
                std::printf("down %s %d %d\n", ButtonName(e->button), e->x, e->y);
                break;
            case kit::InputKind::kMouseUp:
                std::printf("up %s %d %d\n", ButtonName(e->button), e->x, e->y);
                break;
            case kit::InputKind::kKey:
                std::printf("key %d %d\n", e->key_code, e->scan_code);
                break;
            case kit::InputKind::kQuit:
                // Graphics are closed before quit is printed.
                g.CloseGraph();
                std::printf("quit\n");
                return 0;
            // Moves print nothing; each other event is one line, flushed at once.
            case kit::InputKind::kMouseMove:
                break;
        }
        std::fflush(stdout);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string title = "Kit Probe";
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // --png returns at once and ignores later arguments, while --title takes the next one.
        // Anything else, or a flag with no value after it, prints usage and exits with 2.
        if (arg == "--png" && i + 1 < argc) return WritePicture(argv[i + 1]);
        if (arg == "--title" && i + 1 < argc) {
            title = argv[++i];
            continue;
        }
        std::printf("usage: kit_window_probe [--title TITLE] | --png FILE\n");
        return 2;
    }
    return RunWindow(title);
}
