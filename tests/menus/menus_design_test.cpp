// The two menus as they are built: opened by class name, their list controls with their design places, and
// the rows of d_vandrelmark_filteropts and d_vandrelmark_monthopts as stored.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/menus/menus_host.h"

namespace vandrelmark {
namespace {

using testing::MenusHost;

TEST(MenusDesignTest, BothMenusOpenByClassNameWithOneListEach) {
    MenusHost host(0);
    struct Case {
        const char* label;
        rt::ui::UserObject* menu;
        rt::ui::DataWindowControl* list;
        int32_t width, height, list_width, list_height;
        const char* dataobject;
        int64_t rows;
    };
    const Case cases[] = {
        {"predefined", &host.predef(), host.predef().dw_1, 946, 3680, 933, 3656, "d_vandrelmark_filteropts",
         39},
        {"months", &host.months(), host.months().dw_1, 535, 1420, 521, 1416, "d_vandrelmark_monthopts", 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.menu->GetParent(), &host.window());
        EXPECT_EQ(c.menu->Width, c.width);
        EXPECT_EQ(c.menu->Height, c.height);
        EXPECT_EQ(c.menu->BackColor, 134217744);
        EXPECT_FALSE(c.menu->Visible) << "of_initialize hides the menu";
        ASSERT_EQ(c.menu->Controls().size(), 1u);
        EXPECT_EQ(c.menu->Controls()[0], c.list);
        EXPECT_EQ(c.list->Name(), "dw_1");
        EXPECT_EQ(c.list->X, 5);
        EXPECT_EQ(c.list->Y, 4);
        EXPECT_EQ(c.list->Width, c.list_width);
        EXPECT_EQ(c.list->Height, c.list_height);
        EXPECT_EQ(c.list->TabOrder, 10);
        EXPECT_FALSE(c.list->Border);
        EXPECT_TRUE(c.list->LiveScroll);
        EXPECT_EQ(c.list->DataObject(), c.dataobject);
        EXPECT_EQ(c.list->engine().RowCount(), c.rows);
    }
}

}  // namespace
}  // namespace vandrelmark
