// What a control asks to paint: band heights, objects per band and their rectangles, displayed texts
// through code tables and drop-down children, and lookupdisplay's values.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/dw/fixtures.h"

namespace rt::dw {
namespace {

using testing::DataWindowTest;

// GoogleTest builds a new fixture object for each test, so the button added by Modify and the
// items set below stay within the test that makes them.
class ViewTest : public DataWindowTest {
  protected:
    // Member initialisers run after the base class constructor but before SetUp, so a SetUp added
    // here could not prepare anything for these two stores.
    DataStore host_{"d_host"};
    DataStore buttons_{"d_vandrelmark_ddbuttons"};
};

TEST_F(ViewTest, BandsAndRectangles) {
    EXPECT_EQ(host_.BandHeight("header"), 80);
    // Band names match in any letter case: "Detail" finds the band that HitTest reports as
    // "detail".
    EXPECT_EQ(host_.BandHeight("Detail"), 88);
    EXPECT_EQ(host_.BandHeight("footer"), 0);
    EXPECT_EQ(host_.BandHeight("header.1"), 0);  // no such group
    EXPECT_EQ(host_.RowHeight(1), 88);
    // The host has three rows, so row 4 is one past the end and has height 0 instead of failing.
    EXPECT_EQ(host_.RowHeight(4), 0);
    // The vectors compare exactly, so the order of the objects and the letter case of their names
    // both count.
    EXPECT_EQ(host_.ObjectsInBand("header"), (std::vector<std::string>{"emp_id_t", "Emp_Name_T", "notes"}));
    EXPECT_EQ(buttons_.ObjectsInBand("detail").size(), 6u);
    auto r = host_.ObjectRect("emp_name");
    // ASSERT leaves the test here when there is no rectangle, before the lines below dereference
    // it.
    ASSERT_TRUE(r);
    EXPECT_EQ(r->x, 347);
    EXPECT_EQ(r->y, 8);
    EXPECT_EQ(r->width, 500);
    EXPECT_EQ(r->height, 76);
    auto line = buttons_.ObjectRect("l_1");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->x, 155);
    EXPECT_EQ(line->y, 84);
    EXPECT_EQ(line->width, 887);
    EXPECT_EQ(line->height, 0);
    EXPECT_FALSE(host_.ObjectRect("nosuch"));
    EXPECT_EQ(host_.AttributeAt("emp_id", "x", 1), "9");
    EXPECT_EQ(host_.AttributeAt("emp_id", "visible", 1), "1");
    // An unknown object answers "!", whereas ObjectRect answers an empty result for one.
    EXPECT_EQ(host_.AttributeAt("nosuch", "x", 1), "!");
}

TEST_F(ViewTest, HitTest) {
    // An empty answer from Modify means success. The button covers x 774 to 847 and y 16 to 80, so
    // the point (800, 40) below falls inside it; the case needs the button to exist first.
    ASSERT_EQ(host_.Modify("create button(band=Foreground x='774' y='16' height='64' width='73' "
                           "name=b_vandrelmark2 visible='1')"),
              "");
    // The y values are built from the heights checked above: the header takes 80 and each row 88.
    // Row 2 therefore starts at 168, so y 178 is 10 into it, while the three rows end at 344, so y
    // 354 hits no band and gives row 0.
    struct Case {
        int64_t x, y;
        const char* band;
        int64_t row;
        const char* object;
    } cases[] = {
        {20, 20, "header", 0, "emp_id_t"},
        {800, 40, "header", 0, "b_vandrelmark2"},  // the foreground button over the header text
        {20, 80 + 10, "detail", 1, "emp_id"},
        {20, 80 + 88 + 10, "detail", 2, "emp_id"},
        {400, 80 + 88 + 10, "detail", 2, ""},  // emp_name is hidden on row 2 (status 2)
        {400, 80 + 10, "detail", 1, "emp_name"},
        {20, 80 + 88 * 3 + 10, "", 0, ""},  // below the last row
        {20, 80 + 4, "detail", 1, ""},      // between objects
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        DataWindow::Hit h = host_.HitTest(c.x, c.y, 1000);
        EXPECT_EQ(h.band, c.band);
        EXPECT_EQ(h.row, c.row);
        EXPECT_EQ(h.object, c.object);
    }
    // Scrolling moves row 3 to the top of the detail area, so y 90, which hit row 1 in the cases
    // above, now hits row 3.
    host_.ScrollToRow(3);
    EXPECT_EQ(host_.HitTest(20, 90, 1000).row, 3);
}

TEST_F(ViewTest, DisplayTextAndLookupDisplay) {
    // The two calls part in two ways. DisplayText applies the column's format and turns null into
    // an empty text; LookupDisplay leaves the number unformatted ("1200.5") and keeps null. A row
    // past the end or an unknown column gives the same pair of answers as a null item.
    struct Case {
        int64_t row;
        const char* column;
        const char* shown;
        const char* lookup;  // nullptr: null
    } cases[] = {
        {1, "status", "Active", "Active"},  // a drop-down list box's code table
        {2, "status", "Retired", "Retired"},
        {3, "status", "", nullptr},
        {1, "dept", "Sales", "Sales"},  // a drop-down DataWindow's display column
        {2, "dept", "Research", "Research"},
        {3, "dept", "", nullptr},
        {1, "emp_name", "Carol", "Carol"},  // no code table: the item itself
        {1, "emp_id", "3", "3"},
        {1, "salary", "1,200.50", "1200.5"},  // the column's display format
        {1, "hired", "2020-02-01", "2020-02-01"},
        {3, "salary", "", nullptr},
        {9, "emp_id", "", nullptr},
        {1, "nosuch", "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + " " + c.column);
        EXPECT_EQ(host_.DisplayText(c.row, c.column), c.shown);
        NString l = host_.LookupDisplay(c.row, c.column);
        if (c.lookup) {
            EXPECT_EQ(l, c.lookup);
        } else {
            EXPECT_TRUE(l.IsNull());
        }
    }
    // A code that no entry holds shows as stored.
    host_.SetItem(1, "status", 7.0);
    EXPECT_EQ(host_.DisplayText(1, "status"), "7");
    host_.SetItem(1, "dept", "X");
    EXPECT_EQ(host_.LookupDisplay(1, "dept"), "X");
}

// Both columns are drop-downs with the same display column name, but one looks up by a text data
// column and the other by a number.
constexpr const char* kChildren = R"srd(
table(column=(type=char(10) name=code) column=(type=long name=num))
column(band=detail id=1 x="0" y="0" width="100" height="60" name=code dddw.name=d_codes
 dddw.displaycolumn=label dddw.datacolumn=code)
column(band=detail id=2 x="100" y="0" width="100" height="60" name=num dddw.name=d_nums
 dddw.displaycolumn=label dddw.datacolumn=num)
)srd";
// Neither child definition carries data, so the rows to look up are those the test inserts.
constexpr const char* kCodes =
    R"srd(table(column=(type=char(10) name=code) column=(type=char(20) name=label)))srd";
constexpr const char* kNums = R"srd(table(column=(type=long name=num) column=(type=char(20) name=label)))srd";

// A drop-down DataWindow's display value found by its text data column's codes is the one found by
// reading every row as the recipe does: on random children (repeated, empty and null data values, null
// labels, rows filtered out of the child) and a child with a number data column, which is read row by row.
TEST_F(ViewTest, ADropDownsDisplayValueFoundByCodeIsTheOneFoundRowByRow) {
    // Register answers true on failure, hence ASSERT_FALSE. The definitions must be in place
    // before the stores below are built from them.
    ASSERT_FALSE(registry_->Register("d_children", kChildren));
    ASSERT_FALSE(registry_->Register("d_codes", kCodes));
    ASSERT_FALSE(registry_->Register("d_nums", kNums));
    // "b" and "B" differ only in case, and "a" and "a " only in a trailing blank, so a lookup by
    // code that folds or trims differently from the row-by-row reading gives a different label.
    const char* texts[] = {"a", "b", "B", "", "c", "a "};
    // The standard fixes mt19937's sequence, so a failing seed repeats its data. Adding or
    // reordering a draw changes every case after it.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        DataStore fast("d_children"), literal("d_children");
        // This store takes the row-by-row road and serves as the reference; everything else done
        // to the two must be identical.
        literal.SetRoads(DataWindow::Roads::Literal);
        // Zero to seven child rows; with zero, no code can be found.
        const int children = static_cast<int>(rng() % 8);
        for (int i = 0; i < children; ++i) {
            // Drawn once, outside the loop over the stores, so both get the same row. The top
            // value of each range stands for null: t 6, n 4 and l 5.
            const uint32_t t = rng() % 7, n = rng() % 5, l = rng() % 6;
            for (DataWindow* dw : {static_cast<DataWindow*>(&fast), static_cast<DataWindow*>(&literal)}) {
                DataWindow* codes = dw->GetChild("code");
                DataWindow* nums = dw->GetChild("num");
                ASSERT_TRUE(codes && nums);
                const int64_t c = codes->InsertRow(0), m = nums->InsertRow(0);
                codes->SetItem(c, "code", t == 6 ? Value() : Value::String(texts[t]));
                nums->SetItem(m, "num", n == 4 ? Value() : Value::Long(static_cast<int32_t>(n)));
                // The label carries the row's index, so when a code repeats, the answer shows
                // which of its rows was picked.
                const Value label = l == 5 ? Value() : Value::String("label " + std::to_string(i));
                codes->SetItem(c, "label", label);
                nums->SetItem(m, "label", label);
            }
        }
        // About one seed in three filters the code child, dropping its first inserted row unless
        // that row's label is null. The num child is never filtered.
        if (rng() % 3 == 0) {
            for (DataWindow* dw : {static_cast<DataWindow*>(&fast), static_cast<DataWindow*>(&literal)}) {
                dw->GetChild("code")->SetFilter("label <> 'label 0'");
                dw->GetChild("code")->Filter();
            }
        }
        for (int i = 0; i < 12; ++i) {
            // t 0 to 5 index texts; 6 and 7 must be caught first, being past its end, and give
            // "zz" and "A", which no child row holds. For n, 5 is null and 4 is a number without a
            // match, since the children store null in its place.
            const uint32_t t = rng() % 8, n = rng() % 6;
            for (DataWindow* dw : {static_cast<DataWindow*>(&fast), static_cast<DataWindow*>(&literal)}) {
                const int64_t r = dw->InsertRow(0);
                dw->SetItem(r, "code", t >= 6 ? Value::String(t == 6 ? "zz" : "A") : Value::String(texts[t]));
                dw->SetItem(r, "num", n == 5 ? Value() : Value::Long(static_cast<int32_t>(n)));
            }
        }
        for (int64_t r = 1; r <= fast.RowCount(); ++r) {
            for (const char* column : {"code", "num"}) {
                SCOPED_TRACE(std::string(column) + " row " + std::to_string(r));
                // Null becomes the word "null", which no label or code here equals, so a null on
                // one side and an empty text on the other still count as different.
                auto text = [](const NString& v) { return v.IsNull() ? std::string("null") : *v; };
                EXPECT_EQ(text(fast.LookupDisplay(r, column)), text(literal.LookupDisplay(r, column)));
                EXPECT_EQ(fast.DisplayText(r, column), literal.DisplayText(r, column));
            }
        }
    }
}

}  // namespace
}  // namespace rt::dw
