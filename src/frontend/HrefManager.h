#pragma once

#include "frontend/HyperLinkDetails.h"
#include "platform/core/Behaviour.h"

#include <string>
#include <vector>

namespace vantrel {

// Opens the links of the rich text on its own object: while it is active, a click on a link
// opens the address its table gives that link's name.
class HrefManager : public engine::Behaviour {
public:
    // Scene-wired.
    std::vector<HyperLinkDetails> hyperLinkDetails;

    void onEnable() override;
    void onDisable() override;

    // The first row whose name is exactly `hyperlinkName`; no row, nothing happens.
    void OnHrefClick(const std::string& hyperlinkName);
};

} // namespace vantrel
