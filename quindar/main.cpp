// Quindar: the galaxy viewer. Works on the data files of the current
// directory; takes no arguments.
#include <unistd.h>

#include <cstdio>

#include "kit/sdl_display.h"
#include "quindar/startup.h"

int main() {
    kit::SdlDisplay display;
    quindar::RunOptions options;
    options.out = stdout;
    options.ansi_colour = ::isatty(::fileno(stdout)) != 0;
    return quindar::RunQuindar(display, options);
}
