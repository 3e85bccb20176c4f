#include "platform/app/CommandLine.h"
#include "platform/app/DesktopApp.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/input/InputSource.h"
#include "platform/kits/touch/TouchInput.h"
#include "platform/prefs/DataFolder.h"
#include "platform/prefs/SettingsStore.h"
#include "scenes/FocusPause.h"
#include "scenes/GameScenes.h"
#include "scenes/runtime/SaveFailureNotice.h"

#include <csignal>
#include <exception>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr float headlessFrameSeconds = 1.0f / 60.0f;
constexpr long headlessDefaultFrames = 600;

bool loadFirstScene(engine::Engine& engine, const engine::CommandLine& cl, vantrel::GameScenes::Content content) {
    vantrel::GameScenes::addTo(engine.scenes(), std::move(content));
    if (!cl.scene) {
        return engine.scenes().loadScene(0);
    }
    if (!engine.scenes().loadScene(*cl.scene)) {
        std::cerr << "vantrel: there is no scene \"" << *cl.scene << "\"\n";
        return false;
    }
    return true;
}

int runHeadless(engine::Engine& engine, const engine::CommandLine& cl, vantrel::GameScenes::Content content) {
    engine::InputSource::install(engine);
    engine::touch::TouchInput::install(engine);
    vantrel::SaveFailureNotice::install(engine);
    if (!loadFirstScene(engine, cl, std::move(content))) {
        return 2;
    }
    const long frames = cl.frames.value_or(headlessDefaultFrames);
    for (long i = 0; i < frames; ++i) {
        engine.step(headlessFrameSeconds);
    }
    return 0;
}

int runDesktop(engine::Engine& engine, const engine::CommandLine& cl, vantrel::GameScenes::Content content) {
    std::string why;
    if (!engine::DesktopApp::displayAvailable(&why)) {
        std::cerr << "vantrel: no display to open a window on (" << why << ").\n"
                  << "Run it without a window with --headless, or under a virtual display:\n"
                  << "  xvfb-run -s '-screen 0 1280x720x24' build/vantrel\n";
        return 1;
    }
    engine::DesktopApp::Options options;
    options.width = cl.width.value_or(options.width);
    options.height = cl.height.value_or(options.height);
    options.fullscreen = cl.fullscreen;
    options.fixedStep = cl.fixedStep;
    // The app installs its input source before the first frame; the touch kit reads from it.
    engine::DesktopApp app(engine, options);
    engine::touch::TouchInput::install(engine);
    vantrel::SaveFailureNotice::install(engine);
    app.setFocusListener(&vantrel::FocusPause::focusChanged);
    if (!loadFirstScene(engine, cl, std::move(content))) {
        return 2;
    }
    return app.run(cl.frames, cl.screenshot);
}

int runGame(const engine::CommandLine& cl) {
    std::unique_ptr<engine::SettingsStore> store;
    try {
        const auto folder = engine::DataFolder::resolve(cl.dataDir);
        store = engine::SettingsStore::openFile(folder / engine::DataFolder::settingsFileName);
    } catch (const engine::StoreError& e) {
        std::cerr << "vantrel: cannot keep the player's progress: " << e.what() << '\n';
        return 1;
    }
    engine::SettingsStore::setActive(store.get());
    // Checked before any window opens: a broken content file stops the program with its name,
    // the field and the value.
    vantrel::GameScenes::Content content = vantrel::GameScenes::loadContent();
    int status = 0;
    {
        engine::Engine engine(cl.seed.value_or(0x5eed));
        if (cl.width) engine.screen().width = *cl.width;
        if (cl.height) engine.screen().height = *cl.height;
        status = cl.headless ? runHeadless(engine, cl, std::move(content)) : runDesktop(engine, cl, std::move(content));
    }
    // After the scenes' teardown, which may still change a setting: the last chance to save what
    // a failing disk refused during play.
    if (!store->saveUnsaved()) {
        std::cerr << "vantrel: the latest progress could not be saved: " << store->saveProblem() << '\n';
        return status == 0 ? 1 : status;
    }
    return status;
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
    // A file-size limit reached while saving is a failed save the game survives, not a kill.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        return runGame(cl);
    } catch (const std::exception& e) {
        // A content file that fails its checks, a window that cannot open: say why and stop.
        std::cerr << "vantrel: " << e.what() << '\n';
        return 1;
    }
}
