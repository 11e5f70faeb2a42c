// Definitions: the command-row object of the add-on read from its embedded file, column types, stored rows,
// objects, groups, the registry, and definitions with errors reported by line and column.
#include "platform/dw/definition.h"

#include <gtest/gtest.h>

#include "dataobjects/dataobjects.h"
#include "platform/dw/registry.h"

namespace rt::dw {
namespace {

TEST(DefinitionTest, CommandRowObject) {
    // The lookup result has to be tested before it is dereferenced, so this check is an ASSERT,
    // which ends the test, and not an EXPECT, which would go on to use it.
    auto text = vandrelmark::EmbeddedDefinition("d_vandrelmark_ddbuttons");
    ASSERT_TRUE(text);
    LoadResult r = LoadDefinition("d_vandrelmark_ddbuttons", *text);
    // gtest evaluates the text after << only when the check fails, so r.error is dereferenced only
    // when no definition came back.
    ASSERT_TRUE(r.definition) << r.error->ToString();
    const Definition& d = *r.definition;
    ASSERT_EQ(d.columns.size(), 7u);
    EXPECT_EQ(d.columns[0].name, "buttonname");
    EXPECT_EQ(d.columns[0].dbname, "Filtertype");
    EXPECT_EQ(d.columns[0].coltype, "char(100)");
    EXPECT_EQ(d.columns[2].type, ValueType::Double);
    EXPECT_EQ(d.columns[5].dbname, "Selected");
    // raw keeps the text exactly as written: the blank before datatype and the one after the
    // sort's A both survive. Numbers stay text too, so a height of 88 is compared with "88".
    EXPECT_EQ(d.table.Find("filter")->raw, " datatype in ('all','date')");
    EXPECT_EQ(d.table.Find("sort")->raw, "sortorder A ");
    EXPECT_EQ(d.datawindow.Find("detail.height")->raw, "88");
    EXPECT_EQ(d.datawindow.Find("header.height")->raw, "0");
    EXPECT_EQ(d.datawindow.Find("color")->raw, "1073741824");
    ASSERT_EQ(d.rows.size(), 4u);
    // Rows are indexed by row first and column second, both from 0, so rows[3][0] is the
    // buttonname of the fourth row.
    EXPECT_EQ(d.rows[3][0], Value::String("Custom Filter..."));
    EXPECT_EQ(d.rows[1][3].AsDouble(), 1);
    EXPECT_EQ(d.rows[2][4].AsDouble(), 0);
    EXPECT_EQ(d.rows[0][6], Value::String("VL_AtoZ_VL.bmp"));
    std::vector<std::string> names;
    for (const auto& o : d.objects)
        names.push_back(o.name);
    // The list keeps a fixed order, and the checks below index into it: objects[1] is pic and
    // objects[2] is buttonname.
    EXPECT_EQ(names, (std::vector<std::string>{"rr_1", "pic", "buttonname", "l_2", "l_1", "p_arrow"}));
    const AttrValue* visible = d.objects[0].attrs.Find("visible");
    ASSERT_TRUE(visible);
    // An attribute with an expression holds two parts divided by a tab. Default gives the part
    // before it, here "0", and Expression the part after it.
    EXPECT_EQ(visible->Default(), "0");
    EXPECT_EQ(visible->Expression(), "if(getrow() = currentRow(),1,0)");
    EXPECT_EQ(d.objects[1].attrs.Find("id")->raw, "7");
    EXPECT_EQ(d.objects[2].attrs.Find("color")->Expression(), "IF (active = 1,rgb(0,0,0),rgb(128,128,128))");
}

TEST(DefinitionTest, RegistersEveryEmbeddedObject) {
    ObjectRegistry reg;
    EXPECT_TRUE(vandrelmark::RegisterDataObjects(reg).empty());
    // The name is registered in lower case and found in upper case, so lookup must ignore case.
    EXPECT_TRUE(reg.Find("D_VANDRELMARK_DDBUTTONS"));
    EXPECT_FALSE(reg.Find("d_nothing"));
}

TEST(DefinitionTest, ColumnTypes) {
    struct Case {
        const char* text;
        // nullopt stands for a type text that is refused: an unknown word, a length that is no
        // number, a length on a type that takes none, or no text.
        std::optional<ValueType> type;
    } cases[] = {
        {"char(20)", ValueType::String},
        {"CHAR(1)", ValueType::String},
        {"int", ValueType::Integer},
        {"long", ValueType::Long},
        {"ulong", ValueType::ULong},
        {"number", ValueType::Double},
        {"real", ValueType::Real},
        {"decimal(2)", ValueType::Decimal},
        {"date", ValueType::Date},
        {"datetime", ValueType::DateTime},
        {"timestamp", ValueType::DateTime},
        {"time", ValueType::Time},
        {"blob", std::nullopt},
        {"char(x)", std::nullopt},
        {"long(3)", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ColumnTypeOf(c.text), c.type);
    }
}

TEST(DefinitionTest, StoredRowsTakeTheColumnTypes) {
    // The six values fill two rows of three columns, and the comma after the last null adds no
    // seventh value. Quoted values are converted to the column's type, so "3" in the decimal
    // column becomes the number 3.
    LoadResult r = LoadDefinition("d", R"(
table(column=(type=date name=d) column=(type=decimal(2) name=p) column=(type=char(5) name=s initial="x"))
data("2024-01-05",0.75,"abcdefgh", null,"3",null,))");
    ASSERT_TRUE(r.definition) << r.error->ToString();
    const auto& rows = r.definition->rows;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], Value::FromDate(*Date::Make(2024, 1, 5)));
    EXPECT_EQ(rows[0][1], Value::Dec(*Decimal::Parse("0.75")));
    EXPECT_EQ(rows[0][2], Value::String("abcdefgh"));  // char(n) is not cut
    EXPECT_TRUE(rows[1][0].is_null());
    EXPECT_EQ(rows[1][1], Value::Dec(Decimal(3)));
    EXPECT_EQ(r.definition->columns[2].initial, "x");
}

