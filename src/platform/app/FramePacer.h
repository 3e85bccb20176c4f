#pragma once

#include <functional>

namespace engine {

// Keeps the desktop loop from showing frames faster than anyone can see them, which would burn
// several cores on a menu. With vertical sync the swap itself waits for the display and the
// pacer only watches: a driver that takes the swap interval but does not wait (some remote or
// virtual desktops) gives itself away by frames far quicker than the refresh, and from then on
// the pacer holds the loop to the refresh rate. A driver that refuses vsync (Mesa's software
// renderer on Xvfb) gets that from the first frame.
// A frame cap of its own holds in any case; with vsync off and no cap the loop runs flat out,
// which is what benchmarks want.
class FramePacer {
public:
    struct Settings {
        bool vsyncWanted = true;
        bool vsyncTaken = true;  // the driver accepted the swap interval
        double refreshHz = 60;
        int maxFps = 0;  // 0: no cap of its own
    };
    // Seconds on a steady clock, and a sleep of that many seconds; tests pass their own.
    using Clock = std::function<double()>;
    using Sleep = std::function<void(double)>;

    static constexpr int framesToJudgeVsync = 60;
    // Frames on average this much quicker than the refresh are not waiting for it.
    static constexpr double ignoredVsyncSpeedup = 1.5;

    FramePacer(Settings settings, Clock clock, Sleep sleep);
    // The steady clock and a real sleep.
    explicit FramePacer(Settings settings);

    // Call once a frame, right after it is shown: sleeps out what is left of the frame's time.
    void frameShown();
    // Seconds per frame the pacer holds to; 0 while the pace is the swap's (or nobody's).
    double period() const;
    bool cappedAtRefresh() const { return refreshCap_; }

private:
    void judgeVsync(double now);

    Settings settings_;
    Clock clock_;
    Sleep sleep_;
    bool refreshCap_ = false;
    double next_ = -1;  // when the next frame may be shown
    double judgeStart_ = -1;
    int judged_ = 0;
};

} // namespace engine
