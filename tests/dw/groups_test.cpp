// Groups and the band layout: where each level's groups begin and end, which breaks Sort keeps until
// GroupCalc, the bands a content shows from its first visible row (group headers and trailers, the
// summary, the footer), whether everything fits, the last page, and hit tests over the same layout.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/dw/fixtures.h"

namespace rt::dw {
namespace {

using testing::DataWindowTest;

// Orders grouped by region, then by city within it: each group header is 50 high, each trailer 30, a row
// 100, the header 80, the summary 40, the footer 20.
constexpr const char* kGrouped = R"srd(release 9;
datawindow(units=0 color=1073741824 )
header(height=80 ) summary(height=40 ) footer(height=20 ) detail(height=100 )
table(column=(type=long name=id dbname="id" )
 column=(type=char(10) name=region dbname="region" )
 column=(type=char(10) name=city dbname="city" )
 sort="region A, city A, id A" )
group(level=1 header.height=50 trailer.height=30 by=("region") )
group(level=2 header.height=50 trailer.height=30 by=("city") )
text(band=header text="Orders" x="0" y="0" height="80" width="300" name=t_title )
column(band=header.1 id=2 x="0" y="0" height="50" width="300" name=region_h )
column(band=header.2 id=3 x="40" y="0" height="50" width="300" name=city_h )
column(band=detail id=1 x="80" y="0" height="100" width="300" name=id )
text(band=trailer.1 text="end of region" x="0" y="0" height="30" width="300" name=t_region_end )
text(band=summary text="all" x="0" y="0" height="40" width="300" name=t_all )
text(band=footer text="page" x="0" y="0" height="20" width="300" name=t_page )
data(1,"North","Oslo", 2,"North","Oslo", 3,"North","Bergen", 4,"South","Rome", 5,"South","Rome", )
)srd";

class GroupsTest : public DataWindowTest {
  protected:
    GroupsTest() {
        EXPECT_FALSE(registry_->Register("d_grouped", kGrouped));
        dw_.SetDataObject("d_grouped");
    }
    // The levels beginning and ending at every row, "start/end" per row.
    static std::vector<std::string> BreaksOf(const DataWindow& dw) {
        std::vector<std::string> out;
        for (int64_t row = 1; row <= dw.RowCount(); ++row)
            out.push_back(std::to_string(dw.GroupStartLevel(row)) + "/" +
                          std::to_string(dw.GroupEndLevel(row)));
        return out;
    }
    std::vector<std::string> Breaks() const { return BreaksOf(dw_); }
    // The bands shown, "band row@top".
    std::vector<std::string> Bands(int64_t height) const {
        std::vector<std::string> out;
        for (const DataWindow::BandStrip& b : dw_.LayBands(height))
            out.push_back(b.band + " " + std::to_string(b.row) + "@" + std::to_string(b.top));
        return out;
    }
    DataStore dw_;
};

TEST_F(GroupsTest, EachLevelBeginsWhereItsValuesChange) {
    ASSERT_EQ(dw_.GroupCount(), 2);
    // North/Oslo 1 2, North/Bergen 3, South/Rome 4 5 as stored (not yet sorted).
    EXPECT_EQ(Breaks(), (std::vector<std::string>{"1/0", "0/2", "2/1", "1/0", "0/1"}));
    EXPECT_EQ(dw_.GroupStartLevel(0), 0);
    EXPECT_EQ(dw_.GroupStartLevel(6), 0) << "no such row";
    EXPECT_EQ(dw_.GroupEndLevel(6), 0);
    // A null value is a value of its own.
    dw_.SetItem(5, "city", Value::Null(ValueType::String));
    EXPECT_EQ(Breaks(), (std::vector<std::string>{"1/0", "0/2", "2/1", "1/2", "2/1"}));
    // Values set many rows at a time move the breaks as well.
    const Value south = Value::String("South");
    ASSERT_EQ(dw_.SetItems(1, "region", {south, south, south, south, south}), 1);
    EXPECT_EQ(Breaks(), (std::vector<std::string>{"1/0", "0/2", "2/2", "2/2", "2/1"}));
    DataStore plain("d_host");
    EXPECT_EQ(plain.GroupCount(), 0);
    EXPECT_EQ(plain.GroupStartLevel(1), 0);
}

// Rows shared between DataWindows: a change made through any one of them moves the breaks of every one.
TEST_F(GroupsTest, SharedRowsMoveTheBreaksOfEverySharer) {
    DataStore a("d_grouped"), b("d_grouped");
    ASSERT_EQ(dw_.ShareData(a), 1);
    ASSERT_EQ(dw_.ShareData(b), 1);
    EXPECT_EQ(BreaksOf(a), Breaks());
    EXPECT_EQ(BreaksOf(b), Breaks());
    ASSERT_EQ(b.SetRow(5), 1);
    struct Case {
        const char* label;
        std::function<void()> change;
        std::vector<std::string> breaks;
    };
    const Case cases[] = {
        {"a value set through the primary (row 2 to Bergen)",
         [&] { dw_.SetItem(2, "city", "Bergen"); },
         {"1/2", "2/0", "0/1", "1/0", "0/1"}},
        {"a value set through a secondary (row 4 to the north)",
         [&] { a.SetItem(4, "region", "North"); },
         {"1/2", "2/0", "0/2", "2/1", "1/1"}},
        {"a row deleted through a secondary", [&] { a.DeleteRow(1); }, {"1/0", "0/2", "2/1", "1/1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        c.change();
        EXPECT_EQ(Breaks(), c.breaks);
        EXPECT_EQ(BreaksOf(a), c.breaks);
        EXPECT_EQ(BreaksOf(b), c.breaks);
    }
    EXPECT_EQ(b.GetRow(), 4) << "the other secondary's current row stays among the rows";
}

TEST_F(GroupsTest, SortKeepsTheBreaksAtTheirRowsUntilGroupCalc) {
    const std::vector<std::string> stored = Breaks();
    ASSERT_EQ(dw_.SetSort("id D"), 1);
    ASSERT_EQ(dw_.Sort(), 1);
    EXPECT_EQ(Breaks(), stored) << "the groups stay where they were";
    EXPECT_EQ(dw_.GroupCalc(), 1);
    // 5 4 South/Rome, 3 North/Bergen, 2 1 North/Oslo.
    EXPECT_EQ(Breaks(), (std::vector<std::string>{"1/0", "0/1", "1/2", "2/0", "0/1"}));
    // Sorting by region keeps those breaks, though the rows move: 3 North/Bergen, 1 2 North/Oslo, 4 5
    // South/Rome.
    dw_.SetSort("region A, city A, id A");
    dw_.Sort();
    EXPECT_EQ(Breaks(), (std::vector<std::string>{"1/0", "0/1", "1/2", "2/0", "0/1"}));
    // Any other change of the rows works them out again.
    struct Case {
        const char* label;
        std::function<void()> change;
        std::vector<std::string> breaks;
    };
    const Case cases[] = {
        {"a filter", [&] { dw_.SetFilter("id <> 2"), dw_.Filter(); }, {"1/2", "2/1", "1/0", "0/1"}},
        {"the filter off", [&] { dw_.SetFilter(""), dw_.Filter(); }, {"1/2", "2/0", "0/1", "1/0", "0/1"}},
        {"a value set (id 2 moves to the south)",
         [&] { dw_.SetItem(3, "region", Value::String("South")); },
         {"1/2", "2/1", "1/2", "2/0", "0/1"}},
        {"a row deleted", [&] { dw_.DeleteRow(1); }, {"1/1", "1/2", "2/0", "0/1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        c.change();
        EXPECT_EQ(Breaks(), c.breaks);
    }
}

TEST_F(GroupsTest, TheBandsARowBringsFromTheFirstVisibleRow) {
    dw_.Sort();
    dw_.GroupCalc();  // North/Bergen 3, North/Oslo 1 2, South/Rome 4 5
    EXPECT_EQ(Bands(2000), (std::vector<std::string>{
                               "header 0@0",
                               "header.1 1@80",
                               "header.2 1@130",
                               "detail 1@180",
                               "trailer.2 1@280",
                               "header.2 2@310",
                               "detail 2@360",
                               "detail 3@460",
                               "trailer.2 3@560",
                               "trailer.1 3@590",
                               "header.1 4@620",
                               "header.2 4@670",
                               "detail 4@720",
                               "detail 5@820",
                               "trailer.2 5@920",
                               "trailer.1 5@950",
                               "summary 5@980",
                               "footer 0@1980",
                           }));
    // Short of room: what begins above the footer shows, cut at the bottom.
    EXPECT_EQ(Bands(300), (std::vector<std::string>{"header 0@0", "header.1 1@80", "header.2 1@130",
                                                    "detail 1@180", "footer 0@280"}));
    // Scrolled into a group: no header for the groups that began above.
    dw_.SetFirstVisibleRow(3);
    EXPECT_EQ(Bands(500), (std::vector<std::string>{"header 0@0", "detail 3@80", "trailer.2 3@180",
                                                    "trailer.1 3@210", "header.1 4@240", "header.2 4@290",
                                                    "detail 4@340", "detail 5@440", "footer 0@480"}));
    // Without rows: the header, the summary, the footer.
    dw_.Reset();
    EXPECT_EQ(Bands(500), (std::vector<std::string>{"header 0@0", "summary 0@80", "footer 0@480"}));
}

TEST_F(GroupsTest, WhetherEverythingFitsAndWhereTheLastPageBegins) {
    dw_.Sort();
    dw_.GroupCalc();
    // Everything: 80 + 900 bands of the rows + 40 summary + 20 footer = 1040.
    EXPECT_TRUE(dw_.FitsInHeight(1040));
    EXPECT_FALSE(dw_.FitsInHeight(1039));
    EXPECT_EQ(dw_.LastPageFirstRow(1040), 1);
    // 400 for the rows' bands: row 5 (100 + 30 + 30) and the summary (40) take 200, row 4 (50 + 50 + 100)
    // 200 more.
    EXPECT_EQ(dw_.LastPageFirstRow(80 + 400 + 20), 4);
    EXPECT_EQ(dw_.LastPageFirstRow(80 + 399 + 20), 5);
    EXPECT_EQ(dw_.LastPageFirstRow(50), 5) << "no room at all: the last row";
    dw_.Reset();
    EXPECT_EQ(dw_.LastPageFirstRow(500), 0);
    EXPECT_TRUE(dw_.FitsInHeight(140));
    EXPECT_FALSE(dw_.FitsInHeight(139)) << "the summary must fit too";
}

TEST_F(GroupsTest, HitTestsFindTheGroupBandsAndTheirRows) {
    dw_.Sort();
    dw_.GroupCalc();
    struct Case {
        int64_t y;
        const char* band;
        int64_t row;
        const char* object;
    };
    const Case cases[] = {
        {90, "header.1", 1, "region_h"},
        {140, "header.2", 1, "city_h"},
        {200, "detail", 1, "id"},
        {290, "trailer.2", 1, ""},
        {600, "trailer.1", 3, "t_region_end"},
        {1000, "summary", 5, "t_all"},
        {1030, "", 0, ""},
        {1990, "footer", 0, "t_page"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        const DataWindow::Hit hit = dw_.HitTest(100, c.y, 2000);
        EXPECT_EQ(hit.band, c.band);
        EXPECT_EQ(hit.row, c.row);
        EXPECT_EQ(hit.object, c.object);
    }
    EXPECT_EQ(dw_.ContentWidth(), 380) << "the id column's right edge";
}

}  // namespace
}  // namespace rt::dw
