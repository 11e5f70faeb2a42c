// The service's language: the language table's column it keeps for the panel objects, and the default tip
// text it takes from the table.
#include <gtest/gtest.h>

#include "tests/service/service_fixture.h"

namespace vandrelmark::testing {
namespace {

TEST_F(ServiceTest, TheLanguageNumberChoosesTheColumnAndTheDefaultTipText) {
    const struct {
        int32_t number;
        int32_t column;
        const char* tip;
    } cases[] = {
        {0, 2, "(Showing All)"},
        {1, 3, "显示全部"},
        {2, 4, ""},
        {3, 5, ""},
        {4, 6, ""},
        {5, 7, ""},  // a null cell reads as an empty text
        {0, 2, "(Showing All)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        service_->defaulttiptext = "host's own";
        EXPECT_EQ(service_->of_setlanguage(c.number), 0);
        EXPECT_EQ(service_->language_column(), c.column);
        EXPECT_EQ(service_->defaulttiptext, c.tip);
    }
}

TEST_F(ServiceTest, ANumberOutsideTheTableChangesNothing) {
    ASSERT_EQ(service_->of_setlanguage(0), 0);
    service_->defaulttiptext = "host's own";
    for (const rt::NInt& number : {rt::NInt(-1), rt::NInt(6), rt::NInt(1000), rt::NInt::Null()}) {
        SCOPED_TRACE(*number);
        EXPECT_EQ(service_->of_setlanguage(number), -1);
        EXPECT_EQ(service_->language_column(), 2);
        EXPECT_EQ(service_->defaulttiptext, "host's own");
    }
}

TEST_F(ServiceTest, ANeverSetLanguageLeavesTheTipTextToTheHost) {
    EXPECT_EQ(service_->language_column(), 3);
    EXPECT_EQ(service_->defaulttiptext, "(Showing All)");
}

}  // namespace
}  // namespace vandrelmark::testing
