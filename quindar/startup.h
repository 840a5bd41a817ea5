// The viewer's main program: start-up (mouse, graphics), loading of the data
// files (data_loading.h), the command loops, and shutdown with the closing
// lines.
#pragma once

#include <cstdio>
#include <string>

#include "common/durable_file.h"
#include "kit/display.h"
#include "quindar/data_loading.h"
#include "quindar/viewer.h"

namespace quindar {

struct RunOptions {
    // Where the text-screen lines go.
    std::FILE* out = stdout;
    // Colour the closing lines with ANSI escapes (when `out` is a terminal).
    bool ansi_colour = false;
};

// Runs the whole program on the display and answers the exit code: 0 after a
// normal end or "Mouse Not Found!", 1 after a graphics error, the DOS error
// code after the run-time error report of a data file that cannot be
// loaded. A file operation failing later ends the process with that report.
int RunQuindar(kit::Display& display, const RunOptions& options = {});

// Starts the graphics screen: the built-in driver and font, the 640 x 480
// screen and palette entry 13. Answers 0 when it is running, or the exit
// code with `message` holding the line to write (empty for none).
int StartGraphics(Viewer& viewer, std::string& message);

// Closes the open files and writes the closing lines, then a line for any
// records that did not fit the tables.
void ShutDown(Viewer& viewer, const RunOptions& options);

}  // namespace quindar
