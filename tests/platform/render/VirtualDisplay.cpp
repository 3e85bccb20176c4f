#include "platform/render/VirtualDisplay.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace testing_display {

VirtualDisplay::VirtualDisplay() {
    if (const char* d = std::getenv("DISPLAY"); d != nullptr && *d != '\0') {
        return;  // the developer's own display
    }
    start();
}

void VirtualDisplay::start() {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        problem_ = std::string("pipe: ") + std::strerror(errno);
        return;
    }
    const std::string fd = std::to_string(pipeFds[1]);
    // -noreset: by default the server resets when its last client leaves and refuses connections
    // meanwhile, so a test that closes one window and opens the next could find no display.
    std::vector<std::string> args{"Xvfb", "-displayfd", fd, "-screen", "0", "1280x720x24", "-nolisten", "tcp", "-noreset"};
    std::vector<char*> argv;
    for (auto& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    const int spawned = posix_spawnp(&server_, "Xvfb", nullptr, nullptr, argv.data(), environ);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        server_ = -1;
        missingXvfb_ = spawned == ENOENT;
        problem_ = std::string("cannot start Xvfb: ") + std::strerror(spawned);
        return;
    }
    // Xvfb writes its display number once it accepts clients.
    std::string number;
    pollfd p{pipeFds[0], POLLIN, 0};
    char c = 0;
    while (poll(&p, 1, 15000) > 0 && read(pipeFds[0], &c, 1) == 1 && c != '\n') {
        number.push_back(c);
    }
    close(pipeFds[0]);
    if (number.empty()) {
        problem_ = "Xvfb started but never announced its display";
        return;
    }
    setenv("DISPLAY", (":" + number).c_str(), 1);
    setDisplay_ = true;
}

VirtualDisplay::~VirtualDisplay() {
    if (setDisplay_) {
        unsetenv("DISPLAY");
    }
    if (server_ > 0) {
        kill(server_, SIGTERM);
        int status = 0;
        waitpid(server_, &status, 0);
    }
}

} // namespace testing_display
