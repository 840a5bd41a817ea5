// Quindar: the galaxy viewer. Works on the data files of the current
// directory. Without arguments it opens the viewer; `--tour FOLDER` writes a
// picture of every screen into FOLDER without a display.
#include <unistd.h>

#include <cstdio>
#include <string_view>

#include "kit/sdl_display.h"
#include "quindar/startup.h"
#include "quindar/tour.h"

int main(int argc, char** argv) {
    if (argc >= 2 && std::string_view(argv[1]) == "--tour") {
        if (argc != 3) {
            std::fputs("quindar: --tour needs the folder to write the pictures into\n", stderr);
            return 2;
        }
        return quindar::WriteTour(argv[2]);
    }
    kit::SdlDisplay display;
    quindar::RunOptions options;
    options.out = stdout;
    options.ansi_colour = ::isatty(::fileno(stdout)) != 0;
    return quindar::RunQuindar(display, options);
}
