#include "missions/Timer.h"

#include "missions/ForestLevelManagerScript.h"
#include "platform/core/Engine.h"

#include <cmath>
#include <cstdlib>

namespace vantrel {

namespace {

// At least two digits, the sign in front: -1 shows as "-01".
std::string twoDigits(int value) {
    std::string digits = std::to_string(std::abs(value));
    if (digits.size() < 2) {
        digits.insert(0, 1, '0');
    }
    return value < 0 ? "-" + digits : digits;
}

} // namespace

void Timer::onStart() { StartCoundownTimer(); }

void Timer::StartCoundownTimer() {
    if (!timerText) {
        return;
    }
    time = startSeconds;
    timerText->text = "20:00";
    invokeRepeating([this] { UpdateTimer(); }, 0.0f, stepInterval);
}

void Timer::UpdateTimer() {
    if (!timerText) {
        return;
    }
    // One frame's duration per run, whatever the interval: the clock's pace follows the frame rate.
    time -= engine().time().deltaTime();
    timerText->text = format(time);
}

std::string Timer::format(float seconds) {
    const int minutes = static_cast<int>(std::floor(seconds / 60.0f));
    // Rounded, not truncated: the last half second of a minute reads 60.
    const int rest = static_cast<int>(std::round(std::fmod(seconds, 60.0f)));
    return twoDigits(minutes) + ":" + twoDigits(rest);
}

void Timer::onUpdate() {
    // Asks on every frame; the manager acts on the first request only.
    if (time < failBelowSeconds && ForestLevelManagerScript::_instance) {
        ForestLevelManagerScript::_instance->LevelFailFunction();
    }
}

} // namespace vantrel
