// Texts put between single quotes in Modify commands read back unchanged, also when they hold quotes and
// tildes, and a Describe answer assigned back to an attribute with an expression keeps the expression.
#include "filterlogic/modify_quoting.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/filterlogic/filter_rows.h"

namespace vandrelmark::testing {
namespace {

// A DataWindow with two column objects whose attributes the commands write and Describe reads back.
class ModifyQuotingTest : public ::testing::Test {
  protected:
    ModifyQuotingTest() {
        dw_.SetDefinition(Def("d_quoting", R"srd(
table(column=(type=long name=emp_id) column=(type=char(40) name=emp_name))
column(band=detail id=1 x="9" y="8" height="76" width="300" name=emp_id )
column(band=detail id=2 x="319" y="8" height="76" width="300" name=emp_name )
)srd"));
    }
    rt::dw::DataWindow& dw() { return dw_; }
    std::string Describe(const std::string& path) { return dw_.Describe(path); }

  private:
    rt::dw::DataStore dw_;
};

const char* const kTexts[] = {"plain", "O'Neil",       "~",          "~'", "''", "a~~b",
                              "end~",  "~t not a tab", "\"quoted\"", ""};

TEST_F(ModifyQuotingTest, AnEscapedTextReadsBackUnchanged) {
    for (const char* text : kTexts) {
        SCOPED_TRACE(text);
        ASSERT_EQ(dw().Modify("emp_name.tag='" + EscapeForSingleQuotes(text) + "'"), "");
        EXPECT_EQ(Describe("emp_name.tag"), text);
    }
}

TEST_F(ModifyQuotingTest, AnAnswerAssignedBackKeepsItsValueOrExpression) {
    for (const char* text : kTexts) {
        SCOPED_TRACE(text);
        // The same text as a plain value, and inside an expression's string.
        ASSERT_EQ(dw().Modify("emp_name.tag='" + EscapeForSingleQuotes(text) + "'"), "");
        ASSERT_EQ(dw().Modify("emp_id.tag='" + AnswerForSingleQuotes(Describe("emp_name.tag")) + "'"), "");
        EXPECT_EQ(Describe("emp_id.tag"), Describe("emp_name.tag"));
        const std::string expression = "1\tif(emp_name = \"" + std::string(text) + "\",0,1)";
        ASSERT_EQ(dw().SetProperty("emp_name.visible", expression), 1);
        ASSERT_EQ(dw().Modify("emp_id.visible='" + AnswerForSingleQuotes(Describe("emp_name.visible")) + "'"),
                  "");
        EXPECT_EQ(Describe("emp_id.visible"), Describe("emp_name.visible"));
    }
}

}  // namespace
}  // namespace vandrelmark::testing
