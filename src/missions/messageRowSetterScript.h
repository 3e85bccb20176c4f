#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace vantrel {

// One chat row of a conversation: the speaker's name, the line, the speaker's picture.
class messageRowSetterScript : public engine::Behaviour {
public:
    // Scene-wired (inside the row, so a copied row points at its own labels).
    engine::Ref<engine::Text> Name;
    engine::Ref<engine::Text> Message;
    engine::Ref<engine::Image> Character;

    engine::Text& GetNameText() const { return *Name; }
    engine::Text& GetMessageText() const { return *Message; }
    void setImage(const std::string& picture);
};

} // namespace vantrel
