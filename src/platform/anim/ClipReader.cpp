/*
 * Builds a clip library from the clips section, checking each value as it is read. Each clip is
 * created with its length first, because event and key times are then limited by it. Joint names
 * are checked against the figure before their keys are read, and both kinds of key share keyTime,
 * which keeps the times of one joint's track strictly rising.
 */
#include "platform/anim/ClipReader.h"

#include "platform/anim/FigureDefinition.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

namespace engine {

namespace {
constexpr float longestClip = 600.0f;
// Keeps every length above zero, which ClipMixer::run needs when it takes a remainder by the
// length.
constexpr float shortestClip = 0.01f;
// Ten full turns either way, so a key may spin a joint past 360 degrees.
constexpr float anyAngle = 3600.0f;
constexpr float farOff = 100.0f;

// A time within the clip. The length was narrowed to a float, so a time written as the same
// decimal may come out a hair above it: that one step of float is the length itself.
float clipTime(const ContentReader& r, float length) {
    // longestClip + 1 only sets the direction of nextafter: it lies above every allowed length, so
    // the step goes up even at 600.
    return std::min(r.number(0, std::nextafter(length, longestClip + 1)), length);
}

std::string formatted(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}
} // namespace

AnimationClipLibrary ClipReader::read(const ContentReader& r, const FigureDefinition& figure) {
    AnimationClipLibrary out;
    for (const auto& [name, entry] : r.entries(1)) {
        out.add(clip(name, entry, figure));
    }
    return out;
}

AnimationClip ClipReader::clip(const std::string& name, const ContentReader& r, const FigureDefinition& figure) {
    const ContentReader o = r.object({"length", "loop", "events", "rotations", "positions"});
    AnimationClip out(name, o.number("length", shortestClip, longestClip), o.boolean("loop"));
    for (const ContentReader& e : o.field("events").elements(0)) {
        const ContentReader event = e.object({"time", "message"});
        out.addEvent(clipTime(event.field("time"), out.length()), event.field("message").text(false));
    }
    for (const auto& [joint, keys] : o.field("rotations").entries(0)) {
        checkJoint(joint, keys, figure);
        rotationKeys(out, joint, keys);
    }
    for (const auto& [joint, keys] : o.field("positions").entries(0)) {
        checkJoint(joint, keys, figure);
        positionKeys(out, joint, keys);
    }
    return out;
}

void ClipReader::checkJoint(const std::string& joint, const ContentReader& entry, const FigureDefinition& figure) {
    if (figure.joint(joint) == nullptr) {
        // Thrown here directly so that the error shows the joint's name as the bad value, at the
        // path of its keys.
        throw ContentError(entry.file(), entry.path(), "\"" + joint + "\"", "names no joint of the figure");
    }
}

float ClipReader::keyTime(const ContentReader& r, const AnimationClip& clip, float previous) {
    const float time = clipTime(r, clip.length());
    // An equal time is refused as well, so no two keys of a track share a moment.
    if (!(time > previous)) {
        r.fail("must come after the key before it (at " + formatted(previous) + " s)");
    }
    return time;
}

void ClipReader::rotationKeys(AnimationClip& clip, const std::string& joint, const ContentReader& keys) {
    // Below the lowest allowed time, so a first key at 0 passes the check in keyTime.
    float previous = -1;
    for (const ContentReader& key : keys.elements(1)) {
        const std::vector<ContentReader> n = key.elements(4, 5);
        previous = keyTime(n[0], clip, previous);
        Quat rotation;
        // The count of numbers picks the form: four are a time and three Euler angles, five are a
        // time and a quaternion.
        if (n.size() == 4) {
            rotation = Quat::euler(n[1].number(-anyAngle, anyAngle), n[2].number(-anyAngle, anyAngle),
                                   n[3].number(-anyAngle, anyAngle));
        } else {
            rotation = {n[1].number(-1, 1), n[2].number(-1, 1), n[3].number(-1, 1), n[4].number(-1, 1)};
            // The dot product is the squared length, so lengths from about 0.975 to 1.025 pass.
            // Rounded decimals such as (0.7, 0, 0, 0.7) give 0.98 and are accepted; (0.5, 0, 0,
            // 0.5) gives 0.5 and is refused.
            if (std::fabs(rotation.dot(rotation) - 1.0f) > 0.05f) {
                key.fail("a quaternion [time, x, y, z, w] must have a length of 1");
            }
        }
        clip.addRotationKey(joint, previous, rotation);
    }
}

void ClipReader::positionKeys(AnimationClip& clip, const std::string& joint, const ContentReader& keys) {
    float previous = -1;
    for (const ContentReader& key : keys.elements(1)) {
        // Exactly four numbers, since a position has no second form.
        const std::vector<ContentReader> n = key.elements(4, 4);
        previous = keyTime(n[0], clip, previous);
        clip.addPositionKey(joint, previous,
                            {n[1].number(-farOff, farOff), n[2].number(-farOff, farOff), n[3].number(-farOff, farOff)});
    }
}

} // namespace engine
