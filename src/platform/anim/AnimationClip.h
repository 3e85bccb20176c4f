#pragma once

#include "platform/anim/KeyTrack.h"
#include "platform/core/Quat.h"
#include "platform/core/Vec3.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One authored motion: keyframed local rotations (and, where a joint moves, local positions) of
// named joints over `length` seconds, played once or looped, with named events at times. A joint
// the clip leaves out stays in its rest pose while the clip plays.
class AnimationClip {
public:
    struct Channel {
        std::string joint;
        KeyTrack<Quat> rotations;
        KeyTrack<Vec3> positions;
    };
    // Sent up the animated object as a named message when playback reaches `time`; an event at
    // the length marks the clip's end.
    struct Event {
        float time;
        std::string message;
    };

    AnimationClip(std::string name, float length, bool loop);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool loop() const { return loop_; }

    // Keys of one joint, in increasing time within [0, length].
    void addRotationKey(std::string_view joint, float time, Quat rotation);
    void addPositionKey(std::string_view joint, float time, Vec3 position);
    // Events go in any order; they are kept sorted by time.
    void addEvent(float time, std::string message);

    const std::vector<Channel>& channels() const { return channels_; }
    const std::vector<Event>& events() const { return events_; }
    // -1 when the clip does not move that joint.
    int channelIndex(std::string_view joint) const;

private:
    Channel& channel(std::string_view joint);
    void checkTime(float time) const;

    std::string name_;
    float length_;
    bool loop_;
    std::vector<Channel> channels_;
    std::vector<Event> events_;
};

} // namespace engine
