#pragma once

#include "platform/core/Behaviour.h"

namespace engine {
class Scene;
}

namespace engine::sniperkit {

// The sniper package's tally of kills: each kill adds its points and a bonus for the length of
// the shot (one point per `metresPerBonusPoint` beyond `bonusFrom`).
class ScoreKeeper : public Behaviour {
public:
    float bonusFrom = 50.0f;
    float metresPerBonusPoint = 10.0f;

    void addPoints(int points, float distance);

    int score() const { return score_; }
    int kills() const { return kills_; }
    float longestShot() const { return longestShot_; }
    // Points a kill of `points` at `distance` adds.
    int pointsFor(int points, float distance) const;

    // The first enabled keeper among the scene's objects, active or not.
    static ScoreKeeper* find(const Scene& scene);

private:
    int score_ = 0;
    int kills_ = 0;
    float longestShot_ = 0;
};

} // namespace engine::sniperkit
