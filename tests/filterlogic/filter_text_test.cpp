// The escaping of values and tooltips and the tooltip's cut, each read back by the engine that receives it.
#include "filterlogic/filter_text.h"

#include <gtest/gtest.h>

#include "platform/core/strings.h"
#include "platform/dw/datawindow.h"
#include "tests/filterlogic/filter_rows.h"

namespace vandrelmark {
namespace {

using rt::NString;

// The search goes on behind the text just inserted, so each tilde of "~~" is doubled once and the
// result is "~~~~". Starting again at the inserted text would find its tildes over and over. An
// empty old text matches nowhere and leaves the string as it is.
TEST(FilterText, ReplaceAllResumesAfterTheInsertedText) {
    struct Case {
        const char* label;
        const char* in;
        const char* old_text;
        const char* new_text;
        const char* out;
    } cases[] = {
        {"every occurrence", "a*b*", "*", "%", "a%b%"},
        {"inserted text is not searched again", "~~", "~", "~~", "~~~~"},
        {"case-sensitive", "Ab ab", "ab", "x", "Ab x"},
        {"nothing to replace", "abc", "z", "y", "abc"},
        {"empty old text", "abc", "", "y", "abc"},
        {"empty text", "", "a", "b", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::string s = c.in;
        ReplaceAll(s, c.old_text, c.new_text);
        EXPECT_EQ(s, c.out);
    }
}

// The ten values share one store and all differ, so a count of exactly one row shows that the
// escaped filter finds its own value and no neighbour. Without escaping, a quote would end the
// string inside the filter, and "a~tb" would be read with a tab in it.
TEST(FilterText, EscapedValuesReadBackExactly) {
    rt::dw::DataStore ds;
    ds.SetDefinition(testing::Def("d_t", "table(column=(type=char(40) name=v))"));
    const char* values[] = {"plain", "say \"hi\"", "a~b", "~\"", "~~", "end~", "O'Brien", "\"", "a~tb", ""};
    for (const char* v : values)
        ds.SetItem(ds.InsertRow(0), "v", rt::Value::String(v));
    for (const char* v : values) {
        SCOPED_TRACE(v);
        std::string filter = "v = \"" + EscapeFilterValue(v) + "\"";
        ASSERT_EQ(ds.SetFilter(filter), 1) << filter;
        ds.Filter();
        ASSERT_EQ(ds.RowCount(), 1) << filter;
        EXPECT_EQ(*ds.GetItemString(1, "v"), v);
        ds.SetFilter("");
        ds.Filter();
    }
}

// The limit counts units, and a two-unit character is kept or dropped whole. After 149 a's an é
// would take units 150 and 151, so it goes and the dots follow the a's. The row with 74 a's and 38
// x's has 74 + 38 + 4 + 2 + 3 = 121 units and is not cut.
TEST(FilterText, TooltipCut) {
    const std::string a150(150, 'a');
    struct Case {
        const char* label;
        NString tip;
        NString cut;
    } cases[] = {
        {"150 stays whole", a150, a150},
        {"151 is cut to 150 and ...", a150 + "b", a150 + "..."},
        {"a two-unit character on the limit is left out", std::string(149, 'a') + "é" + "z",
         std::string(149, 'a') + "..."},
        {"two-unit characters count 2", std::string(74, 'a') + std::string(38, 'x') + "éé" + "ü" + "abc",
         std::string(74, 'a') + std::string(38, 'x') + "éé" + "ü" + "abc"},
        {"short", " 1234.5", " 1234.5"},
        {"null", NString::Null(), NString::Null()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        NString got = CutTooltip(c.tip);
        ASSERT_EQ(got.IsNull(), c.cut.IsNull());
        EXPECT_EQ(*got, *c.cut);
        if (!got.IsNull()) {
            // The three dots come on top of the limit: a text of 151 units is cut to 150 and ends
            // up with 153.
            EXPECT_LE(rt::text::Len(*got), kTooltipLimit + 3);
        }
    }
    // 75 characters of two units each: 150 units, kept whole; one more is cut after 75 of them.
    std::string wide;
    for (int i = 0; i < 75; ++i)
        wide += "é";
    EXPECT_EQ(*CutTooltip(wide), wide);
    EXPECT_EQ(*CutTooltip(wide + "é"), wide + "...");
}

// The number passed to TooltipCommand has to match the end of the button's name in the definition,
// here 12. An empty tip still makes a command; a null tip makes a null one.
TEST(FilterText, TooltipCommandReadsBackInModify) {
    rt::dw::DataStore ds;
    ds.SetDefinition(testing::Def("d_b", R"srd(table(column=(type=long name=id))
button(band=foreground text="" x="0" y="0" width="73" height="64" name=b_vandrelmark12))srd"));
    const char* tips[] = {"begins with O'Brien Or does not contain x\r\n(Matching Case)", "say \"hi\"",
                          "a~b ~'", " 1234.5", ""};
    for (const char* tip : tips) {
        SCOPED_TRACE(tip);
        NString command = TooltipCommand(12, tip);
        ASSERT_FALSE(command.IsNull());
        EXPECT_EQ(command->rfind("b_vandrelmark12.ToolTip.Tip='", 0), 0u);
        EXPECT_EQ(ds.Modify(*command), "");
        EXPECT_EQ(ds.Describe("b_vandrelmark12.ToolTip.Tip"), tip);
    }
    // The single quote is the one escaped here because it delimits the tip. The literal fixes the
    // exact form, which reading back alone would not.
    EXPECT_EQ(*TooltipCommand(2, "O'Brien"), "b_vandrelmark2.ToolTip.Tip='O~'Brien'");
    EXPECT_TRUE(TooltipCommand(2, NString::Null()).IsNull());
}

}  // namespace
}  // namespace vandrelmark
