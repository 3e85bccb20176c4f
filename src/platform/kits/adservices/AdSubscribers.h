#pragma once

#include <functional>
#include <vector>

namespace engine::ads {

// The panel behaviours that hide and show their banners when the game asks for all adverts to
// go (a full-screen panel) and come back. Each subscriber is known by a key of its own.
class AdSubscribers {
public:
    void subscribe(const void* key, std::function<void()> hide, std::function<void()> show);
    void unsubscribe(const void* key);
    bool subscribed(const void* key) const;
    int count() const { return static_cast<int>(entries_.size()); }

    void hideAll() const;
    void showAll() const;

private:
    struct Entry {
        const void* key;
        std::function<void()> hide;
        std::function<void()> show;
    };
    std::vector<Entry> entries_;
};

} // namespace engine::ads
