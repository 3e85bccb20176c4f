#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace engine {

// Who dies when, without touching every particle each frame. Particles emitted together share
// their age to the bit (the same sums of the same frame times), so a group keeps one age and
// its members sorted by lifetime: the ones that die at a step are a prefix of each group. The
// members know the pool slot their particle is in; the pool reports every move.
class ParticleCohorts {
public:
    // Groups and members are addressed by a running number that is never reused.
    static constexpr std::uint32_t none = UINT32_MAX;

    void resize(std::size_t slots);
    void clear();

    // A new group, born after `step` steps of motion; members follow, then `seal` sorts them.
    void open(std::uint64_t step);
    void add(std::size_t slot, float lifetime);
    void seal();

    // Adds `seconds` to every group's age and appends the slots whose particle dies by it.
    void age(float seconds, std::vector<std::uint32_t>& dying);
    // The particle in slot `from` now lives in `to` (or was dropped: `forget`).
    void moved(std::size_t from, std::size_t to);
    void forget(std::size_t slot);

    float ageOf(std::size_t slot) const { return groupOf(slot).age; }
    std::uint64_t bornAt(std::size_t slot) const { return groupOf(slot).born; }
    // The birth step of the oldest group with a member alive; UINT64_MAX when none is.
    std::uint64_t oldestBirth() const { return groups_.empty() ? UINT64_MAX : groups_.front().born; }

private:
    struct Group {
        std::uint64_t born = 0;
        float age = 0;
        std::uint64_t next = 0;  // first member not yet dead
        std::uint64_t end = 0;
        float nextLifetime = 0;  // of member `next`, kept at hand for the frame's one test
    };
    struct Member {
        float lifetime = 0;
        std::uint32_t slot = none;  // none once forgotten
        std::uint64_t group = 0;
    };

    const Group& groupOf(std::size_t slot) const;
    Member& member(std::uint64_t index) { return members_[static_cast<std::size_t>(index - firstMember_)]; }
    void dropDeadFront();
    void advance(Group& g, std::vector<std::uint32_t>& dying);

    std::deque<Group> groups_;
    std::uint64_t firstGroup_ = 0;  // the running number of groups_.front()
    std::deque<Member> members_;
    std::uint64_t firstMember_ = 0;
    std::vector<Member> born_;  // the group being opened, before it is sorted
    std::vector<std::uint64_t> memberAt_;  // per pool slot
};

} // namespace engine
