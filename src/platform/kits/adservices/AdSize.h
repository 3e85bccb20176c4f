#pragma once

namespace engine::ads {

// A banner's size in the ads network's density-independent pixels.
struct AdSize {
    int width = 0;
    int height = 0;

    bool operator==(const AdSize&) const = default;
};

} // namespace engine::ads
