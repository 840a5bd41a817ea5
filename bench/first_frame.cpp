// Times a window program from its start to its first shown frame: starts the
// command, then reads one pixel of the X screen over and over until it shows
// the expected colour, prints the milliseconds that took and ends the
// command (SIGTERM).
//
//   first_frame X Y RRGGBB -- COMMAND [ARGS...]
//
// X, Y are screen coordinates on the display named by DISPLAY. Exit status 1
// when the colour did not appear within 20 seconds or the command ended.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

double NowMs() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) * 1e-6;
}

unsigned long PixelAt(Display* display, int x, int y) {
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) return ~0ul;
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFFul;
    XDestroyImage(image);
    return pixel;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 6 || std::strcmp(argv[4], "--") != 0) {
        std::fputs("usage: first_frame X Y RRGGBB -- COMMAND [ARGS...]\n", stderr);
        return 2;
    }
    const int x = std::atoi(argv[1]);
    const int y = std::atoi(argv[2]);
    const unsigned long want = std::strtoul(argv[3], nullptr, 16);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("first_frame: cannot open the display\n", stderr);
        return 2;
    }
    const unsigned long before = PixelAt(display, x, y);
    if (before == want) {
        std::fputs("first_frame: the screen shows the colour already\n", stderr);
        return 2;
    }
    const double start = NowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        const int null_fd = open("/dev/null", O_RDWR);
        dup2(null_fd, 0);
        dup2(null_fd, 1);
        dup2(null_fd, 2);
        execvp(argv[5], argv + 5);
        _exit(127);
    }
    int code = 1;
    while (NowMs() - start < 20000) {
        if (PixelAt(display, x, y) == want) {
            std::printf("%.1f\n", NowMs() - start);
            code = 0;
            break;
        }
        int status;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fputs("first_frame: the command ended first\n", stderr);
            XCloseDisplay(display);
            return 1;
        }
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);
    return code;
}
