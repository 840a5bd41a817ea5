// Runs a command once and prints its wall-clock time in seconds and its peak
// resident memory in kilobytes, as "SECONDS KILOBYTES":
//
//   measure [-C DIR] [-o OUT] -- COMMAND [ARGS...]
//
// The command runs in DIR (default: here) with standard input from
// /dev/null and standard output to OUT (default /dev/null); standard error
// stays. The exit status is the command's (128 + signal when it was killed).
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

double Now() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

int Usage() {
    std::fputs("usage: measure [-C DIR] [-o OUT] -- COMMAND [ARGS...]\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const char* dir = nullptr;
    const char* out = "/dev/null";
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; i += 2) {
        if (i + 1 >= argc) return Usage();
        if (std::strcmp(argv[i], "-C") == 0) {
            dir = argv[i + 1];
        } else if (std::strcmp(argv[i], "-o") == 0) {
            out = argv[i + 1];
        } else {
            return Usage();
        }
    }
    if (i + 1 >= argc) return Usage();
    char** command = argv + i + 1;

    const double start = Now();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("fork");
        return 1;
    }
    if (pid == 0) {
        if (dir != nullptr && chdir(dir) != 0) _exit(126);
        const int in_fd = open("/dev/null", O_RDONLY);
        const int out_fd = open(out, O_WRONLY | O_CREAT | O_TRUNC, 0666);
        if (in_fd < 0 || out_fd < 0) _exit(126);
        dup2(in_fd, 0);
        dup2(out_fd, 1);
        execvp(command[0], command);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) < 0) {
        std::perror("wait4");
        return 1;
    }
    const double seconds = Now() - start;
    std::printf("%.6f %ld\n", seconds, usage.ru_maxrss);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return WEXITSTATUS(status);
}
