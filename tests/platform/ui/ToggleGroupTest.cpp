/*
 * Checks that a group keeps at most one of its three toggles on, whether the change comes from a
 * click or from code. Each toggle reports its changes to a shared log, which exposes the order of
 * the notifications as well as the final states. The last test copies the whole row and works the
 * copy while the original must stay as it was.
 */
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ToggleGroupTest : public testing::Test {
protected:
    engine::Engine engine;
    // The order of these members matters: the row needs the engine, and the group needs the row.
    engine::GameObject& row = engine.createObject("Colours");
    engine::ToggleGroup& group = row.addComponent<engine::ToggleGroup>();
    std::vector<engine::Toggle*> toggles;
    std::vector<std::string> heard;

    void SetUp() override {
        for (int i = 0; i < 3; ++i) {
            auto& t = engine.createObject("Option" + std::to_string(i), &row).addComponent<engine::Toggle>();
            group.add(t);
            t.addListener([this, i](bool on) { heard.push_back(std::to_string(i) + (on ? " on" : " off")); });
            toggles.push_back(&t);
        }
        engine.step(1.0f / 60);
    }
    std::vector<bool> states() const {
        std::vector<bool> out;
        for (const engine::Toggle* t : toggles) {
            out.push_back(t->isOn());
        }
        return out;
    }
};

TEST_F(ToggleGroupTest, SwitchingOneOnSwitchesTheOthersOffAndTellsThem) {
    toggles[0]->click();
    toggles[2]->click();
    EXPECT_EQ(states(), (std::vector<bool>{false, false, true}));
    // The first click logs one line, since the others were off already. On the second, the toggle
    // giving way is told before the new one.
    EXPECT_EQ(heard, (std::vector<std::string>{"0 on", "0 off", "2 on"}));
    toggles[1]->setIsOn(true);  // from code too
    EXPECT_EQ(states(), (std::vector<bool>{false, true, false}));
}

TEST_F(ToggleGroupTest, AClickOnTheOneThatIsOnKeepsTheChoiceUnlessSwitchingOffIsAllowed) {
    toggles[1]->click();
    // The second click would switch a lone toggle off; here the group holds it on.
    toggles[1]->click();
    EXPECT_EQ(states(), (std::vector<bool>{false, true, false}));
    group.allowSwitchOff = true;
    toggles[1]->click();
    EXPECT_EQ(states(), (std::vector<bool>{false, false, false}));
}

TEST_F(ToggleGroupTest, ACopiedGroupRunsItsOwnCopiedToggles) {
    engine::GameObject& copy = engine.instantiate(row);
    engine.step(1.0f / 60);
    auto& copiedGroup = *copy.getComponent<engine::ToggleGroup>();
    ASSERT_EQ(copiedGroup.toggles().size(), 3u);
    // Compares addresses, because a copied group still pointing at the original toggles would also
    // count three.
    EXPECT_EQ(&copiedGroup.toggles()[0]->gameObject(), &copy.child(0));
    copiedGroup.toggles()[0]->click();
    copiedGroup.toggles()[1]->click();
    EXPECT_FALSE(copiedGroup.toggles()[0]->isOn());
    EXPECT_EQ(states(), (std::vector<bool>{false, false, false})) << "the original row is untouched";
}

} // namespace
