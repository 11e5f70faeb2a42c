// The attribute syntax: items, attribute values of every form, tilde escapes, data, and errors with their
// line and column.
#include "platform/dw/syntax.h"

#include <gtest/gtest.h>

namespace rt::dw {
namespace {

// Each text must give one item with one attribute. Names come back lower-cased, so Font.Face is
// looked up as font.face. A bare value keeps its own parentheses and stops at the blank or
// parenthesis after them: "type=decimal(2) )" yields decimal(2). The other kind of quote inside a
// quoted value needs no tilde.
TEST(SyntaxTest, AttributeValues) {
    struct Case {
        const char* text;
        const char* name;
        SyntaxAttr::Kind kind;
        const char* value;
    } cases[] = {
        {"x(height=80)", "height", SyntaxAttr::Kind::Bare, "80"},
        {"x(Font.Face='Tahoma')", "font.face", SyntaxAttr::Kind::Quoted, "Tahoma"},
        {"x(type=char(20))", "type", SyntaxAttr::Kind::Bare, "char(20)"},
        {"x(type=decimal(2) )", "type", SyntaxAttr::Kind::Bare, "decimal(2)"},
        {"x(name=b_vandrelmark7)", "name", SyntaxAttr::Kind::Bare, "b_vandrelmark7"},
        {"x(font.height=-10)", "font.height", SyntaxAttr::Kind::Bare, "-10"},
        {"x(text='')", "text", SyntaxAttr::Kind::Quoted, ""},
        {"x(v=\"0~tif(a = 1,1,0)\")", "v", SyntaxAttr::Kind::Quoted, "0\tif(a = 1,1,0)"},
        {"x(v='it~'s')", "v", SyntaxAttr::Kind::Quoted, "it's"},
        {"x(v=\"say ~\"hi~\"\")", "v", SyntaxAttr::Kind::Quoted, "say \"hi\""},
        {"x(v=\"a~~b\")", "v", SyntaxAttr::Kind::Quoted, "a~b"},
        {"x(v=\"a~nb~rc\")", "v", SyntaxAttr::Kind::Quoted, "a\nb\rc"},
        {"x(v=\"a~xb\")", "v", SyntaxAttr::Kind::Quoted, "a~xb"},  // no escape: the tilde stays
        {"x(v=\"it's\")", "v", SyntaxAttr::Kind::Quoted, "it's"},
        {"x(v='say \"hi\"')", "v", SyntaxAttr::Kind::Quoted, "say \"hi\""},
        {"x(v=\"简体中文\")", "v", SyntaxAttr::Kind::Quoted, "简体中文"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ParseResult r = ParseItems(c.text);
        // These three asserts guard the indexing below. An assert that fails returns from the
        // test, so the cases after it do not run, whereas a failed EXPECT lets the loop go on.
        ASSERT_FALSE(r.error) << r.error->ToString();
        ASSERT_EQ(r.items.size(), 1u);
        ASSERT_EQ(r.items[0].attrs.size(), 1u);
        EXPECT_EQ(r.items[0].attrs[0].name, c.name);
        EXPECT_EQ(r.items[0].attrs[0].kind, c.kind);
        EXPECT_EQ(r.items[0].attrs[0].value, c.value);
    }
}

TEST(SyntaxTest, GroupsListsDataAndRelease) {
    ParseResult r = ParseItems(
        "release 9;\n"
        "table(column=(type=long name=id) sort=\"id A\")\n"
        "group(level=1 by=(\"dept\" \"city\"))\n"
        "data( 1,\"a~\"b\",null, -2.5,'x', )");
    ASSERT_FALSE(r.error) << r.error->ToString();
    ASSERT_EQ(r.items.size(), 4u);
    EXPECT_EQ(r.items[0].kind, "release");
    EXPECT_EQ(r.items[0].release, "9");
    const SyntaxAttr& col = r.items[1].attrs[0];
    // Parentheses after "=" have two readings: name=value pairs make a Group, while the bare
    // quoted strings of by=("dept" "city") make a List.
    ASSERT_EQ(col.kind, SyntaxAttr::Kind::Group);
    ASSERT_EQ(col.group.size(), 2u);
    EXPECT_EQ(col.group[1].value, "id");
    EXPECT_EQ(r.items[2].attrs[1].kind, SyntaxAttr::Kind::List);
    EXPECT_EQ(r.items[2].attrs[1].list, (std::vector<std::string>{"dept", "city"}));
    const auto& data = r.items[3].data;
    // The comma before the closing parenthesis adds no value, so five are expected and not six.
    ASSERT_EQ(data.size(), 5u);
    EXPECT_EQ(data[0].kind, SyntaxDatum::Kind::Number);
    EXPECT_EQ(data[1].text, "a\"b");
    EXPECT_EQ(data[2].kind, SyntaxDatum::Kind::Null);
    // The text of a number keeps its sign, and the blank before it is dropped.
    EXPECT_EQ(data[3].text, "-2.5");
    EXPECT_EQ(data[4].kind, SyntaxDatum::Kind::Text);
}

// Lines and columns count from 1. A missing end is reported one past the last character:
// "x(height=80" has 11 characters, hence column 12. Unterminated text, an unterminated list and an
// unbalanced value are reported where they open, so "x(a=char(20" gives column 5, the start of
// char.
TEST(SyntaxTest, ErrorsNameLineAndColumn) {
    struct Case {
        const char* text;
        int line, column;
        const char* message;
    } cases[] = {
        {"x(height=80", 1, 12, "unexpected end: \")\" is missing"},
        {"x(height 80)", 1, 10, "\"=\" is expected after \"height\""},
        {"header(height=80)\ndetail(color=\"123)", 2, 14, "unterminated text: no closing \""},
        {"x(=3)", 1, 3, "an attribute name is expected, not \"=\""},
        {"x(a=)", 1, 5, "a value is expected"},
        {"x(a=char(20)", 1, 13, "unexpected end: \")\" is missing"},
        {"x(a=char(20", 1, 5, "unbalanced parenthesis in a value"},
        {"detail(height=1)\n  table height=3", 2, 9, "\"(\" is expected after \"table\""},
        {"data(1 2)", 1, 8, "\",\" or \")\" is expected between data values"},
        {"release 9", 1, 10, "\";\" is expected after the release"},
        {"(", 1, 1, "an item name is expected, not \"(\""},
        {"x(v=(\"a\" ", 1, 5, "unterminated list: no closing )"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ParseResult r = ParseItems(c.text);
        ASSERT_TRUE(r.error);
        EXPECT_EQ(r.error->pos.line, c.line);
        EXPECT_EQ(r.error->pos.column, c.column);
        EXPECT_EQ(r.error->message, c.message);
    }
}

// The parser must stop at a fixed depth, long before the end of these 100000 open groups, and
// report an ordinary error.
TEST(SyntaxTest, DeepNestingIsRefused) {
    std::string text = "x(";
    for (int i = 0; i < 100000; ++i)
        text += "a=(";
    ParseResult r = ParseItems(text);
    ASSERT_TRUE(r.error);
    EXPECT_EQ(r.error->message, "groups are nested too deeply");
    // The first "a=(" starts at column 3 and each takes three columns, so 3 + 3 * 16 = 51 is where
    // the seventeenth starts. Changing the depth limit moves this column.
    EXPECT_EQ(r.error->pos.column, 3 + 3 * 16);
}

// Escaping must double the tilde as well as mark the quote: if ~" were left as it is, decoding
// would return the quote alone. The escaped form itself is not compared, just the result of the
// round trip.
TEST(SyntaxTest, EscapeRoundTrip) {
    for (const char* s : {"", "plain", "say \"hi\"", "a~b", "~\"~~", "it's\tif(x = \"a\",1,0)"}) {
        SCOPED_TRACE(s);
        EXPECT_EQ(DecodeTildes(EscapeForDoubleQuotes(s)), s);
    }
}

}  // namespace
}  // namespace rt::dw
