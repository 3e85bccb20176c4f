#pragma once

namespace vantrel {

// Rounds the player's guns have let go and how many of them struck an enemy, since the game was
// launched; like the score tallies they are never reset, so a level's share is the difference
// between its end and its start.
class ShotTally {
public:
    static inline int RoundsFired = 0;
    static inline int EnemyStrikes = 0;
};

} // namespace vantrel
