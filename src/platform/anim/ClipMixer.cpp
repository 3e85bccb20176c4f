/*
 * Blends running clips by keeping a list of instances whose last element is the current one. play
 * and crossFade edit the list, advance moves weights and times on and then removes what has faded
 * out, and evaluate folds the instances over the rest pose in list order. Time moves only in
 * advance, so evaluate can be repeated for the same moment.
 */
#include "platform/anim/ClipMixer.h"

#include "platform/anim/AnimationClipLibrary.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ClipMixer::play(int clip, float speed) {
    instances_.clear();
    instances_.push_back({clip, 0, 1, 1, 0, std::max(speed, 0.0f), true, false});
}

void ClipMixer::crossFade(int clip, float seconds, bool restart, float speed) {
    // The fade rates below divide by seconds, so a fade of no length becomes a cut, which starts
    // the clip over even without restart.
    if (seconds <= 0.0f) {
        play(clip, speed);
        return;
    }
    if (!restart && !instances_.empty() && instances_.back().clip == clip && !instances_.back().finished) {
        // Already the clip being faded to: asking again every frame must not restart the fade.
        instances_.back().speed = std::max(speed, 0.0f);
        return;
    }
    // Searched from the back, so of several instances of the clip the latest added carries on. A
    // finished one-shot is passed over and starts afresh.
    const auto reusable = std::find_if(instances_.rbegin(), instances_.rend(), [&](const Instance& in) {
        return in.clip == clip && !in.finished;
    });
    Instance next{clip, 0, 0, 1, 0, std::max(speed, 0.0f), true, false};
    if (!restart && reusable != instances_.rend()) {
        next = *reusable;
        next.speed = std::max(speed, 0.0f);
        // base() of a reverse iterator points one past its element, hence the step before
        // converting. The instance was copied into next first, because erase invalidates reusable.
        instances_.erase(std::next(reusable).base());
    }
    if (instances_.size() + 1 > maxInstances) {
        // The faintest goes, and its share passes to the newcomer so the weights still add up.
        const auto faintest = std::min_element(instances_.begin(), instances_.end(),
                                               [](const Instance& a, const Instance& b) { return a.weight < b.weight; });
        next.weight += faintest->weight;
        instances_.erase(faintest);
    }
    // Must run before next is added, or the newcomer would be faded out too. With a clip resumed
    // at weight 0.25 over 0.5 s, the others fall by 0.75 / 0.5 = 1.5 per second together while it
    // rises by the same 1.5.
    fadeOthersOut(seconds);
    next.target = 1;
    // Everything reaches its new weight together, so the weights keep adding up to 1.
    next.fadeRate = (1.0f - next.weight) / seconds;
    instances_.push_back(next);
}

void ClipMixer::fadeOthersOut(float seconds) {
    for (Instance& in : instances_) {
        in.target = 0;
        in.fadeRate = in.weight / seconds;
    }
}

void ClipMixer::fade(Instance& in, float seconds) {
    const float step = in.fadeRate * seconds;
    // fadeRate has no sign: the side of target the weight lies on gives the direction, and min or
    // max stops it overshooting.
    in.weight = in.weight < in.target ? std::min(in.weight + step, in.target) : std::max(in.weight - step, in.target);
    // Frames rarely divide a fade exactly; what rounding leaves over is not worth another frame.
    if (std::fabs(in.weight - in.target) < weightSnap) {
        // The exact value matters, because fading compares weight with target by != and dropFaded
        // waits for a weight of 0.
        in.weight = in.target;
    }
}

bool ClipMixer::advance(const AnimationClipLibrary& library, float seconds, std::vector<AnimationEvent>& events) {
    bool passEnded = false;
    for (std::size_t i = 0; i < instances_.size(); ++i) {
        Instance& in = instances_[i];
        fade(in, seconds);
        const bool isCurrent = i + 1 == instances_.size();
        const bool ended = run(in, library.clip(in.clip), seconds, isCurrent ? &events : nullptr);
        passEnded = passEnded || (isCurrent && ended);
    }
    // Left until the loop is over, since erasing inside it would shift the indices and skip
    // instances.
    dropFaded();
    return passEnded;
}

