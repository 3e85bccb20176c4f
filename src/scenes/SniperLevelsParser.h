#pragma once

#include "scenes/SniperLevelsContent.h"

namespace engine {
class ContentReader;
}

namespace vantrel {

// Reads the parts of the second mode's level file; every check names the field it reads.
class SniperLevelsParser {
public:
    static SniperLevelsContent::Gorilla gorilla(const engine::ContentReader& r);
    static SniperLevelsContent::Level level(const engine::ContentReader& r,
                                            const std::map<std::string, SniperLevelsContent::Gorilla, std::less<>>& gorillas);
    static SniperLevelsContent::Box box(const engine::ContentReader& r);
    static SniperLevelsContent::Texts texts(const engine::ContentReader& r);

    SniperLevelsParser() = delete;

private:
    static std::string gorillaName(const engine::ContentReader& r,
                                   const std::map<std::string, SniperLevelsContent::Gorilla, std::less<>>& gorillas);
    static MessageClassList conversation(const engine::ContentReader& r);
};

} // namespace vantrel
