#pragma once

namespace vantrel {

// The build order the start-up steps walk. The consent scene is first; the second mode's menu
// and its "Gameplay" scene hold build indices 1 and 2, because that mode's home and restart
// buttons load them by number. They are no start-up step, so "the next scene" of a start-up step
// passes over them: 0 consent, then 3 the splash, then 4 "VantrelMainMenu".
class StartupChain {
public:
    static constexpr int consentIndex = 0;
    static constexpr int secondModeMenuIndex = 1;
    static constexpr int secondModeGameplayIndex = 2;

    // The build index a start-up step at `buildIndex` goes on to.
    static int nextAfter(int buildIndex);

    StartupChain() = delete;
};

} // namespace vantrel
