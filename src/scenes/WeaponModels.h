#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vec3.h"
#include "platform/render/Mesh.h"

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class ContentReader;
}

namespace vantrel {

// The look of the weapons (weapons.json): one model per pistol and per assault rifle the shop
// offers, in the shop's order and under its names, and the grenade; each a set of coloured
// primitive parts. Also how a weapon in hand moves when it fires and reloads. Read by the player's
// rig (the view model) and meant for the shop's preview. Format: docs/content.md.
class WeaponModels {
public:
    static constexpr const char* fileName = "weapons.json";

    // What a part is, so a model can be checked for the parts that make it read as a gun.
    enum class Role { Receiver, Barrel, Stock, Magazine, Sights, Grip, Body, Lever, Pin, Detail };

    struct Part {
        Role role = Role::Detail;
        engine::MeshKind shape = engine::MeshKind::Box;
        engine::Vec3 position;  // metres: x right, y up, z forward from the model's origin
        engine::Vec3 size;      // the primitive's scale (a box of 1 is 1 m; see MeshRenderer)
        engine::Vec3 angles;    // Euler degrees
        engine::Color color;
    };
    struct Model {
        std::string name;
        engine::Vec3 muzzle;  // where rounds leave and the flash shows, in the model's frame
        std::vector<Part> parts;
    };
    struct Motion {
        float kickBack = 0.04f;
        float kickUp = 6;
        float recoverSeconds = 0.12f;
        float reloadDrop = 0.18f;
        float reloadTilt = 35;
        float flashSeconds = 0.05f;
        float flashSize = 0.2f;
        engine::Color flashColor;
        // The flash's point light: brightness at the shot, and metres to nothing.
        float flashLightIntensity = 1;
        float flashLightRange = 6;
    };

    std::string file;
    std::vector<Model> pistols;  // index = the shop's pistol index
    std::vector<Model> rifles;   // index = the shop's assault index
    Model grenade;
    Motion motion;

    // Reads and checks `path`; throws engine::ContentError (file, field, value) like every content file.
    static WeaponModels load(const std::filesystem::path& path);
    static WeaponModels parse(std::string_view text, const std::string& fileName);
    // One model ({ "name", "muzzle", "parts" }) named `shopName` with a part of every role
    // `needed`; other content files that show a weapon read theirs with it.
    static Model model(const engine::ContentReader& r, std::string_view shopName, std::initializer_list<Role> needed);

private:
    static WeaponModels read(const engine::ContentReader& root);
    static Part part(const engine::ContentReader& r);
    static Motion motionOf(const engine::ContentReader& r);
};

} // namespace vantrel
