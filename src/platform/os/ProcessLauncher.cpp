#include "platform/os/ProcessLauncher.h"

#include "platform/core/Log.h"

#ifndef __EMSCRIPTEN__
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__
// A page starts no programs: a link the game would hand to one is refused, as a missing one is.
bool ProcessLauncher::spawnDetached(const std::vector<std::string>& argv) {
    Log::warning("cannot start " + (argv.empty() ? std::string("a program") : argv[0]) + " from a web page");
    return false;
}
#else

bool ProcessLauncher::spawnDetached(const std::vector<std::string>& argv) {
    if (argv.empty()) {
        Log::warning("no program given to start");
        return false;
    }
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& a : argv) {
        args.push_back(const_cast<char*>(a.c_str()));
    }
    args.push_back(nullptr);
    pid_t child = 0;
    const int failed = posix_spawnp(&child, args[0], nullptr, nullptr, args.data(), environ);
    if (failed != 0) {
        Log::warning("cannot start " + argv[0] + ": " + std::strerror(failed));
        return false;
    }
    // The handler may take its time (a browser starting up); the game must not wait for it, and
    // it must not linger as a zombie either.
    std::thread([child] {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}
#endif

} // namespace engine
