#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"
#include "platform/ui/RichTextMarkup.h"
#include "platform/ui/Text.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

// A text label whose text may hold links (RichTextMarkup). Links are drawn in `linkColor`,
// underlined; a press released on the link it began on clicks it, and the click reaches every
// behaviour connected to the link-click event with the link's name. Like Text, its object's
// position is its centre and `size.x` the width it wraps to.
class RichText : public Behaviour {
public:
    using LinkCall = std::function<void(const std::string& link)>;

    std::string text;
    float fontSize = 32;
    Color color = Color::white();
    Color linkColor{0.4f, 0.72f, 1.0f, 1};
    TextAlign align = TextAlign::Center;
    Vec2 size{600, 200};

    RichText() = default;
    // Connections are live wiring, not state: a copy starts with none, and the copied behaviours
    // connect again when they switch on.
    RichText(const RichText& other);
    RichText& operator=(const RichText&) = delete;

    std::vector<RichTextRun> runs() const { return RichTextMarkup::parse(text); }
    bool hasLinks() const;

    // The call is dropped once `owner` is gone, even without a disconnect.
    void connectLinkClick(Behaviour& owner, LinkCall call);
    void disconnectLinkClick(const Behaviour& owner);
    std::size_t linkClickConnections() const;

    // A click on the link of that name, from the player or a script: ignored (false) unless this
    // text is live and holds such a link.
    bool clickLink(const std::string& link);

private:
    struct Connection {
        Ref<Behaviour> owner;
        LinkCall call;
    };
    std::vector<Connection> connections_;
};

} // namespace engine
