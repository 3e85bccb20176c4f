#include "store/LookSensitivity.h"
#include "store/PrefKeys.h"
#include "store/StoreFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace vantrel::testing {
namespace {

class LookSensitivityTest : public StoreTest {};

TEST_F(LookSensitivityTest, TheStoredSliderValueScalesTheLookAndADamagedOneIsTheGamesOwnSpeed) {
    // The store refuses NaN; an infinity is what a hand-edited file can still hold.
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Case {
        std::optional<float> stored;
        float factor;
    };
    const Case cases[] = {
        {std::nullopt, 1.0f},  // never moved
        {0.5f, 2.0f},          {-0.5f, 0.5f}, {1.0f, 4.0f}, {-1.0f, 0.25f},
        {3.0f, 4.0f},          // beyond the slider's end: its end
        {-7.0f, 0.25f},        {inf, 1.0f},   {-inf, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.value_or(-99.0f));
        if (c.stored) {
            raw().setFloat(PrefKeys::sensor, *c.stored);
        }
        EXPECT_FLOAT_EQ(LookSensitivity::factor(), c.factor);
    }
}

} // namespace
} // namespace vantrel::testing
