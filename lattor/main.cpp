// Lattor: reads the galaxy map from a game capture and writes Planets.pos.
#include <string>
#include <vector>

#include "conkit/system_console.h"
#include "lattor/program.h"

int main(int argc, char** argv) {
    std::vector<std::string> params(argv + (argc > 0 ? 1 : 0), argv + argc);
    auto console = conkit::OpenSystemConsole();
    const lattor::RunEnd end = lattor::RunLattor(*console, params);
    const int code = lattor::ExitCode(end);
    console.reset();  // gives the terminal back before the process ends
    return code;
}
