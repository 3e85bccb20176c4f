#pragma once

#include <functional>

namespace testing_display {

// Runs window and OpenGL work in a child process that leaves with _exit: the system's GL driver
// and D-Bus keep allocations until the process dies, which the leak checker would otherwise
// blame on the test. Memory errors still abort the child and fail the test. `body` returns the
// exit status; an exception is reported on stderr and gives status 3. Signals give 128 + signal.
class ChildProcess {
public:
    static int run(const std::function<int()>& body);
};

} // namespace testing_display
