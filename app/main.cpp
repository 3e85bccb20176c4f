#include "platform/app/CommandLine.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/DataFolder.h"
#include "platform/prefs/SettingsStore.h"
#include "scenes/GameScenes.h"

#include <cstdio>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr float headlessFrameSeconds = 1.0f / 60.0f;

int runHeadless(const engine::CommandLine& cl) {
    engine::Engine engine(cl.seed.value_or(0x5eed));
    if (cl.width) engine.screen().width = *cl.width;
    if (cl.height) engine.screen().height = *cl.height;
    vantrel::GameScenes::addTo(engine.scenes());
    if (cl.scene) {
        if (!engine.scenes().loadScene(*cl.scene)) {
            std::cerr << "vantrel: there is no scene \"" << *cl.scene << "\"\n";
            return 2;
        }
    } else {
        engine.scenes().loadScene(0);
    }
    const long frames = cl.frames.value_or(600);
    for (long i = 0; i < frames; ++i) {
        engine.step(headlessFrameSeconds);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    engine::CommandLine cl;
    try {
        cl = engine::CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& e) {
        std::cerr << "vantrel: " << e.what() << "\n\n" << engine::CommandLine::usage();
        return 2;
    }
    if (cl.help) {
        std::cout << engine::CommandLine::usage();
        return 0;
    }
    engine::Log::setVerbose(cl.verbose);

    std::unique_ptr<engine::SettingsStore> store;
    try {
        const auto folder = engine::DataFolder::resolve(cl.dataDir);
        store = engine::SettingsStore::openFile(folder / engine::DataFolder::settingsFileName);
    } catch (const engine::StoreError& e) {
        std::cerr << "vantrel: cannot keep the player's progress: " << e.what() << '\n';
        return 1;
    }
    engine::SettingsStore::setActive(store.get());

    if (!cl.headless) {
        std::cerr << "vantrel: this build has no window yet; run it with --headless\n";
        return 1;
    }
    const int status = runHeadless(cl);
    engine::SettingsStore::setActive(nullptr);
    return status;
}
