// A small program over the console kit, used to try the terminal backend by
// hand and by the tmux check: banner, status lines, two stacked windows,
// typed input and key waits, then the screen given back.
//   conkit_demo            normal run
//   conkit_demo crash      ends through the run-time error report
//   conkit_demo exit       ends through std::exit while a window is open
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/runtime_error.h"
#include "conkit/helpers.h"
#include "conkit/system_console.h"
#include "conkit/windows.h"

int main(int argc, char** argv) {
    using namespace conkit;
    const std::string_view how = argc > 1 ? argv[1] : "";
    std::unique_ptr<Console> con = OpenSystemConsole();
    const int saved_mode = con->LastMode();
    con->WriteLn("conkit demo");
    if (saved_mode != kModeColour80) {
        con->Write("Name : ");
        const std::string name = con->ReadLine();
        con->WriteLn("Hello " + name + " \xDA\xC4\xBF");
        return 0;
    }
    WindowState ws;
    SetCursorShape(*con, CursorKind::kHidden);
    InitWindows(ws, *con);
    FillBanner(*con, " Demo \xB0 ", 12, 4);
    SetWindowColors(ws, *con, 15, 2, 7, 14, 2, 8);
    if (OpenWindow(ws, *con, 20, 5, 60, 17, 21, "") == OpenResult::kOpened) con->ClrScr();
    WriteStatusLine(ws, *con, CenterText("conkit demo \x01"), 14, 4, false);
    WriteStatusLine(ws, *con, CenterText("press keys"), 14, 4, true);
    con->WriteLn("Main window");
    SetWindowColors(ws, *con, 15, 1, 7, 14, 1, 8);
    if (OpenWindow(ws, *con, 30, 12, 70, 20, 21, "Keys") == OpenResult::kOpened) con->ClrScr();
    con->Write("Name : ");
    SetCursorShape(*con, CursorKind::kNormal);
    const std::string name = con->ReadLine();
    con->WriteLn("Hello " + name);
    if (how == "crash") ec::RuntimeError(ec::IoError::kDiskWrite, "demo");
    if (how == "exit") std::exit(3);
    for (;;) {
        bool extended = false;
        const uint8_t key = GetKey(*con, extended);
        con->Write(extended ? "ext " : "key ");
        con->WriteLn(key);
        if (!extended && (key == 'q' || key == 27)) break;
    }
    CloseWindow(ws, *con);
    con->WriteLn("Back in main; any key");
    GetKey(*con);
    while (CloseWindow(ws, *con) == CloseResult::kClosed) {
    }
    con->TextMode(saved_mode);
    SetCursorShape(*con, CursorKind::kNormal);
    con->WriteLn("bye");
    return 0;
}