TEST(DefinitionTest, CodeTables) {
    // An entry without a tab, such as Plain, serves as both display and data value. The slash at
    // the end closes the last entry and does not start an empty fourth one.
    auto codes = ParseCodeTable("Red\t1/Blue\t2/Plain/");
    ASSERT_EQ(codes.size(), 3u);
    EXPECT_EQ(codes[0].display, "Red");
    EXPECT_EQ(codes[0].data, "1");
    EXPECT_EQ(codes[2].display, "Plain");
    EXPECT_EQ(codes[2].data, "Plain");
    EXPECT_TRUE(ParseCodeTable("").empty());
}

// Lines and columns count from 1. An error in a value points at that value: blob starts at column
// 20. An error in a whole item, such as three values for two columns, points at the item's first
// word.
TEST(DefinitionTest, ErrorsNameLineAndColumn) {
    struct Case {
        const char* text;
        int line, column;
        const char* message;
    } cases[] = {
        {"table(column=(type=blob name=b))", 1, 20, "unknown column type \"blob\""},
        {"table(column=(name=b))", 1, 7, "a column needs a type"},
        {"table(column=(type=long name=a)\n column=(type=long name=A))", 2, 2,
         "a column named \"A\" exists already"},
        {"table(column=(type=long name=a) column=(type=long name=b))\ndata(1,2,3,)", 2, 1,
         "the data holds 3 values, not a whole number of rows of 2 columns"},
        {"table(column=(type=date name=a))\ndata(\"2024-13-01\")", 2, 6,
         "\"2024-13-01\" does not fit column a of type date"},
        {"table(column=(type=long name=a))\ndata(1x)", 2, 6, "\"1x\" is not a number"},
        {"data(1)", 1, 1, "data before any column of the table"},
        {"table(column=(type=long name=a))\ncolumn(id=2 name=a)", 2, 1,
         "a column object needs the id of a column of the table"},
        {"table(column=(type=long name=a))\ntext(name=t)\ntext(name=T)", 3, 1,
         "an object named \"T\" exists already"},
        {"table(column=(type=long name=a))\ntext(name=a)", 2, 1, "\"a\" is the name of a column"},
        {"compute(name=c)", 1, 1, "a computed field needs an expression"},
        {"widget(name=w)", 1, 1, "unknown item \"widget\""},
        {"table(column=(type=long name=a))\ngroup(by=(\"b\"))", 2, 10,
         "the group is by \"b\", which is no column"},
        {"header(height=80\n", 2, 1, "unexpected end: \")\" is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LoadResult r = LoadDefinition("d", c.text);
        // A failed load gives an error and no definition, so a caller can test either one.
        EXPECT_FALSE(r.definition);
        ASSERT_TRUE(r.error);
        EXPECT_EQ(r.error->pos.line, c.line);
        EXPECT_EQ(r.error->pos.column, c.column);
        EXPECT_EQ(r.error->message, c.message);
    }
}

TEST(DefinitionTest, RegistryRefusesABadDefinitionAndKeepsTheOld) {
    ObjectRegistry reg;
    // Register returns an error or nothing, so a false result means success.
    ASSERT_FALSE(reg.Register("d_x", "table(column=(type=long name=a))"));
    auto err = reg.Register("d_x", "table(column=(type=long name=a)");
    ASSERT_TRUE(err);
    // The text is 31 characters long, so the missing bracket is reported at column 32, one past
    // the end.
    EXPECT_EQ(err->ToString(), "line 1, column 32: unexpected end: \")\" is missing");
    // The failed call must leave the stored definition in place, because others may still look it
    // up by name.
    ASSERT_TRUE(reg.Find("d_x"));
    EXPECT_EQ(reg.Find("d_x")->columns.size(), 1u);
}

}  // namespace
}  // namespace rt::dw
