#pragma once

#include <string>

namespace vantrel {

// One row of a consent dialog's link table: a link name of its rich text and the address it opens.
struct HyperLinkDetails {
    std::string hyperlinkName;
    std::string hyperlinkURL;
};

} // namespace vantrel
