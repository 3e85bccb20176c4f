#pragma once

#include <string>
#include <vector>

namespace engine {

// Starts another program the way the desktop's own launchers do: `argv[0]` looked up on PATH,
// the arguments handed over as they are. There is no shell in between, so nothing in an argument
// is ever read as a command, a redirection or a second word.
class ProcessLauncher {
public:
    // Starts it and returns at once; the child is reaped in the background when it ends. False
    // (with the reason logged) when it cannot be started or `argv` is empty.
    static bool spawnDetached(const std::vector<std::string>& argv);

    ProcessLauncher() = delete;
};

} // namespace engine
