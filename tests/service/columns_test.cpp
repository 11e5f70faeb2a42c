// Column discovery: the header band's and the detail band's title texts, the host's own list and titles,
// the kind keys, and title cleaning.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/service/service_fixture.h"

namespace vandrelmark::testing {
namespace {

using rt::NString;

// The listed columns as "name:kind:title".
std::vector<std::string> Listed(const n_cst_vandrelmark& s) {
    // Runs from 1 to maxcol and not over the whole arrays, because entries above the count can be
    // left from an earlier list. The kind is the column type cut to five characters: a datetime
    // shows as datet, and a char of whatever length as char(.
    std::vector<std::string> out;
    for (int32_t n = 1; n <= s.maxcol(); ++n) {
        out.push_back(*s.is_colname[n] + ":" + *s.is_coltype[n] + ":" + *s.is_title[n]);
    }
    return out;
}

// A text object counts when it lies in the header band, ends in _t in either case, and names a
// column without that suffix: emp_id_t gives emp_id. Its text, cleaned, becomes the title.
TEST_F(ServiceTest, HeaderTextsEndingInTNameTheColumns) {
    ASSERT_EQ(service_->of_setdw(&host_.dw()), 0);
    EXPECT_EQ(service_->of_getcolumns(), 0);
    // notes has no suffix, ghost_t names no column, team_t lies in the group header and region_t in the
    // detail band; Emp_Name_T counts with its upper-case suffix and keeps the case of its name.
    EXPECT_EQ(Listed(*service_), (std::vector<std::string>{
                                     "emp_id:long:Emp Id",
                                     "Emp_Name:char(:First Name",
                                     "status:long:Status",
                                     "dept:char(:Dept",
                                     "grade:char(:Grade",
                                     "hired:date:Hired",
                                     "updated:datet:Updated",
                                     "starts:time:Starts",
                                     "stamp:times:Stamp",
                                     "salary:decim:Salary",
                                     "rating:real:Rating",
                                     "score:numbe:Score",
                                     "visits:int:Visits",
                                     "points:ulong:Points",
                                 }));
    // Each listed column has an empty filter entry of its own, so later code can read the entry
    // for any number up to maxcol.
    for (int32_t n = 1; n <= service_->maxcol(); ++n) {
        EXPECT_EQ(service_->columnfilters()[n], "");
    }
    EXPECT_FALSE(service_->custom_columns()) << "a scan is not the host's list";
}

// The same rule applied to the detail band, where region_t is the one match; the header's texts do
// not count here.
TEST_F(ServiceTest, DetailTextsEndingInTNameTheFields) {
    ASSERT_EQ(service_->of_setdw(&host_.dw()), 0);
    EXPECT_EQ(service_->of_getfields(), 0);
    EXPECT_EQ(Listed(*service_), (std::vector<std::string>{"region:char(:Region"}));
}

// The host's columns are listed first so that there is an old count to clear. Finding no titles is
// a success with a count of 0, not an error that would leave the 14 columns of the other
// DataWindow standing.
TEST_F(ServiceTest, ADataWindowWithoutTitleTextsListsNoColumns) {
    host_.Register("d_bare", "table(column=(type=long name=a))");
    auto& bare = host_.window().AddControl<rt::ui::DataWindowControl>("dw_bare");
    ASSERT_EQ(bare.SetDataObject("d_bare"), 1);
    ASSERT_EQ(service_->of_setdw(&host_.dw()), 0);
    ASSERT_EQ(service_->of_getcolumns(), 0);
    ASSERT_EQ(service_->of_setdw(&bare), 0);
    EXPECT_EQ(service_->of_getcolumns(), 0);
    EXPECT_EQ(service_->maxcol(), 0);
}

// of_setcolumns has to refuse before it marks the list as the host's own, or the flag would be
// true with no list behind it.
TEST_F(ServiceTest, ListingWithoutADataWindowChangesNothing) {
    EXPECT_EQ(service_->of_getcolumns(), -1);
    EXPECT_EQ(service_->of_getfields(), -1);
    EXPECT_EQ(service_->of_setcolumns({"emp_id"}), -1);
    EXPECT_EQ(service_->maxcol(), 0);
    EXPECT_FALSE(service_->custom_columns());
}

// The new list has one entry, so filter 1 is emptied while name 2 and filter 3 remain. Code that
// reads these arrays must stop at maxcol, or it would pick up a filter of the former list.
TEST_F(AttachedServiceTest, ANewListEmptiesTheColumnFiltersAndKeepsEntriesAboveIt) {
    ASSERT_EQ(service_->of_buildfilter("(emp_id > 1)", 1), 0);
    ASSERT_EQ(service_->of_buildfilter("(status = 1)", 3), 0);
    EXPECT_EQ(service_->of_getfields(), 0);
    EXPECT_EQ(service_->maxcol(), 1);
    EXPECT_EQ(service_->columnfilters()[1], "");
    EXPECT_EQ(service_->is_colname[2], "Emp_Name") << "above the new count, left as it was";
    EXPECT_EQ(service_->columnfilters()[3], "(status = 1)");
}

TEST_F(ServiceTest, TheHostsColumnsInItsOrder) {
    ASSERT_EQ(service_->of_setdw(&host_.dw()), 0);
    // Unknown names are kept and the call still answers 0, so the numbering follows the host's
    // list: region stays column 4 after missing. Names keep the host's spelling, while emp_name's
    // title is found despite the upper case.
    EXPECT_EQ(service_->of_setcolumns({"salary", "EMP_NAME", "missing", "region"}), 0);
    EXPECT_TRUE(service_->custom_columns());
    // Titles come from the object named after the column with "_t", in any band; for a column without one
    // the DataWindow's answer stands as the title and the kind.
    EXPECT_EQ(Listed(*service_), (std::vector<std::string>{
                                     "salary:decim:Salary",
                                     "EMP_NAME:char(:First Name",
                                     "missing:!:!",
                                     "region:char(:Region",
                                 }));
    // An empty list is a valid choice: it leaves no columns, and the list still counts as the
    // host's.
    EXPECT_EQ(service_->of_setcolumns({}), 0);
    EXPECT_EQ(service_->maxcol(), 0);
    EXPECT_TRUE(service_->custom_columns());
}

// Titles go by position and not by column name. Given before the scan, they are neither cleaned
// nor replaced by it, and the third stays null because nothing has written it.
TEST_F(ServiceTest, TheHostsTitlesStayAsGivenThroughLaterLists) {
    ASSERT_EQ(service_->of_setdw(&host_.dw()), 0);
    EXPECT_EQ(service_->of_settitles({" Id ", "Who\r\n"}), 0);
    EXPECT_TRUE(service_->custom_titles());
    EXPECT_EQ(service_->of_getcolumns(), 0);
    EXPECT_EQ(service_->maxcol(), 14);
    EXPECT_EQ(service_->is_title[1], " Id ") << "uncleaned";
    EXPECT_EQ(service_->is_title[2], "Who\r\n");
    EXPECT_TRUE(rt::IsNull(service_->is_title[3])) << "beyond the host's titles: what the array held";
    EXPECT_EQ(service_->of_setcolumns({"salary"}), 0);
    // The first title now stands over salary, although it was given while no list existed and then
    // served emp_id.
    EXPECT_EQ(service_->is_title[1], " Id ");
}

// Quotes become blanks before the trimming, which is why the closing quote leaves nothing behind
// while the opening one leaves a second blank after Sales. CR LF is replaced as a pair, so a lone
// CR or LF stays, even at the end.
TEST_F(ServiceTest, CleaningATitle) {
    const struct {
        NString title, clean;
        const char* label;
    } cases[] = {
        {"First\r\nName", "First Name", "CR LF to one blank"},
        {"First\rName\n", "First\rName\n", "CR or LF alone stays"},
        {" Salary ", "Salary", "outer blanks trimmed"},
        {"Sales \"Q1\"", "Sales  Q1", "quotes to blanks, the last trimmed"},
        {"", "", "empty"},
        {NString::Null(), NString::Null(), "null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // of_cleantitle changes its argument in place, so each case works on a copy.
        NString title = c.title;
        EXPECT_EQ(service_->of_cleantitle(title), 0);
        // Null is compared on its own, so that a null title turned into an empty one would not
        // pass unnoticed.
        EXPECT_EQ(title.IsNull(), c.clean.IsNull());
        EXPECT_EQ(*title, *c.clean);
    }
}

}  // namespace
}  // namespace vandrelmark::testing
