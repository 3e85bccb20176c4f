#pragma once

#include "platform/core/Behaviour.h"

namespace vantrel {

// The stand-in main menu until the front end's own arrives: the first-run starter kit when the
// menu is created, and a play button that opens chapter 0 at its selected level.
class StandInMainMenu : public engine::Behaviour {
public:
    static constexpr int chapter = 0;

    void onCreate() override;

    // Chooses chapter 0 as the chapter map does ("w" and its copy "chapter") and loads its
    // scene; the scene's manager plays the chapter's selected level.
    void Play();
};

} // namespace vantrel
