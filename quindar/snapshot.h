// The map window as a picture: the viewer's start-up and loading on a
// headless screen, the map window drawn as View opens it, and the screen
// written as a 640 x 480 PNG. Needs no display, so a player can share the
// map or look at it over ssh.
#pragma once

#include <cstdio>
#include <string>

namespace quindar {

struct SnapshotOptions {
    std::string path;    // the PNG file to write
    bool ships = false;  // the ships switch: fleets and starbases drawn
};

// Answers the exit code: 0 when the file is written, 1 after a graphics
// error or a PNG that cannot be written (the reason goes to `err`). A data
// file that cannot be read ends the process with the run-time error report,
// as it does in the viewer.
int WriteMapSnapshot(const SnapshotOptions& options, std::FILE* err = stderr);

}  // namespace quindar
