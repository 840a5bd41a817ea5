// Times the way from the game's capture to the viewer's screen: appends a
// section to the capture that `harvex --follow` is reading (a planet list
// naming one new planet of the player), then reads the X screen over and
// over until the viewer's map shows that planet's mark in the player's
// colour. Prints one line per append: the cell and the milliseconds from the
// end of the append to the frame that shows the mark.
//
//   follow_latency CAPTURE COUNT LEFT TOP SCALE RRGGBB
//
// LEFT, TOP: the screen position of the viewer's logical pixel (0, 0); SCALE
// its window scale. The appended planets take cells of rows 2 to 16 that
// must not show the colour yet. Exit status 1 when a mark did not show
// within 10 seconds.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

double NowMs() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) * 1e-6;
}

void SleepMs(int ms) {
    const timespec ts{ms / 1000, (ms % 1000) * 1000000L};
    nanosleep(&ts, nullptr);
}

struct MapWatch {
    Display* display;
    int left, top, scale;
    unsigned long colour;

    // Whether the planet mark's box of map cell (x, y) holds the colour.
    bool MarkShown(int x, int y) const {
        const int cx = 80 + 12 * x + 6;
        const int cy = 1 + 457 - 10 * y;
        const int sx = left + (cx - 5) * scale;
        const int sy = top + (cy - 4) * scale;
        const int w = 11 * scale;
        const int h = 9 * scale;
        XImage* image =
            XGetImage(display, DefaultRootWindow(display), sx, sy, w, h, AllPlanes, ZPixmap);
        if (image == nullptr) return false;
        bool found = false;
        for (int j = 0; j < h && !found; ++j) {
            for (int i = 0; i < w && !found; ++i) {
                found = (XGetPixel(image, i, j) & 0xFFFFFFul) == colour;
            }
        }
        XDestroyImage(image);
        return found;
    }
};

// The planet list of the player's planets as the game prints it, naming
// one planet at (x, y).
std::string PlanetListSection(int n, int x, int y) {
    char cell[16];
    std::snprintf(cell, sizeof cell, "(%d,%d)", x, y);
    char text[1024];
    std::snprintf(text, sizeof text,
                  "General Command (?=help): P\r\n\r\n"
                  "Listing planets by current production:\r\n\r\n"
                  "Planet Name       : Outpost %02d           Present Production  :  10\r\n"
                  "Location          : %-21sPotential Production:  40\r\n"
                  "Possible Armies   :    20                Armies per Turn     :   4\r\n"
                  "Possible Batteries:  10                  Available Points    :   3\r\n"
                  "Surface Forces:  none\r\n"
                  "Efficiency:       45.0%%\r\n"
                  "Status: New colony\r\n\r\n",
                  n, cell);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 7) {
        std::fputs("usage: follow_latency CAPTURE COUNT LEFT TOP SCALE RRGGBB\n", stderr);
        return 2;
    }
    const char* capture = argv[1];
    const int count = std::atoi(argv[2]);
    MapWatch screen{XOpenDisplay(nullptr), std::atoi(argv[3]), std::atoi(argv[4]),
                    std::atoi(argv[5]), std::strtoul(argv[6], nullptr, 16)};
    if (screen.display == nullptr) {
        std::fputs("follow_latency: cannot open the display\n", stderr);
        return 2;
    }
    const int fd = open(capture, O_WRONLY | O_APPEND);
    if (fd < 0) {
        std::perror(capture);
        return 2;
    }
    for (int n = 0; n < count; ++n) {
        const int x = 2 + (n % 10) * 4;
        const int y = 2 + (n / 10) * 3;
        if (screen.MarkShown(x, y)) {
            std::fprintf(stderr, "follow_latency: cell (%d,%d) shows the colour already\n", x, y);
            return 2;
        }
        const std::string section = PlanetListSection(n + 1, x, y);
        if (write(fd, section.data(), section.size()) != static_cast<ssize_t>(section.size())) {
            std::perror(capture);
            return 2;
        }
        const double start = NowMs();
        bool shown = false;
        while (!shown && NowMs() - start < 10000) {
            shown = screen.MarkShown(x, y);
            if (!shown) SleepMs(1);
        }
        if (!shown) {
            std::fprintf(stderr, "follow_latency: cell (%d,%d) never showed the mark\n", x, y);
            return 1;
        }
        std::printf("%d %d %.1f\n", x, y, NowMs() - start);
        std::fflush(stdout);
        SleepMs(300);  // the player reads the screen before the next report
    }
    close(fd);
    XCloseDisplay(screen.display);
    return 0;
}
