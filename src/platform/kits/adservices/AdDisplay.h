#pragma once

namespace engine::ads {

// What the advertising services have on screen, on top of the game.
enum class AdDisplay {
    None,
    LoadingOverlay,  // the short "loading advert" screen before an interstitial
    ShowingAdvert,   // an interstitial, until the player closes it
};

} // namespace engine::ads
