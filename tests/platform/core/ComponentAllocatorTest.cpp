/*
 * Checks that components get memory aligned as their type demands, whether added, copied with
 * their object, or added after others were destroyed. A wide-aligned type and a small one share an
 * object so that their blocks mix. Under AddressSanitizer, a further test expects a read of a
 * destroyed component to abort.
 */
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <gtest/gtest.h>

#include <cstdint>

using engine::Engine;
using engine::GameObject;

namespace {
// Four-wide vector lanes want their natural alignment.
class Lanes : public engine::Behaviour {
public:
    // Aligning the member raises the alignment of the whole class to at least 64.
    alignas(64) float lanes[16] = {};
};

struct Small : engine::Behaviour {
    int value = 7;
};

bool alignedTo(const void* p, std::size_t alignment) { return reinterpret_cast<std::uintptr_t>(p) % alignment == 0; }
} // namespace

TEST(ComponentAllocator, HonoursAlignmentsAboveSixteenBytes) {
    Engine engine;
    GameObject& o = engine.createObject("o");
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(alignedTo(&o.addComponent<Lanes>(), alignof(Lanes))) << "component " << i;
        o.addComponent<Small>();  // interleaved, so the blocks are not simply back to back
    }
    GameObject& copy = engine.instantiate(o);
    for (auto* lanes : copy.getComponents<Lanes>()) {
        EXPECT_TRUE(alignedTo(lanes, alignof(Lanes)));
    }
    engine.destroy(o);
    // Destroy and step come before the next add, so that freed blocks are there to be reused.
    engine.step(0.01f);
    EXPECT_TRUE(alignedTo(&copy.addComponent<Lanes>(), alignof(Lanes))) << "a reused block";
}

#if defined(__SANITIZE_ADDRESS__)
// The body runs in a child process that has to die with the given message. The pointer is volatile
// so that the unused read isn't optimised away.
TEST(ComponentAllocatorDeathTest, AFreedComponentIsPoisonedInThePool) {
    EXPECT_DEATH(
        {
            Engine engine;
            auto& small = engine.createObject("o").addComponent<Small>();
            volatile int* value = &small.value;
            engine.destroy(small);
            engine.step(0.01f);
            [[maybe_unused]] const int read = *value;
        },
        "use-after-poison");
}
#endif
