/*
 * Drives the enemy canvas through LaunchText and checks the damage numbers and the health bar that
 * result. SetUp builds the enemy, its canvas, three inactive templates and a player; a test then
 * launches hits, advances time with run() and looks at the copies that shown() finds under the
 * shared `texts` object. Time moves only through engine.step(), so hits launched with no run()
 * between them fall at the same moment. The timing checks add up successive run() calls, so moving
 * or resizing one shifts the checks after it.
 */
#include "missions/EnemyCanvasControllerScript.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace vantrel {
namespace {

using engine::GameObject;
using engine::Vec3;

constexpr float floatingTextFrame = 1.0f / 60.0f;

// An enemy's world-space canvas with three number templates (told apart by font size) and a
// health bar, and a player to face.
class FloatingText : public ::testing::Test {
protected:
    engine::Engine engine;
    EnemyCanvasControllerScript* canvas = nullptr;
    GameObject* texts = nullptr;
    GameObject* bar = nullptr;
    GameObject* player = nullptr;

    void SetUp() override {
        GameObject& enemy = engine.createObject("Enemy");
        // The canvas ends up at (0, 2, 10) and the player stands at (5, 2, -10): same height but
        // off to one side, so a number has to be turned before it faces him.
        enemy.transform().setPosition({0, 0, 10});
        GameObject& canvasObject = engine.createObject("EnemyCanvas", &enemy);
        canvasObject.transform().setLocalPosition({0, 2, 0});
        canvas = &canvasObject.addComponent<EnemyCanvasControllerScript>();
        texts = &engine.createObject("HitTexts", &canvasObject);
        for (float size : {10.0f, 20.0f, 30.0f}) {
            GameObject& t = engine.createObject("HitText", texts);
            auto& label = t.addComponent<engine::Text>();
            label.fontSize = size;
            // The tiny scale differs from the scale of one expected on a copy, so a launch that
            // merely kept the template's scale would be noticed.
            t.transform().setLocalScale({0.01f, 0.01f, 0.01f});
            // Templates stay inactive, which is also how shown() tells them from the copies that
            // share their parent.
            t.setActive(false);
            canvas->HitText.emplace_back(&label);
        }
        bar = &engine.createObject("HealthBar", &canvasObject);
        canvas->HealthBar = &bar->addComponent<engine::Image>();
        bar->setActive(false);
        player = &engine.createObject("Player");
        player->transform().setPosition({5, 2, -10});
    }

    void run(float seconds) {
        // Rounds to the nearest whole frame, because a plain cast could drop one: 0.1 s gives 6
        // frames and 0.15 s gives 9.
        const int frames = static_cast<int>(seconds / floatingTextFrame + 0.5f);
        for (int i = 0; i < frames; ++i) {
            engine.step(floatingTextFrame);
        }
    }

    // Copies currently shown, oldest first.
    std::vector<GameObject*> shown() const {
        std::vector<GameObject*> out;
        for (const auto& child : texts->children()) {
            // A copy already marked for destruction may still be listed as a child, so it is left
            // out as well.
            if (child->activeSelf() && !child->destroyRequested()) {
                out.push_back(child.get());
            }
        }
        return out;
    }
    // Needs at least one visible copy, since back() on an empty vector is undefined; call it after
    // a launch.
    GameObject& newest() const { return *shown().back(); }

