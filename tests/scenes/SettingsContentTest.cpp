/*
 * Parses a complete settings document and checks the texts that come back, then breaks one field
 * at a time in a fresh copy and checks that the parser throws. The error text has to carry the
 * file name, the field's path and what was found there, so that whoever edits the JSON can locate
 * the mistake.
 */
#include "platform/content/ContentError.h"
#include "scenes/SettingsContent.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace vantrel {
namespace {

const char* const good = R"({
  "title": "SETTINGS", "music": "MUSIC", "sound": "SOUND", "sensitivity": "LOOK",
  "slower": "", "faster": "FASTER", "bloodColor": "BLOOD",
  "bloodOptions": ["RED", "BLUE", "GREEN", "YELLOW"], "back": "BACK"
})";

TEST(SettingsContent, ReadsEveryTextOfThePanel) {
    const SettingsContent c = SettingsContent::parse(good, "settings.json");
    EXPECT_EQ(c.title, "SETTINGS");
    EXPECT_EQ(c.slower, "") << "the slider's ends may go without captions";
    EXPECT_EQ(c.bloodOptions[3], "YELLOW");
    EXPECT_EQ(c.back, "BACK");
}

TEST(SettingsContent, ABrokenFieldNamesTheFileTheFieldAndTheValue) {
    struct Case {
        const char* pointer;
        nlohmann::json value;
        const char* path;
        const char* found;
    };
    const Case cases[] = {
        {"/title", "", "title", "\"\""},
        {"/bloodOptions", {"RED", "BLUE", "GREEN"}, "bloodOptions", "a list of 3 entries"},
        {"/bloodOptions/2", 7, "bloodOptions[2]", "7"},
        {"/back", nullptr, "back", "null"},
        {"/colour", "RED", "colour", "\"RED\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointer);
        nlohmann::json doc = nlohmann::json::parse(good);
        // The assignment replaces a value that exists, as in /bloodOptions/2, or adds the key when
        // it is missing. /colour is such an addition, so that case shows an unknown field being
        // refused.
        doc[nlohmann::json::json_pointer(c.pointer)] = c.value;
        try {
            SettingsContent::parse(doc.dump(), "data/settings.json");
            // This failure is not fatal, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const engine::ContentError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("data/settings.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.path), std::string::npos) << message;
            EXPECT_NE(message.find(c.found), std::string::npos) << message;
        }
    }
}

} // namespace
} // namespace vantrel
