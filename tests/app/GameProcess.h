#pragma once

#include <string>

namespace apptest {

// One run of the real game binary, as a player's shell would start it.
struct GameRun {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

// `environment` goes before the command (e.g. "VANTREL_CONTENT_DIR='/tmp/x'"); `arguments` after
// it, already quoted as the shell needs.
GameRun runGame(const std::string& arguments, const std::string& environment = "");

} // namespace apptest