    // Whether the player, looking at `sheet`, sees its widgets the right way round: a canvas lays
    // them out along its object's right and up, so its right must come out on his right.
    bool readsLeftToRight(const GameObject& sheet) {
        // A temporary camera at the player's position projects the sheet's centre and two points
        // 0.1 units along its right and up. Seen from behind, the right-hand point would land left
        // of the centre and the check would fail.
        GameObject& eye = engine.createObject("Eye");
        eye.transform().setPosition(player->transform().position());
        eye.transform().lookAt(sheet.transform().position());
        const auto& camera = eye.addComponent<engine::Camera>();
        const Vec3 centre = camera.worldToScreenPoint(sheet.transform().position());
        const Vec3 right = camera.worldToScreenPoint(sheet.transform().position() + sheet.transform().right() * 0.1f);
        const Vec3 up = camera.worldToScreenPoint(sheet.transform().position() + sheet.transform().up() * 0.1f);
        engine.destroy(eye);
        // The extra 1 asks for a clear distance on screen, so rounding or an edge-on sheet does
        // not pass.
        return right.x > centre.x + 1 && up.y > centre.y + 1;
    }
};

TEST_F(FloatingText, TemplatesAreUsedInTurn) {
    std::vector<float> used;
    for (int i = 0; i < 4; ++i) {
        canvas->LaunchText(10, player, 1);
        used.push_back(newest().getComponent<engine::Text>()->fontSize);
    }
    // The fourth launch wraps round to the first template, and `count` is then 1, the index of the
    // template to use next.
    EXPECT_THAT(used, ::testing::ElementsAre(10, 20, 30, 10));
    EXPECT_EQ(canvas->count, 1);
    for (const auto& t : canvas->HitText) {
        EXPECT_FALSE(t->gameObject().activeSelf()) << "templates are copied, never shown";
    }
}

TEST_F(FloatingText, NumbersUseTheShortestDecimalText) {
    // 0.1f would show stray digits if printed at double precision, and 1e6f would turn into 1e+06
    // in a default stream; both must come out as plain short decimals.
    const std::pair<float, const char*> cases[] = {{25, "25"},         {12.5f, "12.5"},   {0.5f, "0.5"},
                                                   {100, "100"},       {0.1f, "0.1"},     {33.25f, "33.25"},
                                                   {1e6f, "1000000"}, {0, "0"}};
    for (const auto& [damage, text] : cases) {
        canvas->LaunchText(damage, player, 1);
        EXPECT_EQ(newest().getComponent<engine::Text>()->text, text) << damage;
    }
}

TEST_F(FloatingText, ACopyFacesThePlayerRisesAndGoesAfterASecondAndAHalf) {
    canvas->LaunchText(40, player, 0.6f);
    // The Ref turns false once the object is destroyed, which is how the end of the copy's life is
    // observed below.
    engine::Ref<GameObject> copy = &newest();
    const Vec3 start = copy->transform().position();
    EXPECT_EQ(copy->parent(), texts);
    EXPECT_EQ(copy->transform().localScale(), Vec3::one());
    EXPECT_TRUE(readsLeftToRight(*copy)) << "turned to the player, not mirrored";

    run(1.0f);
    EXPECT_NEAR(copy->transform().position().y, start.y + 0.2f, 1e-3);
    run(0.2f);
    EXPECT_NEAR(copy->transform().position().y, start.y + 0.2f, 1e-3) << "the rise stops at 0.2";
    // This reaches 1.4 s, just inside the copy's life; the next run ends at 1.55 s, just past it.
    run(0.2f);
    EXPECT_TRUE(copy);
    run(0.15f);
    EXPECT_FALSE(copy);
}

TEST_F(FloatingText, TheBarGoesOffASecondAfterTheEarliestPendingHit) {
    canvas->LaunchText(10, player, 0.8f);
    EXPECT_TRUE(bar->activeSelf());
    EXPECT_FLOAT_EQ(canvas->HealthBar->fillAmount, 0.8f);
    EXPECT_TRUE(readsLeftToRight(*bar)) << "its fill runs from the player's left";

    // The first hit's routine is due at 1.0 s and the second's at 1.5 s. The checks fall at 0.95
    // s, bar still on, and at 1.05 s, bar off.
    run(0.5f);
    canvas->LaunchText(10, player, 0.7f);
    EXPECT_FLOAT_EQ(canvas->HealthBar->fillAmount, 0.7f);
    run(0.45f);
    EXPECT_TRUE(bar->activeSelf());
    run(0.1f);
    EXPECT_FALSE(bar->activeSelf()) << "the first hit's routine, though the second showed it again";

    // Launched at 1.05 s, so this run ends at 1.55 s: the second hit's routine has fired at 1.5 s,
    // while the third's own is not due until 2.05 s.
    canvas->LaunchText(10, player, 0.6f);
    run(0.5f);
    EXPECT_FALSE(bar->activeSelf()) << "the second hit's routine, half a second into the third";
}

TEST_F(FloatingText, NumbersOfQuickHitsStackInsteadOfPilingUp) {
    // Hits as often as the enemy's gate lets them through.
    for (int i = 0; i < 4; ++i) {
        canvas->LaunchText(10, player, 1);
        run(0.1f);
    }
    const std::vector<GameObject*> numbers = shown();
    // The oldest number is only 0.4 s old here, so all four must still be visible; with fewer, the
    // pairwise check would prove less.
    ASSERT_EQ(numbers.size(), 4u);
    for (std::size_t a = 0; a < numbers.size(); ++a) {
        for (std::size_t b = a + 1; b < numbers.size(); ++b) {
            const float apart = std::fabs(numbers[a]->transform().position().y - numbers[b]->transform().position().y);
            // The tallest template is 30 high.
            EXPECT_GE(apart, 30.0f) << "numbers " << a << " and " << b << " overlap";
        }
    }
}

TEST_F(FloatingText, AFullStackMakesRoomByEndingItsOldestNumber) {
    canvas->LaunchText(10, player, 1);
    engine::Ref<GameObject> oldest = &newest();
    const float bottom = oldest->transform().position().y;
    // Starts at 1 because the first row is already filled. The launches are 0.1 s apart, so the
    // whole fill has to fit within a number's life, or the oldest would end by age instead of by
    // being pushed out.
    for (int i = 1; i < EnemyCanvasControllerScript::stackRows; ++i) {
        run(0.1f);
        canvas->LaunchText(10, player, 1);
    }
    run(0.1f);
    canvas->LaunchText(10, player, 1);
    EXPECT_FLOAT_EQ(newest().transform().position().y, bottom) << "in the oldest one's row, the bottom";
    // The pushed-out number is gone only after a frame has run, so its Ref is checked after this
    // step.
    run(floatingTextFrame);
    EXPECT_FALSE(oldest) << "the oldest went early";
    EXPECT_EQ(shown().size(), static_cast<std::size_t>(EnemyCanvasControllerScript::stackRows));
}

TEST_F(FloatingText, AFreedRowIsTakenAgainFromTheBottom) {
    canvas->LaunchText(10, player, 1);
    const float bottom = newest().transform().position().y;
    // The extra 0.1 s puts the check clearly past the end of the number's life.
    run(EnemyCanvasControllerScript::textLifeSeconds + 0.1f);
    ASSERT_TRUE(shown().empty());
    canvas->LaunchText(10, player, 1);
    EXPECT_FLOAT_EQ(newest().transform().position().y, bottom) << "an empty stack starts at the bottom again";
}

} // namespace
} // namespace vantrel
