#pragma once

#include <string>
#include <sys/types.h>

namespace testing_display {

// A display for window tests: $DISPLAY when one is set, otherwise a private Xvfb started on a
// free display number (Xvfb picks it and tells us through -displayfd) and stopped again with
// this object. `ready()` false comes with the reason in `problem()`.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool ready() const { return problem_.empty(); }
    // Xvfb is not installed: the one reason a display test may skip.
    bool missingXvfb() const { return missingXvfb_; }
    const std::string& problem() const { return problem_; }

private:
    void start();

    pid_t server_ = -1;
    bool setDisplay_ = false;
    std::string problem_;
    bool missingXvfb_ = false;
};

} // namespace testing_display
