#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

#include <vector>

namespace engine {
class Text;
}

namespace vantrel {

class gameLevelManagerScript;
class WaveEnemyMover;

// The shared play of a second-mode level: place the player, release `enemycount` enemies one at
// a time at random points and intervals, run the clock, count kills and report the end to the
// level manager. `sniperLevelScript` and `assaultLevelPlayerScript` differ only in their player
// field and in which mover their enemies carry.
class WaveLevelScript : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> gameSpawners;
    std::vector<engine::Ref<engine::GameObject>> EnemySpawnpoint;
    std::vector<engine::Ref<engine::GameObject>> gorillaEnemy;
    int enemycount = 0;
    int LevelTimer = 100;
    engine::Ref<engine::Text> timerText;
    engine::Ref<gameLevelManagerScript> GLMS;
    int spawnmin = 5;
    int spawnMax = 10;
    engine::Ref<engine::GameObject> OnscreenImage;
    engine::Ref<engine::GameObject> OffScreenImage;
    engine::Ref<engine::GameObject> parentOfIndicators;
    engine::Ref<engine::Camera> cameraPPP;
    engine::Ref<engine::GameObject> controlCanvas;
    engine::Ref<engine::Text> LevelEnemyCounterText;
    float LevelCompleteCoins = 0;

    // The player rig of this level.
    virtual engine::GameObject* player() const = 0;

    void levelEnemyHit();
    void LevelComplete();
    void LevelFail();
    void LevelFailDeactivateController();

    int released() const { return counter; }
    int killed() const { return counter1; }

    void onCreate() override;

private:
    engine::Routine EnemySpawnFunction();
    engine::Routine GameTimer();
    void release();
    void showControls(bool on);

    int counter = 0;
    int counter1 = 0;
};

} // namespace vantrel
