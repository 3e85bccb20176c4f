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
// For runs that start SDL's video: Mesa's GL driver and D-Bus (through SDL) keep memory until the
// process exits, which the sanitizers' leak check would report, so only that check is off
// (memory errors still end the run).
GameRun runGameWithSdl(const std::string& arguments, const std::string& environment = "");
// The same with another copy of the game (an installed one).
GameRun runBinary(const std::string& binary, const std::string& arguments, const std::string& environment = "");

} // namespace apptest
