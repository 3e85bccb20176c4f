#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

#include <string>
#include <vector>

namespace enginetest {

// Writes "<label>.<hook>" for every hook the engine calls on it.
class HookRecorder : public engine::Behaviour {
public:
    HookRecorder(std::vector<std::string>& journal, std::string label) : journal_(&journal), label_(std::move(label)) {}

    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onUpdate() override { note("update"); }
    void onLateUpdate() override { note("late"); }
    void onFixedUpdate() override { note("fixed"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

    const std::string& label() const { return label_; }

private:
    void note(const char* hook) { journal_->push_back(label_ + "." + hook); }

    std::vector<std::string>* journal_;
    std::string label_;
};

// Keeps only the entries that start with `prefix` or contain `hook`, to read one strand.
inline std::vector<std::string> only(const std::vector<std::string>& journal, const std::string& fragment) {
    std::vector<std::string> out;
    for (const auto& e : journal) {
        if (e.find(fragment) != std::string::npos) {
            out.push_back(e);
        }
    }
    return out;
}

} // namespace enginetest