// Splits the step at each pass end. A looping clip of length 1 at time 0.8, moved on by 0.5,
// reaches 1.3: events in (0.8, 1] go out, 0.3 is left over, events in [0, 0.3] follow, and the
// time ends at 0.3 with true returned.
bool ClipMixer::run(Instance& in, const AnimationClip& clip, float seconds, std::vector<AnimationEvent>* events) {
    if (in.finished) {
        return false;
    }
    const float length = clip.length();
    float remaining = seconds * in.speed;
    bool ended = false;
    for (int pass = 0;; ++pass) {
        const float to = in.time + remaining;
        // Landing exactly on length ends the pass. A looping clip then goes round again with
        // nothing remaining, which sends an event at time 0 now and clears atPassStart so the next
        // step does not repeat it.
        if (to < length) {
            if (events != nullptr) collectEvents(clip, in.time, to, in.atPassStart, *events);
            in.atPassStart = false;
            in.time = to;
            return ended;
        }
        // This pass ends within the step: its events up to the end, inclusive.
        if (events != nullptr) collectEvents(clip, in.time, length, in.atPassStart, *events);
        ended = true;
        if (!clip.loop()) {
            in.time = length;
            in.finished = true;
            return true;
        }
        remaining = to - length;
        in.time = 0;
        in.atPassStart = true;
        // Of a 17.5 s step through a 1 s loop from time 0, 16 passes are walked and 1.5 s remains;
        // fmod puts the time at 0.5, and the events between are skipped.
        if (pass + 1 >= maxPassesPerStep) {
            in.time = std::fmod(remaining, length);
            in.atPassStart = false;
            return true;
        }
    }
}

void ClipMixer::collectEvents(const AnimationClip& clip, float from, float to, bool fromStart,
                              std::vector<AnimationEvent>& events) {
    // (from, to], or [from, to] at the start of a pass, so each event falls in exactly one step.
    for (const AnimationClip::Event& e : clip.events()) {
        if ((e.time > from || (fromStart && e.time >= from)) && e.time <= to) {
            events.push_back({clip.name(), e.message, e.time});
        }
    }
}

void ClipMixer::dropFaded() {
    if (instances_.size() <= 1) {
        return;
    }
    // The current clip stays outside the range, and remove_if keeps the order of the rest, so it
    // remains last.
    const auto last = instances_.end() - 1;
    instances_.erase(std::remove_if(instances_.begin(), last,
                                    [](const Instance& in) { return in.target <= 0.0f && in.weight <= 0.0f; }),
                     last);
}

bool ClipMixer::isPlaying(int clip) const {
    return std::any_of(instances_.begin(), instances_.end(), [clip](const Instance& in) {
        // A clip just faded to has weight 0 until the next advance; its target of 1 already makes
        // it count.
        return in.clip == clip && !in.finished && (in.weight > 0.0f || in.target > 0.0f);
    });
}

// A restarted clip can be in the mix twice, once fading out and once fading in, so its instances
// are summed.
float ClipMixer::weight(int clip) const {
    float total = 0;
    float mine = 0;
    for (const Instance& in : instances_) {
        total += in.weight;
        mine += in.clip == clip ? in.weight : 0.0f;
    }
    // Short of 1 the rest pose holds the remainder; above 1 (rounding) everything is scaled down.
    return mine / std::max(total, 1.0f);
}

bool ClipMixer::fading() const {
    return std::any_of(instances_.begin(), instances_.end(), [](const Instance& in) { return in.weight != in.target; });
}

// A looping clip never settles, because run sets finished only on a one-shot.
bool ClipMixer::settled() const {
    return instances_.empty() || (instances_.size() == 1 && instances_.back().finished && !fading());
}

JointPose ClipMixer::sample(const AnimationClipLibrary& library, const Instance& in, int joint, const JointPose& rest) const {
    // A joint this clip does not key blends towards its rest pose; it does not keep what the other
    // clips gave it.
    const int channel = library.channelOf(in.clip, joint);
    if (channel < 0) {
        return rest;
    }
    const AnimationClip& clip = library.clip(in.clip);
    const AnimationClip::Channel& c = clip.channels()[static_cast<std::size_t>(channel)];
    return {c.rotations.empty() ? rest.rotation : c.rotations.sample(in.time, clip.length(), clip.loop()),
            c.positions.empty() ? rest.position : c.positions.sample(in.time, clip.length(), clip.loop())};
}

void ClipMixer::evaluate(const AnimationClipLibrary& library, std::span<const JointPose> rest, std::span<JointPose> out) const {
    float total = 0;
    for (const Instance& in : instances_) {
        total += in.weight;
    }
    // Each clip blends into what came before by its share of the weight so far.
    float sofar = std::max(1.0f - total, 0.0f);
    // rest and out must have the same length: the copy writes one entry per rest pose, and the
    // loop reads rest for each entry of out.
    std::copy(rest.begin(), rest.end(), out.begin());
    for (const Instance& in : instances_) {
        // Also avoids dividing 0 by 0 when nothing has been added to sofar yet.
        if (in.weight <= 0.0f) {
            continue;
        }
        sofar += in.weight;
        // Weights 0.25, 0.25 and 0.5 give shares of 1, 0.5 and 0.5: later blends shrink the
        // earlier clips, leaving each with its own weight.
        const float share = in.weight / sofar;
        for (std::size_t j = 0; j < out.size(); ++j) {
            const JointPose p = sample(library, in, static_cast<int>(j), rest[j]);
            out[j] = share >= 1.0f ? p
                                   : JointPose{Quat::slerp(out[j].rotation, p.rotation, share),
                                               Vec3::lerp(out[j].position, p.position, share)};
        }
    }
}

} // namespace engine
