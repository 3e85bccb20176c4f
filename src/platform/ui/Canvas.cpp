#include "platform/ui/Canvas.h"

#include <algorithm>

namespace engine {

namespace {
// Every live canvas of every engine. A canvas leaves it when it goes off and, at the latest, when
// it is destroyed, so nothing listed has been freed.
std::vector<Canvas*>& liveCanvases() {
    static std::vector<Canvas*> all;
    return all;
}
} // namespace

Canvas::Canvas(const Canvas& other)
    : Behaviour(other), mode(other.mode), sortOrder(other.sortOrder), controllerFocus(other.controllerFocus) {}

Canvas::~Canvas() { leave(); }

void Canvas::onEnable() {
    if (!listed_) {
        liveCanvases().push_back(this);
        listed_ = true;
    }
}

void Canvas::onDisable() { leave(); }

void Canvas::leave() {
    if (listed_) {
        auto& all = liveCanvases();
        all.erase(std::find(all.begin(), all.end(), this));
        listed_ = false;
    }
}

std::vector<Canvas*> Canvas::live(const Engine& engine) {
    std::vector<Canvas*> out;
    for (Canvas* c : liveCanvases()) {
        if (&c->engine() == &engine) {
            out.push_back(c);
        }
    }
    return out;
}

} // namespace engine
