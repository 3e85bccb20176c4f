/*
 * Answers which links a label's markup holds and delivers link clicks to the connected behaviours.
 * Link queries parse the current text afresh, so changing it needs no refresh. A connection is
 * tied to its owner, and dead ones are swept out on connecting and disconnecting.
 */
#include "platform/ui/RichText.h"

#include <algorithm>

namespace engine {

RichText::RichText(const RichText& other)
    : Behaviour(other), text(other.text), fontSize(other.fontSize), color(other.color), linkColor(other.linkColor),
      align(other.align), size(other.size) {}

bool RichText::hasLinks() const {
    const auto all = runs();
    return std::any_of(all.begin(), all.end(), [](const RichTextRun& r) { return r.isLink(); });
}

void RichText::connectLinkClick(Behaviour& owner, LinkCall call) {
    // Pruning here keeps owners that vanished without disconnecting from piling up.
    std::erase_if(connections_, [](const Connection& c) { return !c.owner; });
    connections_.push_back({Ref<Behaviour>(owner), std::move(call)});
}

void RichText::disconnectLinkClick(const Behaviour& owner) {
    std::erase_if(connections_, [&owner](const Connection& c) { return !c.owner || c.owner.get() == &owner; });
}

std::size_t RichText::linkClickConnections() const {
    return static_cast<std::size_t>(std::count_if(connections_.begin(), connections_.end(),
                                                  [](const Connection& c) { return static_cast<bool>(c.owner); }));
}

bool RichText::clickLink(const std::string& link) {
    if (!isActiveAndEnabled()) {
        return false;
    }
    const auto names = RichTextMarkup::linkNames(text);
    if (link.empty() || std::find(names.begin(), names.end(), link) == names.end()) {
        return false;
    }
    // A call may connect or disconnect (a dialog closing itself); call a snapshot.
    const auto snapshot = connections_;
    for (const Connection& c : snapshot) {
        // An earlier call in this loop may have destroyed a later owner, so each is tested right
        // before its call.
        if (c.owner) {
            c.call(link);
        }
    }
    return true;
}

} // namespace engine
