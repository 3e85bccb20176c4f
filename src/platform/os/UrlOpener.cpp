#include "platform/os/UrlOpener.h"

#include "platform/core/Log.h"
#include "platform/os/ProcessLauncher.h"

#include <algorithm>
#include <cctype>
#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// A page opens a link in a new tab. The browser allows it because the player's tap came within the
// frame; the new tab gets no handle on the game's page.
EM_JS(int, vantrel_open_tab, (const char* address), {
    const tab = window.open(UTF8ToString(address), "_blank");
    if (!tab) return 0;
    tab.opener = null;
    return 1;
});
#endif

namespace engine {

namespace {

// Starts the platform's own handler: a new tab in a browser, xdg-open on the desktop.
bool openWithSystem(const std::vector<std::string>& argv) {
#ifdef __EMSCRIPTEN__
    if (vantrel_open_tab(argv.back().c_str()) == 0) {
        Log::warning("the browser did not open a tab for \"" + argv.back() + "\" (a pop-up blocker?)");
        return false;
    }
    return true;
#else
    return ProcessLauncher::spawnDetached(argv);
#endif
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

// What follows the scheme: the host is whatever comes before the first '/', '?' or '#'.
bool hasHost(std::string_view rest) { return !rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#'; }

} // namespace

bool UrlOpener::isOpenable(std::string_view address) {
    const bool visible = std::all_of(address.begin(), address.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u > 0x20 && u < 0x7f;
    });
    if (!visible) {
        return false;
    }
    for (std::string_view scheme : {"http://", "https://"}) {
        if (startsWithNoCase(address, scheme)) {
            return hasHost(address.substr(scheme.size()));
        }
    }
    return false;
}

UrlOpener::Launcher& UrlOpener::launcher() {
    static Launcher current;
    return current;
}

void UrlOpener::setLauncher(Launcher l) { launcher() = std::move(l); }

bool UrlOpener::open(std::string_view address) {
    if (address.empty()) {
        Log::debug("no address to open");
        return false;
    }
    if (!isOpenable(address)) {
        Log::warning("refusing to open \"" + std::string(address) + "\": only http and https addresses are opened");
        return false;
    }
    const std::vector<std::string> argv{desktopHandler, std::string(address)};
    const Launcher& l = launcher();
    return l ? l(argv) : openWithSystem(argv);
}

} // namespace engine
