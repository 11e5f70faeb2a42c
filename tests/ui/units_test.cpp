// Runtime units and pixels at 96 dpi, consistent with a DataWindow's inch and centimetre factors.
#include "platform/ui/units.h"

#include <gtest/gtest.h>

#include "platform/core/decimal.h"

namespace rt::ui {
namespace {

TEST(UnitsTest, UnitsToPixelsRoundsByTheOneRule) {
    struct Case {
        const char* label;
        int32_t units;
        Axis axis;
        int32_t pixels;
    };
    const Case cases[] = {
        {"1000 across", 1000, Axis::Horizontal, 217},  // 217.379
        {"1000 down", 1000, Axis::Vertical, 249},      // 248.842
        {"zero", 0, Axis::Horizontal, 0},
        {"one unit across", 1, Axis::Horizontal, 0},
        {"87 across is 0.197 inch", 87, Axis::Horizontal, 19},  // 18.912
        {"negative", -1000, Axis::Vertical, -249},
        {"large", 2'000'000'000, Axis::Vertical, 497'684'211},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(UnitsToPixels(c.units, c.axis), c.pixels);
    }
    EXPECT_TRUE(IsNull(UnitsToPixels(NInt::Null(), Axis::Horizontal)));
}

TEST(UnitsTest, FactorsForPixelsAgreeWithTheInchFactors) {
    // A DataWindow in pixels gets its factor from UnitsToPixels(1000) / 1000; in thousandths of an inch the
    // factor is 2.264368 across. Both describe the same screen: 96 pixels per inch.
    const double inch_factor_across = 2.264368;
    EXPECT_NEAR(PixelsPerUnit(Axis::Horizontal), inch_factor_across * 96 / 1000, 1e-6);
    EXPECT_NEAR(PixelsPerUnit(Axis::Vertical), 2.592105 * 96 / 1000, 1e-6);
    EXPECT_EQ(PixelsToUnits(217, Axis::Horizontal), 998);
    EXPECT_EQ(UnitsToPixels(PixelsToUnits(100, Axis::Vertical), Axis::Vertical), 100) << "units are finer";
    EXPECT_DOUBLE_EQ(ToUnits(ToPixels(123.5, Axis::Horizontal), Axis::Horizontal), 123.5);
}

}  // namespace
}  // namespace rt::ui
