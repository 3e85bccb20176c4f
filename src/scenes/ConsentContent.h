#pragma once

#include "scenes/MenuLook.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

class DeploymentLinks;

// The consent dialog: its texts, the rich text of its body with the links it holds, and the
// address each link opens (a name of deployment.json's links). Shared by the consent scene and
// the main menu, whose privacy button shows the same dialog again. Format in docs/front-end.md.
class ConsentContent {
public:
    static constexpr const char* fileName = "consent.json";

    struct Link {
        std::string name;     // as written in the body: <link="name">
        std::string address;  // resolved from deployment.json
    };

    MenuColors colors;
    std::string title;
    std::string body;
    std::string yes;
    std::string no;
    std::vector<Link> links;

    // Reads and checks `file`, resolving its links with `deployment`. Throws ContentError for a
    // bad field, a link of the body the table lacks, a row no link of the body uses, or a row
    // naming no deployment link.
    static ConsentContent load(const std::filesystem::path& file, const DeploymentLinks& deployment);
    static ConsentContent parse(std::string_view text, const std::string& fileName, const DeploymentLinks& deployment);
};

} // namespace vantrel
