#pragma once

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/os/PermissionBackend.h"
#include "store/StoreFixture.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::testing {

// A permission backend that answers as told and remembers what was asked.
class RecordingPermissions : public engine::PermissionBackend {
public:
    std::set<std::string, std::less<>> granted;
    std::vector<std::string> requested;

    bool isGranted(std::string_view permission) const override { return granted.contains(permission); }
    void request(std::string_view permission) override { requested.emplace_back(permission); }
};

// The game's real build list and shipped content on a headless engine over an in-memory store,
// stepped at 60 frames a second. Addresses the menus open are recorded instead of launched, and
// permissions are answered by `permissions`.
class FrontEndFixture : public StoreTest {
protected:
    static constexpr float frame = 1.0f / 60.0f;
    static constexpr const char* mainMenu = "VantrelMainMenu";
    static constexpr const char* intro = "Intro";

    engine::Engine engine{0x5eed};
    RecordingPermissions permissions;
    std::vector<std::string> opened;

    void SetUp() override;
    void TearDown() override;

    void load(std::string_view scene);
    void run(float seconds);
    void runFrames(int frames);
    // A finger down and up at the middle of the object at `path` ("Canvas/MenuFront/Play").
    void tap(std::string_view path);
    // The object at a path of names from a root of the active scene; fails the test if missing.
    engine::GameObject& at(std::string_view path);
    bool shown(std::string_view path) { return at(path).activeInHierarchy(); }
    const std::string& activeScene();
};

} // namespace vantrel::testing
