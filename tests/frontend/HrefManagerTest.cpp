/*
 * Clicks links in a rich text by their id and checks which addresses reach the URL launcher. SetUp
 * fills the text and the manager's table and swaps the launcher for one that records into
 * `opened`, so no browser starts. The tests then click, switch the object off and on, or replace
 * the table.
 */
#include "frontend/HrefManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LogCapture.h"
#include "platform/os/UrlOpener.h"
#include "platform/ui/RichText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantrel::testing {
namespace {

// A rich text with the link manager beside it, as the consent dialog wires them.
class HrefManagerTest : public ::testing::Test {
protected:
    engine::Engine engine;
    engine::GameObject& object = engine.createObject("Body");
    engine::RichText& text = object.addComponent<engine::RichText>();
    HrefManager& links = object.addComponent<HrefManager>();
    std::vector<std::string> opened;

    void SetUp() override {
        text.text = "<link=\"privacy\">privacy</link>, <link=\"Terms\">terms</link> and <link=\"help\">help</link>";
        // Order and spelling matter: "terms" stands before "Terms", so a match that ignored case
        // would open the wrong address, and the two "privacy" rows show that the earlier one wins.
        links.hyperLinkDetails = {{"terms", "https://example.com/lower-case"},
                                  {"privacy", "https://example.com/first"},
                                  {"privacy", "https://example.com/second"},
                                  {"Terms", "https://example.com/terms"}};
        engine::UrlOpener::setLauncher([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.back());
            return true;
        });
        engine.step(1.0f / 60);
    }
    // The recording lambda holds `this`, so it has to go before the fixture does.
    void TearDown() override { engine::UrlOpener::setLauncher({}); }
};

TEST_F(HrefManagerTest, OpensTheFirstRowWhoseNameMatchesExactly) {
    text.clickLink("privacy");
    text.clickLink("Terms");
    text.clickLink("help");  // in the text, not in the table
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/first", "https://example.com/terms"}));
}

TEST_F(HrefManagerTest, ListensOnlyWhileItsObjectIsActive) {
    object.setActive(false);
    EXPECT_EQ(text.linkClickConnections(), 0u);
    object.setActive(true);
    EXPECT_EQ(text.linkClickConnections(), 1u) << "connected once again, not twice";
    text.clickLink("privacy");
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(HrefManagerTest, AnAddressThatIsNotWebIsNotOpened) {
    engine::LogCapture quiet;
    // Replaced after SetUp has stepped the engine, so the test also relies on the table being read
    // at the click.
    links.hyperLinkDetails = {{"privacy", "file:///etc/passwd"}};
    text.clickLink("privacy");
    EXPECT_TRUE(opened.empty());
}

} // namespace
} // namespace vantrel::testing
