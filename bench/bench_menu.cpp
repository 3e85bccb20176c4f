// The CPU side of drawing the chapter map (the main menu's busiest panel): its widgets turned
// into triangles at 1280x720, with the chapter list clipped to its viewport (clipped:1) and, for
// the cost of the clipping itself, with the scroll view switched off (clipped:0).
#include "frontend/Vantrel_ChapterSelectionScript.h"
#include "platform/app/ContentFolder.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/prefs/SettingsStore.h"
#include "platform/render/FontAtlas.h"
#include "platform/render/RenderList.h"
#include "platform/render/UiPainter.h"
#include "platform/ui/Canvas.h"
#include "scenes/ChapterMapContent.h"
#include "scenes/builders/ChapterMapBuilder.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

void BM_PaintChapterMap(benchmark::State& state) {
    const std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::inMemory();
    engine::SettingsStore::setActive(store.get());
    const vantrel::ChapterMapContent content =
        vantrel::ChapterMapContent::load(engine::ContentFolder::file("chapterMap.json"));
    engine::Engine engine;
    engine.scenes().addScene("menu", [&content, &state](engine::Scene& s) {
        engine::GameObject& canvas = s.createObject("Canvas");
        canvas.addComponent<engine::Canvas>();
        auto& map = vantrel::ChapterMapBuilder::build(s.createObject("ChapterMap", &canvas), content);
        map.scroll->setEnabled(state.range(0) != 0);
    });
    engine.scenes().loadScene(0);
    engine.step(1.0f / 60.0f);

    engine::FontAtlas font;
    std::vector<engine::UiVertex> out;
    const engine::RenderList list = engine::RenderList::collect(engine);
    for (auto _ : state) {
        out.clear();
        engine::UiPainter painter(font, out);
        for (const engine::Canvas* c : list.overlays) {
            painter.paintOverlay(*c, {1280, 720});
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["vertices"] = static_cast<double>(out.size());
    engine.scenes().unloadAll();
    engine::SettingsStore::setActive(nullptr);
}
BENCHMARK(BM_PaintChapterMap)->ArgName("clipped")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
