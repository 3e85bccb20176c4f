#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace vantrel {

// The addresses the menus open: the "links" of deployment.json in the content folder. They
// belong to the deployment (store pages, the privacy address), not to the code. Each is empty
// (nothing configured) or an http or https address.
class DeploymentLinks {
public:
    static constexpr const char* fileName = "deployment.json";
    static constexpr std::array<std::string_view, 6> names{"privacyPolicy",   "storePage",   "developerPage",
                                                           "mainMenuLike",    "mainMenuMore", "playerCardPrivacy"};

    // The address under one of `names`.
    const std::string& address(std::string_view name) const;
    static bool isName(std::string_view name);

    // Reads and checks the "links" object of `file` (the file's other sections are the
    // advertising settings' business). Throws ContentError (file, field, value).
    static DeploymentLinks load(const std::filesystem::path& file);
    static DeploymentLinks parse(std::string_view text, const std::string& fileName);

private:
    std::map<std::string, std::string, std::less<>> addresses_;
};

} // namespace vantrel
