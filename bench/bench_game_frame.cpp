// Frame time, CPU use and peak memory of the real first chapter: in a window (run it under a
// display, e.g. xvfb-run for the software renderer) and headless. Prints medians over `--seconds`
// of play. The window waits for vsync as the game does; --no-vsync measures the uncapped cost.
//   build/bench/bench_game_frame [--headless] [--seconds 10] [--width 1280 --height 720]
//                                [--no-vsync] [--max-fps N]
#include "frontend/IconSetReader.h"
#include "platform/app/ContentFolder.h"
#include "platform/app/DesktopApp.h"
#include "platform/app/Window.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/input/InputSource.h"
#include "platform/kits/touch/TouchInput.h"
#include "platform/prefs/SettingsStore.h"
#include "scenes/GameScenes.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Options {
    bool headless = false;
    double seconds = 10;
    int width = 1280;
    int height = 720;
    bool vsync = true;
    int maxFps = 0;
};

Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--headless") o.headless = true;
        else if (a == "--seconds" && i + 1 < argc) o.seconds = std::stod(argv[++i]);
        else if (a == "--width" && i + 1 < argc) o.width = std::stoi(argv[++i]);
        else if (a == "--height" && i + 1 < argc) o.height = std::stoi(argv[++i]);
        else if (a == "--no-vsync") o.vsync = false;
        else if (a == "--max-fps" && i + 1 < argc) o.maxFps = std::stoi(argv[++i]);
    }
    return o;
}

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1))];
}

long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// User and system time of every thread (the software renderer draws on several).
double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](timeval t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

template <class Frame>
std::vector<double> timeFrames(double seconds, Frame frame) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> ms;
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < end) {
        const auto t0 = Clock::now();
        if (!frame()) {
            break;
        }
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    return ms;
}

} // namespace

int main(int argc, char** argv) {
    const Options o = parse(argc, argv);
    auto store = engine::SettingsStore::inMemory();
    engine::SettingsStore::setActive(store.get());
    engine::Engine engine(7);
    engine.screen() = {o.width, o.height};
    std::unique_ptr<engine::DesktopApp> app;
    if (!o.headless) {
        std::string why;
        if (!engine::DesktopApp::displayAvailable(&why)) {
            std::fprintf(stderr, "no display: %s\n", why.c_str());
            return 1;
        }
        engine::DesktopApp::Options window;
        window.width = o.width;
        window.height = o.height;
        window.sound = false;
        window.vsync = o.vsync;
        window.maxFps = o.maxFps;
        try {
            app = std::make_unique<engine::DesktopApp>(engine, window);
            app->setIcons(vantrel::IconSetReader::load(engine::ContentFolder::file("icons.json")));
        } catch (const engine::Window::NoDisplay& e) {
            // The display can vanish between the check and the window (a racing xvfb-run -a).
            std::fprintf(stderr, "%s\n", e.what());
            return 1;
        }
    } else {
        engine::InputSource::install(engine);
    }
    engine::touch::TouchInput::install(engine);
    vantrel::GameScenes::addTo(engine.scenes());
    engine.scenes().loadScene("rainGame Scene");
    // Past the level's set-up: the first stage's enemies are out.
    for (int i = 0; i < 120; ++i) {
        if (app) app->runFrame(); else engine.step(1.0f / 60.0f);
    }
    const double cpuBefore = cpuSeconds();
    const double wallBefore = wallSeconds();
    const std::vector<double> ms = timeFrames(o.seconds, [&] {
        if (app) {
            return app->runFrame();
        }
        engine.step(1.0f / 60.0f);
        return true;
    });
    const double cpu = 100.0 * (cpuSeconds() - cpuBefore) / std::max(wallSeconds() - wallBefore, 1e-9);
    const char* mode = o.headless ? "headless" : o.vsync ? "window, vsync" : "window, no vsync";
    std::printf("%s %dx%d: %zu frames, median %.3f ms (%.0f fps), p95 %.3f ms, cpu %.0f%%, peak memory %.1f MB\n",
                mode, o.width, o.height, ms.size(), percentile(ms, 0.5), 1000.0 / std::max(percentile(ms, 0.5), 1e-9),
                percentile(ms, 0.95), cpu, static_cast<double>(peakKilobytes()) / 1024.0);
    app.reset();
    engine::SettingsStore::setActive(nullptr);
    return 0;
}
