#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A stretch of rich text: plain words, or the words of one link and the link's name.
struct RichTextRun {
    std::string text;
    std::string link;  // empty: plain text
    bool isLink() const { return !link.empty(); }
};

// The markup of RichText. A link is written
//     <link="name">the words shown</link>
// and everything else is shown as written, including a '<' that starts no complete link (a
// link without its closing tag, an empty name, a stray "</link>"): a typo shows on screen rather
// than turning the rest of a dialog into a link. Links do not nest.
class RichTextMarkup {
public:
    static std::vector<RichTextRun> parse(std::string_view text);
    // The names of the links, in order, once each time they appear.
    static std::vector<std::string> linkNames(std::string_view text);

    RichTextMarkup() = delete;
};

} // namespace engine
