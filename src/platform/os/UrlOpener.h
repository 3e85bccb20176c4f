#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Opens a web address in the system's handler: the desktop's xdg-open, or a new tab in a browser.
// Only http and https addresses are opened: a link in a content file or a deployment setting must
// never become a way to open a local file or run a custom-scheme handler. The handler gets the
// address as its one argument, without a shell.
class UrlOpener {
public:
    static constexpr const char* desktopHandler = "xdg-open";
    // Starts a program from its argument vector; true once it has started.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    // "http://" or "https://" (any case) followed by a host, and nothing that is not a visible
    // ASCII character (no spaces, no control characters).
    static bool isOpenable(std::string_view address);
    // True once the handler has started. Anything but an openable address is refused with a
    // warning naming it (an empty address, a setting left blank, only with a debug line).
    static bool open(std::string_view address);

    // Tests inject a launcher that records instead of starting anything; an empty one restores
    // the real launcher.
    static void setLauncher(Launcher launcher);

    UrlOpener() = delete;

private:
    static Launcher& launcher();
};

} // namespace engine
