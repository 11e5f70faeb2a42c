// A CSV column whose header is a word the expression language or Describe and Modify keep for themselves
// filters through the add-on like any other, by the user's road, and keeps its header text as its title.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "demo/csv.h"
#include "demo/data_set.h"
#include "demo/grid.h"
#include "platform/dw/datawindow.h"
#include "platform/expr/expr.h"
#include "tests/support/road_host.h"

namespace vandrelmark::demo {
namespace {

// Every word the language reads as an operator or a value, and the DataWindow's own name, as headers in
// lower case and with capitals.
std::vector<std::string> ReservedHeaders() {
    std::vector<std::string> words(rt::expr::ReservedWords().begin(), rt::expr::ReservedWords().end());
    words.emplace_back(rt::dw::kDataWindowName);
    std::vector<std::string> headers;
    for (const std::string& w : words) {
        headers.push_back(w);
        std::string capital = w;
        capital[0] = static_cast<char>(capital[0] - 'a' + 'A');
        headers.push_back(capital);
    }
    return headers;
}

// A grid of an id and a column headed `header`, ids 1 to 3 holding x, y, x; the add-on switched on by its
// check box, the column's header button clicked, y unticked in the panel, OK.
void FilterByTheHeaderButton(const std::string& header) {
    CsvResult csv = ReadCsv("id," + header + "\n1,x\n2,y\n3,x\n");
    ASSERT_EQ(csv.error, "");
    const DataSet data = CsvDataSet(std::move(csv.table), "words.csv");
    vandrelmark::testing::UserRoadHost host(GridDefinition(data.columns));
    data.Fill(host.engine());
    const std::string& name = data.columns[1].name;
    EXPECT_EQ(host.engine().Describe(name + "_t.text"), header) << "the header text is the title";

    host.ClickFilterBox();
    ASSERT_TRUE(host.filter().Checked);
    ASSERT_NE(host.engine().Describe("b_vandrelmark2.x"), "!") << "the column has its header button";
    host.OpenPanel(name);
    host.ClickValue("y");
    host.ClickOk();
    EXPECT_EQ(host.ShownIds(), "1,3")
        << "the rows holding y are filtered out; the filter is " << host.Filter();
    for (const rt::ui::MessageBoxRequest& box : host.message_boxes().calls())
        ADD_FAILURE() << "a message: " << box.text;
}

TEST(ReservedHeaders, EachColumnFiltersByItsHeaderButtonAndKeepsItsTitle) {
    ASSERT_GE(ReservedHeaders().size(), 16u) << "and, or, not, like, in, true, false, datawindow";
    for (const std::string& header : ReservedHeaders()) {
        SCOPED_TRACE(header);
        FilterByTheHeaderButton(header);
    }
}

}  // namespace
}  // namespace vandrelmark::demo
