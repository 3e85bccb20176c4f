#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"
#include "platform/render/Atmosphere.h"
#include "platform/render/Mesh.h"
#include "scenes/Decorations.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

// Everything a chapter scene's builder takes from its content file: the arena and its look, the
// player's and the weapons' numbers, the enemy templates, the patrol routes, the levels with
// their stages and enemy slots, and the texts of the HUD and the panels. The format is described
// in docs/content.md; load() checks every field and throws a ContentError naming the first bad one.
class ChapterContent {
public:
    static constexpr int maxLevels = 10;

    struct Sun {
        engine::Vec3 angles;  // Euler degrees; the light shines along the resulting forward
        engine::Color color;
        float intensity = 1;
    };
    struct Look {
        engine::Atmosphere atmosphere;
        Sun sun;
        // An effect preset of effects.json falling over the player (rain, snow, dust); empty: none.
        std::string weather;
    };

    // A box standing on its base: `position` is the centre of its bottom face.
    struct Box {
        engine::Vec3 position;
        engine::Vec3 size;
        float yaw = 0;
    };
    struct BoxGroup {
        engine::Color color;
        std::vector<Box> boxes;
    };
    // Scenery that is only seen (tree crowns, lit windows, glowing strips): no collider, so
    // nothing that should stop a walker or a bullet belongs here. `shape` is any mesh but the
    // plane; each item's size is its extent in metres whatever the shape.
    struct PropGroup {
        engine::MeshKind shape = engine::MeshKind::Box;
        engine::Color color;
        bool emissive = false;
        std::vector<Box> items;
    };
    struct Arena {
        engine::Vec2 floorSize;  // x by z, centred on the origin
        engine::Color floorColor;
        float boundaryHeight = 0;
        float boundaryThickness = 0;
        engine::Color boundaryColor;
        BoxGroup walls;
        BoxGroup crates;
        BoxGroup cover;
        std::vector<PropGroup> props;
    };

    struct Player {
        float health = 100;
        float height = 1.8f;
        float radius = 0.4f;
        float eyeHeight = 1.6f;
        float walkSpeed = 4;
        float runSpeed = 7;
        float jumpSpeed = 5;
        int spareRounds = 0;
        int grenades = 0;
        float orbPickupRadius = 1;
    };

    // A model's name comes from the shop's table of the same index.
    struct Weapon {
        float fireRate = 10;
        bool automatic = true;
        int magazine = 30;
        float reloadSeconds = 1.5f;
        float recoil = 1;
        float spread = 0;
    };
    struct Bullet {
        float speed = 200;
        float lifetime = 3;
        int penetration = 0;
        float hitForce = 5;
        float lookAheadDistance = 50;
        float targetDetectDistance = 5;
    };
    struct Grenade {
        float lifetime = 3;
        float throwForce = 10;
    };
    struct Weapons {
        std::vector<Weapon> pistols;  // index = the shop's pistol index
        std::vector<Weapon> rifles;   // index = the shop's assault index
        Bullet bullet;
        Grenade grenade;
    };

    struct EnemyMotor {
        float walkSpeed = 1.5f;
        float turnSpeed = 240;
        float sightRange = 40;
        float fieldOfView = 140;
        float fireInterval = 1.2f;
        float damagePerShot = 4;
        float hitChance = 0.6f;
    };
    struct EnemyTemplate {
        std::string name;
        float health = 100;
        float headDamageScale = 1;
        float bodyDamageScale = 1;
        float mass = 80;
        engine::Color color;
        EnemyMotor motor;
    };

    struct EnemySlot {
        engine::Vec3 position;
        float yaw = 0;
        std::string waypoints;  // a key of waypointLists
    };
    struct Stage {
        std::string objective;
        std::string pointer;
        std::vector<EnemySlot> enemySlots;
    };
    struct Level {
        engine::Vec3 spawnPosition;
        float spawnYaw = 0;
        bool clock = false;
        std::vector<std::string> enemyTemplates;  // keys of enemyTemplates
        std::vector<Stage> stages;
    };

    // What the HUD and the panels say.
    struct Texts {
        std::string pauseTitle;
        std::string failTitle;
        std::string completeTitle;
        std::string chapterComplete;
        std::string resume;
        std::string restart;
        std::string mainMenu;
        std::string nextLevel;
        std::string objectiveHeader;
        std::string enemiesLeft;
        std::string accuracy;
        std::string headShots;
        std::string orbs;
        std::string health;
        std::string ammo;
        // The grenade thrower's name on the HUD, and the caption over the grenades left.
        std::string grenade;
        std::string grenadesLeft;
        // The complete panel's captions of the reward and of the coin balance.
        std::string reward;
        std::string coins;
    };

    // Which preset the bullet-time kill camera follows the player's shots with; None: no camera.
    enum class KillCamera { None, Follow, Effect };

    std::string file;
    Look look;
    Arena arena;
    Player player;
    Weapons weapons;
    std::map<std::string, EnemyTemplate, std::less<>> enemyTemplates;
    std::map<std::string, std::vector<engine::Vec3>, std::less<>> waypointLists;
    std::vector<Level> levels;
    KillCamera killCamera = KillCamera::None;
    Texts texts;
    Decorations decorations;

    // Reads and checks `path`. Throws ContentError (file, field, value) for a file that cannot
    // be read, is not JSON, or has any field missing, of the wrong type or out of range.
    static ChapterContent load(const std::filesystem::path& path);
    // The same for text already read; `fileName` is what errors call it.
    static ChapterContent parse(std::string_view text, const std::string& fileName);
};

} // namespace vantrel
