#pragma once

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "sniper/DamageManager.h"
#include "sniper/WaveEnemyMover.h"
#include "sniper/assaultLevelPlayerScript.h"
#include "sniper/gameLevelManagerScript.h"
#include "sniper/sniperLevelScript.h"
#include "store/StoreFixture.h"

#include <functional>
#include <vector>

namespace vantrel::testing {

// Counts the punches that reach a player, by either mode's message.
class PunchCounter : public engine::Behaviour {
public:
    std::vector<double> at;
    float total = 0;

    static void declareMessages(engine::Messages<PunchCounter>& m) {
        m.on("DecreaseHealth", &PunchCounter::take);
        m.on("Damage", &PunchCounter::take);
    }
    void take(float amount) {
        at.push_back(time().time());
        total += amount;
    }
};

// One second-mode level of each sub-mode under a level manager: a player rig, two release
// points 40 units away, a gorilla template, the control panel, the clock and counter labels and
// the completion and failure screens.
class WaveLevelRig : public StoreTest {
protected:
    static constexpr float frame = 0.02f;

    engine::Engine engine;
    engine::Ref<gameLevelManagerScript> manager;
    engine::Ref<engine::GameObject> player;
    engine::Ref<PunchCounter> punches;
    engine::Ref<sniperLevelScript> sniper;
    engine::Ref<assaultLevelPlayerScript> assault;
    engine::Ref<engine::GameObject> controls;
    engine::Ref<engine::Text> timer;
    engine::Ref<engine::Text> enemiesLeft;
    engine::Ref<engine::GameObject> completePanel;
    engine::Ref<engine::GameObject> failPanel;
    engine::Ref<engine::GameObject> completeFigure;
    engine::Ref<engine::GameObject> failFigure;
    engine::Ref<engine::Text> huntedText;
    engine::Ref<engine::Text> coinsLine;
    engine::Ref<engine::Text> coinsAlone;
    engine::Ref<engine::Text> targetText;
    double startedAt = 0;

    void SetUp() override;
    void TearDown() override;

    // Chooses the level as the mode's menu would and lets the manager switch it on.
    void start(int mode, int level = 0);
    // Both in real seconds, so they also run while the game is paused.
    void runFor(double seconds);
    // Steps until `done` or `limit` seconds; false on the limit.
    bool runUntil(const std::function<bool()>& done, double limit);
    double sinceStart() { return engine.time().time() - startedAt; }

    WaveLevelScript& level(int mode) const;
    // The released gorillas still in the scene.
    std::vector<engine::GameObject*> gorillas() const;
    void killAll();

private:
    engine::GameObject& makeLevel(engine::GameObject& root, int mode);
    engine::GameObject& makeGorilla(int mode);
    engine::Ref<engine::Text> label(const char* name);
    std::vector<engine::Ref<engine::GameObject>> points_;
};

} // namespace vantrel::testing
