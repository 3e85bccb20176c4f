/*
 * Visits each cell of the sniper and assault stat tables, for every rifle and four levels, and
 * checks that its text parses completely as a number. The one exception is the zoom cell of
 * assault rifles, which must be empty.
 */
#include "store/SniperModeWeaponTable.h"

#include "platform/core/DecimalText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <optional>
#include <string_view>
#include <type_traits>

namespace vantrel {
namespace {

// Succeeds only if parsing reports no error and stops exactly at the end of the text. For int,
// "1150" passes, "4.30" stops at the dot and fails, and an empty text gives an error.
template <typename T>
bool parsesAs(std::string_view text) {
    T value{};
    if constexpr (std::is_floating_point_v<T>) {
        const auto [end, error] = engine::DecimalText::parse(text, value);
        return error == std::errc() && end == text.data() + text.size();
    } else {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        return error == std::errc() && end == text.data() + text.size();
    }
}

using Table = SniperModeWeaponTable;
constexpr std::size_t zoom = 3;
constexpr std::size_t cost = 6;

// The upgrade screen parses the cost as an integer and shows the rest as text; a typo in a cell
// would show as garbage or break the purchase.
TEST(SniperModeWeaponTable, EveryCellIsANumberAndAssaultRiflesHaveNoZoom) {
    for (const bool sniper : {true, false}) {
        for (int rifle = 0; rifle < Table::rifleCount; ++rifle) {
            for (int level = 0; level < 4; ++level) {
                SCOPED_TRACE(::testing::Message() << (sniper ? "sniper " : "assault ") << rifle
                                                  << " level " << level);
                const std::optional<Table::Stats> stats =
                    sniper ? Table::sniper(rifle, level) : Table::assault(rifle, level);
                // Ends the test here on an empty optional, which the cell checks below
                // dereference.
                ASSERT_TRUE(stats.has_value());
                for (std::size_t i = 0; i < Table::statCount; ++i) {
                    if (i == zoom && !sniper) {
                        EXPECT_EQ((*stats)[i], "");
                    } else {
                        EXPECT_TRUE(parsesAs<float>((*stats)[i])) << i << ": " << (*stats)[i];
                    }
                }
                // The float check in the loop would accept a fraction here, so the cost is parsed
                // again as int.
                EXPECT_TRUE(parsesAs<int>((*stats)[cost])) << (*stats)[cost];
            }
        }
    }
}

} // namespace
} // namespace vantrel
