#pragma once

#include "scenes/Decorations.h"
#include "missions/MessageClassList.h"
#include "platform/core/Color.h"
#include "platform/core/Vec3.h"
#include "scenes/MenuLook.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

// The second mode's "Gameplay" scene as data: the ground, the gorillas, the screens' texts and
// every sniper and assault level with its start, release points, clock, reward, intro scenery,
// parachute drop, conversation and roaming areas.
class SniperLevelsContent {
public:
    // The conversation table keeps entries 0 to 5 for the sniper levels.
    static constexpr std::size_t sniperLevelCount = 6;
    static constexpr std::size_t minAssaultLevels = 4;

    struct Gorilla {
        int hp = 100;
        int score = 10;
        float punch = 10;
        float walkSpeed = 3;
        engine::Color fur;
    };
    struct Box {
        engine::Vec3 position;
        engine::Vec3 size;
        engine::Color color;
    };
    struct AreaSpawner {
        engine::Vec3 position;
        // x: the switch-on radius and the width, z: the depth.
        engine::Vec3 area;
        int maxObjects = 10;
        float every = 3;
        std::string gorilla;
    };
    struct Level {
        engine::Vec3 playerStart;
        float playerYaw = 0;
        std::vector<engine::Vec3> spawnPoints;
        std::vector<std::string> enemies;
        int enemycount = 0;
        int LevelTimer = 100;
        int spawnmin = 5;
        int spawnMax = 10;
        float LevelCompleteCoins = 0;
        std::vector<Box> scenery;
        engine::Vec3 parachuteStart;
        engine::Vec3 landing;
        MessageClassList conversation;
        std::vector<AreaSpawner> areaSpawners;
    };
    struct Texts {
        std::string skip;
        std::string play;
        std::string pause;
        std::string resume;
        std::string home;
        std::string restart;
        std::string complete;
        std::string fail;
        std::string leftSpeaker;
        std::string rightSpeaker;
    };

    MenuColors colors;
    Texts texts;
    Box ground;
    std::map<std::string, Gorilla, std::less<>> gorillas;
    std::vector<Level> sniper;
    std::vector<Level> assault;
    // The hunters' camp around the start, the same in every level.
    Decorations decorations;

    // Throws ContentError (file, field, value) for anything missing, mistyped, unknown or out of range.
    static SniperLevelsContent load(const std::filesystem::path& path);
    static SniperLevelsContent parse(std::string_view text, const std::string& fileName);
};

} // namespace vantrel
