#include "app/GameProcess.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace apptest {

GameRun runGame(const std::string& arguments, const std::string& environment) {
    const std::string command = environment + " '" + std::string(VANTREL_BINARY) + "' " + arguments + " 2>&1";
    GameRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
        run.output += buffer.data();
    }
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

} // namespace apptest
