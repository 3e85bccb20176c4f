#pragma once

namespace vantrel {

// Head shots and collected orbs since the game was launched; never reset, so they add up over
// every level played in one run.
class Vantrel_GameScoreManagerScript {
public:
    static inline int HeadShoot = 0;
    static inline int OrbsCollected = 0;
};

} // namespace vantrel
