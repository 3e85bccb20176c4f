#pragma once

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationClipLibrary.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentFile.h"
#include "platform/content/ContentReader.h"

#include <string>

namespace engine {

struct FigureDefinition;

// Reads the "clips" of a character file into a library. A clip: its length in seconds, whether
// it loops, its events ({ "time", "message" }), and keys per joint: "rotations" of
// [time, x, y, z] (Euler degrees) or [time, x, y, z, w] (a quaternion), "positions" of
// [time, x, y, z]. Every joint named must be a joint of `figure`.
class ClipReader {
public:
    static AnimationClipLibrary read(const ContentReader& r, const FigureDefinition& figure);

    ClipReader() = delete;

private:
    static AnimationClip clip(const std::string& name, const ContentReader& r, const FigureDefinition& figure);
    static void rotationKeys(AnimationClip& clip, const std::string& joint, const ContentReader& keys);
    static void positionKeys(AnimationClip& clip, const std::string& joint, const ContentReader& keys);
    // The time of one key: within the clip and after the key before it.
    static float keyTime(const ContentReader& r, const AnimationClip& clip, float previous);
    static void checkJoint(const std::string& joint, const ContentReader& entry, const FigureDefinition& figure);
};

} // namespace engine
