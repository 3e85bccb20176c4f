/*
 * Keeps a list of hide and show handler pairs, at most one per key, and runs them in subscription
 * order when adverts must go or return.
 */
#include "platform/kits/adservices/AdSubscribers.h"

#include <algorithm>
#include <iterator>

namespace engine::ads {

void AdSubscribers::subscribe(const void* key, std::function<void()> hide, std::function<void()> show) {
    // Subscribing again replaces the old pair and moves the key to the end of the order.
    unsubscribe(key);
    entries_.push_back({key, std::move(hide), std::move(show)});
}

void AdSubscribers::unsubscribe(const void* key) {
    std::erase_if(entries_, [key](const Entry& e) { return e.key == key; });
}

bool AdSubscribers::subscribed(const void* key) const {
    return std::any_of(std::begin(entries_), std::end(entries_), [key](const Entry& e) { return e.key == key; });
}

// On a copy: a handler may subscribe or unsubscribe while the list is walked.
void AdSubscribers::hideAll() const {
    const std::vector<Entry> now = entries_;
    for (const Entry& e : now) {
        e.hide();
    }
}

void AdSubscribers::showAll() const {
    // As in hideAll, a handler removed during the walk still runs this once.
    const std::vector<Entry> now = entries_;
    for (const Entry& e : now) {
        e.show();
    }
}

} // namespace engine::ads
