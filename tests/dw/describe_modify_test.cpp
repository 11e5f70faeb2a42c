// Describe, Modify and dot notation: every path and command the add-on sends, answered byte for byte, and
// bad paths and commands answered without changing anything they should not.
#include <gtest/gtest.h>

#include "tests/dw/fixtures.h"

namespace rt::dw {
namespace {

using testing::DataWindowTest;

// gtest builds a new fixture object for each test, so every test starts with its own three stores
// and needs no clean-up after a Modify.
class DescribeTest : public DataWindowTest {
  protected:
    DataStore host_{"d_host"};
    DataStore buttons_{"d_vandrelmark_ddbuttons"};
    DataStore values_{"d_values"};
};

// The answers follow a few rules that callers rely on. "!" means that the path names nothing, and
// "?" that the attribute is known but has no value. Some attributes answer a default instead, such
// as 100 for the zoom. A value with an expression comes back in double quotes, with a tab between
// default and expression, and a double quote inside it is written ~". Single quotes inside it stay
// as they are.
TEST_F(DescribeTest, Paths) {
    struct Case {
        // The store is held by pointer because the table mixes cases for all three members of the
        // fixture.
        DataStore* dw;
        const char* path;
        const char* answer;
    } cases[] = {
        {&host_, "DataWindow.Units", "0"},
        {&host_, "datawindow.header.height", "80"},
        {&host_, "DataWindow.Detail.Height", "88"},
        {&host_, "DataWindow.Objects",
         "emp_id_t\tEmp_Name_T\tnotes\temp_id\temp_name\tstatus\thired\tsalary\tdept\tc1"},
        {&host_, "DataWindow.Table.Filter", "?"},
        {&host_, "DataWindow.Table.Sort", "emp_id A"},
        {&buttons_, "DataWindow.Table.Filter", " datatype in ('all','date')"},
        {&buttons_, "DataWindow.Table.Sort", "sortorder A "},
        {&buttons_, "DataWindow.Print.Preview.Buttons", "no"},
        {&host_, "DataWindow.Print.Preview", "no"},
        {&host_, "DataWindow.Print.Preview.Rulers", "no"},
        {&host_, "DataWindow.Print.Preview.Zoom", "100"},
        {&host_, "DataWindow.Print.Margin.Top", "0"},
        {&buttons_, "DataWindow.Print.Margin.Left", "110"},
        {&host_, "DataWindow.HorizontalScrollPosition", "0"},
        {&host_, "DataWindow.Zoom", "100"},
        {&host_, "DataWindow.Color", "1073741824"},
        {&host_, "emp_id_t.Band", "header"},
        {&host_, "Emp_Name_T.band", "header"},
        {&host_, "emp_id.band", "detail"},
        {&host_, "emp_id_t.text", "Emp Id"},
        {&host_, "EMP_NAME_T.Text", "First\r\nName"},
        {&host_, "emp_id_t.Type", "text"},
        {&host_, "emp_id.Type", "column"},
        {&host_, "c1.type", "compute"},
        {&host_, "emp_id.x", "9"},
        {&host_, "emp_name.width", "500"},
        {&host_, "emp_id.Visible", "1"},
        {&host_, "emp_name.Visible", "\"1\tif(status = 2,0,1)\""},
        {&host_, "emp_id.Coltype", "long"},
        {&host_, "emp_name.coltype", "char(40)"},
        {&host_, "salary.Coltype", "decimal(2)"},
        {&host_, "hired.coltype", "date"},
        {&host_, "emp_id.Edit.Style", "edit"},
        {&host_, "status.Edit.Style", "ddlb"},
        {&host_, "hired.Edit.Style", "editmask"},
        {&host_, "dept.Edit.Style", "dddw"},
        {&host_, "emp_id.EDIT.CodeTable", "no"},
        {&host_, "salary.EDIT.CodeTable", "yes"},
        {&host_, "hired.EDITMASK.CodeTable", "no"},
        {&host_, "emp_id.DDLB.CodeTable", "!"},  // not this column's edit style
        {&host_, "status.Values", "Active\t1/Retired\t2/"},
        {&host_, "emp_id.Format", "[general]"},
        {&host_, "emp_name.format", "[general]"},
        {&host_, "hired.Format", "yyyy-mm-dd"},
        {&host_, "emp_name.font.face", "Arial"},
        {&host_, "emp_name.Font.Height", "-10"},
        {&host_, "emp_id.font.face", "?"},
        {&host_, "emp_name.background.color", "16777215"},
        {&host_, "emp_id.Color", "0"},
        {&host_, "emp_id.BitmapName", "no"},
        {&buttons_, "pic.BitmapName", "yes"},
        {&host_, "emp_id.ToolTip.Tip", "?"},
        {&buttons_, "p_arrow.FileName", "VL_RightArrow_VL.bmp"},
        {&buttons_, "rr_1.visible", "\"0\tif(getrow() = currentRow(),1,0)\""},
        {&buttons_, "buttonname.color", "\"33554432\tIF (active = 1,rgb(0,0,0),rgb(128,128,128))\""},
        {&values_, "t_blank.text", "\"(Blank)\tif(item = ~\"(Blank)~\",~\"(Blank)~\",~\"~\")\""},
        {&values_, "t_blank.visible", "\"1\tif(item = '(Blank)',1,0)\""},
        {&values_, "checkyear.coltype", "char(1)"},  // a column without an object
        {&values_, "item.BitmapName", "no"},
        {&host_, "nosuch.x", "!"},
        {&host_, "emp_id.nosuch", "!"},
        {&host_, "DataWindow.Nosuch", "!"},
        {&host_, "emp_id_t.coltype", "!"},
        {&host_, "emp_id", "!"},
        {&host_, ".x", "!"},
        {&host_, "emp_id.", "!"},
        {&host_, "", ""},
        {&host_, "emp_id.x emp_id.width", "9\n329"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // One call may hold several paths divided by blanks. The answers are joined by line feeds
        // in the order asked, so "emp_id.x emp_id.width" gives 9, a line feed and 329. An empty
        // path text gives an empty answer and not "!".
        EXPECT_EQ(c.dw->Describe(c.path), c.answer);
    }
}

TEST_F(DescribeTest, GroupBands) {
    // The object must be registered before a DataStore is made with its name. Register returns
    // nothing on success, hence the ASSERT_FALSE.
    ASSERT_FALSE(registry_->Register("d_grouped", R"srd(
header(height=80) detail(height=60)
table(column=(type=char(10) name=dept) column=(type=long name=n))
group(level=1 header.height=76 trailer.height=12 by=("dept") header.color="536870912")
text(band=header.1 text="Dept" name=dept_t))srd"));
    DataStore dw("d_grouped");
    // The group's level becomes part of the path: header.height of the group with level 1 is read
    // as Header.1.Height. There is no second group, so the same path with level 2 answers "!".
    EXPECT_EQ(dw.Describe("DataWindow.Header.1.Height"), "76");
    EXPECT_EQ(dw.Describe("DataWindow.Trailer.1.Height"), "12");
    EXPECT_EQ(dw.Describe("DataWindow.Header.1.Color"), "536870912");
    EXPECT_EQ(dw.Describe("DataWindow.Header.2.Height"), "!");
    EXPECT_EQ(dw.Describe("dept_t.band"), "header.1");
    // BandHeight takes the band name in the form that an object's band attribute answers, and
    // returns a number where Describe returns text.
    EXPECT_EQ(dw.BandHeight("header.1"), 76);
    EXPECT_EQ(dw.GroupCalc(), 1);
}

// A store without an object must still answer every path without failing: "?" for the filter, an
// empty list of objects, and "!" for an object's attribute.
TEST_F(DescribeTest, AnUnattachedObjectAnswersUnknown) {
    DataStore none;
    EXPECT_EQ(none.Describe("DataWindow.Table.Filter"), "?");
    EXPECT_EQ(none.Describe("DataWindow.Objects"), "");
    EXPECT_EQ(none.Describe("x.x"), "!");
    // A name that is not registered is refused with -1, and the store stays unattached, as the
    // empty name below shows.
    EXPECT_EQ(none.SetDataObject("d_missing"), -1);
    EXPECT_EQ(none.DataObject(), "");
}

// Deriving from DescribeTest gives these tests the same three stores, while gtest still runs them
// as a suite of their own.
class ModifyTest : public DescribeTest {};

// The header-button command as the service builds it: two blanks before font.family, no blank after the
// visible value's closing quote, an unquoted name, and a visible expression copied from the column.
TEST_F(ModifyTest, CreateHeaderButton) {
    std::string visible = host_.Describe("emp_name.Visible");
    ASSERT_EQ(visible, "\"1\tif(status = 2,0,1)\"");
    // Describe wraps the answer in double quotes, but the command below puts the value in single
    // quotes, so the first and last characters are cut off. What is left is 1, a tab and if(status
    // = 2,0,1). It holds no single quote, which would end the text too early in the command.
    visible = visible.substr(1, visible.size() - 2);
    std::string cmd =
        " create button(band=Foreground text='' filename='VL_DownArrow_VL.bmp' suppresseventprocessing=yes "
        "enabled=yes action='0' border='0' color='33554432' x='774' y='16' height='64' width='73' "
        "vtextalign='0' htextalign='0' name=b_vandrelmark2 visible='" +
        visible +
        "'font.face='Tahoma' font.height='-10' font.weight='400'  font.family='2' font.pitch='2' "
        "font.charset='0' background.mode='2' background.color='67108864' )";
    // Modify returns an empty text when all commands succeed and an error message otherwise, so
    // tests compare with "" and print the message on failure.
    EXPECT_EQ(host_.Modify(cmd), "");
    struct Case {
        const char* path;
        const char* answer;
    } cases[] = {
        {"b_vandrelmark2.type", "button"},
        {"b_vandrelmark2.band", "foreground"},
        {"b_vandrelmark2.x", "774"},
        {"b_vandrelmark2.y", "16"},
        {"b_vandrelmark2.width", "73"},
        {"b_vandrelmark2.height", "64"},
        {"b_vandrelmark2.text", ""},
        {"b_vandrelmark2.filename", "VL_DownArrow_VL.bmp"},
        {"b_vandrelmark2.font.face", "Tahoma"},
        {"b_vandrelmark2.font.family", "2"},
        {"b_vandrelmark2.background.color", "67108864"},
        {"b_vandrelmark2.visible", "\"1\tif(status = 2,0,1)\""},
    };
    for (const Case& c : cases) {
        // Case is handled by attribute: the band was written Foreground and answers foreground,
        // while the file name and font face come back as written.
        SCOPED_TRACE(c.path);
        EXPECT_EQ(host_.Describe(c.path), c.answer);
    }
    // A new object goes to the end of the list. The tab before c1 and the one before the new name
    // show that the objects in front were not moved.
    EXPECT_TRUE(host_.Describe("DataWindow.Objects").ends_with("\tc1\tb_vandrelmark2"));

    // A visible expression holding single quotes reaches the command with each one written ~'.
    EXPECT_EQ(host_.Modify("b_vandrelmark2.visible='1~tif(dept = ~'R~',0,1)'"), "");
    // The escapes are undone when the command is read: ~t becomes a tab and ~' a plain quote. The
    // answer is wrapped in double quotes, so the single quotes around R need no escape on the way
    // out.
    EXPECT_EQ(host_.Describe("b_vandrelmark2.visible"), "\"1\tif(dept = 'R',0,1)\"");

    // Re-placing, pictures and tooltips, several commands in one call, then destroying.
    EXPECT_EQ(host_.Modify(" b_vandrelmark2.visible='0' b_vandrelmark2.x='700' b_vandrelmark2.width='60'"),
              "");
    // Setting visible to '0' replaces the whole value, so the earlier expression is gone and the
    // answer comes without quotes or tab.
    EXPECT_EQ(host_.Describe("b_vandrelmark2.x b_vandrelmark2.width b_vandrelmark2.visible"), "700\n60\n0");
    EXPECT_EQ(host_.Modify("b_vandrelmark2.FileName='VL_Filtered_VL6.bmp'"), "");
    EXPECT_EQ(host_.Describe("b_vandrelmark2.FileName"), "VL_Filtered_VL6.bmp");
    EXPECT_EQ(host_.Modify("b_vandrelmark2.ToolTip.Tip='(Showing All)'"), "");
    EXPECT_EQ(host_.Describe("b_vandrelmark2.tooltip.tip"), "(Showing All)");
    // Commands may begin with a blank, which lets callers join them without trimming the first
    // one.
    EXPECT_EQ(host_.Modify(" destroy b_vandrelmark2"), "");
    EXPECT_EQ(host_.Describe("b_vandrelmark2.x"), "!");
}

// Switching on creates every header button in one Modify, each command after a blank; switching off
// destroys them in one, and an empty command (no display-value field to destroy) does nothing.
TEST_F(ModifyTest, SwitchingCommands) {
    // Each command starts with a blank so that the results can be added together directly: without
    // it, one command's closing bracket would touch the next command's create.
    auto button = [](int n, int x) {
        return " create button(band=Foreground text='' filename='VL_DownArrow_VL.bmp' x='" +
               std::to_string(x) + "' y='16' height='64' width='73' name=b_vandrelmark" + std::to_string(n) +
               " visible='1'font.face='Tahoma' )";
    };
    EXPECT_EQ(host_.Modify(button(1, 265) + button(2, 774) + button(3, 1087)), "");
    EXPECT_EQ(host_.Describe("b_vandrelmark1.x b_vandrelmark2.x b_vandrelmark3.x"), "265\n774\n1087");
    // The commands in one call run from left to right and may concern different objects. Here one
    // button is shown, and another is hidden and moved.
    EXPECT_EQ(host_.Modify(" b_vandrelmark1.visible='1' b_vandrelmark2.visible='0' b_vandrelmark2.x='700'"),
              "");
    EXPECT_EQ(host_.Modify(" destroy b_vandrelmark1 destroy b_vandrelmark2 destroy b_vandrelmark3"), "");
    EXPECT_EQ(host_.Describe("b_vandrelmark1.x b_vandrelmark3.x"), "!\n!");
    EXPECT_EQ(host_.Modify(""), "");
    EXPECT_EQ(host_.Modify("   "), "");
    // The list must equal the one the object started with, order and letter case included, which
    // shows that create and destroy leave nothing behind.
    EXPECT_EQ(host_.Describe("DataWindow.Objects"),
              "emp_id_t\tEmp_Name_T\tnotes\temp_id\temp_name\tstatus\thired\tsalary\tdept\tc1");
}

TEST_F(ModifyTest, CreateDisplayValueField) {
    // The helper reads one attribute of status, so d(".x") asks for status.x. The answers are
    // pasted between single quotes in the command, which lets the new field take over the
    // position, format, font and colours of the column.
    auto d = [&](const char* p) { return host_.Describe(std::string("status") + p); };
    std::string cmd = std::string("create compute(band=Detail") + " color='" + d(".Color") + "' " +
                      " alignment='0'  " + " border='0'" + " height.autosize=No  " + " pointer='Arrow!'" +
                      " moveable=0  " + " resizeable=0  " + " x='" + d(".x") + "'  " + " y='" + d(".y") +
                      "'  " + " height='0'" + " width='0'" + " format='" + d(".format") + "'" +
                      " name=vlkztcmp_3" + " tag=''  " + " visible='0'  " +
                      " expression='lookupdisplay(status)'  " + " font.face='" + d(".font.face") + "'  " +
                      " font.height='" + d(".font.height") + "' " + " font.weight='" + d(".font.weight") +
                      "'" + " font.family='" + d(".font.family") + "'  " + " font.pitch='" +
                      d(".font.pitch") + "'  " + " font.charset='" + d(".font.charset") + "'  " +
                      " background.mode='0' " + " background.color='" + d(".background.color") + "')";
    EXPECT_EQ(host_.Modify(cmd), "");
    // The x of 860 was not written in the command as a number. It is the answer for status.x,
    // carried over through the helper. The band written Detail is answered in lower case.
    EXPECT_EQ(host_.Describe(
                  "vlkztcmp_3.type vlkztcmp_3.band vlkztcmp_3.x vlkztcmp_3.expression vlkztcmp_3.visible"),
              "compute\ndetail\n860\nlookupdisplay(status)\n0");
    EXPECT_EQ(host_.Modify(" destroy vlkztcmp_3"), "");
    EXPECT_EQ(host_.Describe("vlkztcmp_3.x"), "!");
}

// This command quotes its values with double quotes where the button command uses single ones, so
// Modify has to accept both.
TEST_F(ModifyTest, CreateAndDestroyAverageField) {
    const char* cmd =
        "create compute(band=foreground alignment=\"0\" expression=\"avg(salary  for all )\" border=\"0\" "
        "color=\"255\" x=\"1\" y=\"1\" height=\"1\" width=\"1\" format=\"[GENERAL]\" html.valueishtml=\"0\" "
        "name=vandrelmark_computed_average visible=\"0\" font.face=\"Tahoma\" font.height=\"-10\" "
        "font.weight=\"400\" font.family=\"2\" font.pitch=\"2\" font.charset=\"0\" background.mode=\"2\" "
        "background.color=\"0\" )";
    EXPECT_EQ(host_.Modify(cmd), "");
    // Blanks inside a quoted value are part of it, so the two blanks after salary must come back
    // unchanged.
    EXPECT_EQ(host_.Describe("vandrelmark_computed_average.expression"), "avg(salary  for all )");
    EXPECT_EQ(host_.Modify("destroy vandrelmark_computed_average"), "");
    // Destroying an object a second time is an error, not a silent success. The position is that
    // of the word destroy, the first character of the text.
    EXPECT_EQ(host_.Modify("destroy vandrelmark_computed_average"),
              "line 1, column 1: no object named \"vandrelmark_computed_average\"");
}

// Objects are found by name (any case) however they came and went: created, destroyed and created again
// under the same or another name, one command at a time or several in one.
TEST_F(ModifyTest, ObjectsAreFoundByNameAfterCreatesAndDestroys) {
    // The name also serves as the text, so a lookup that lands on the wrong object shows at once
    // in the answer. The blank at the end lets the next command follow directly.
    auto create = [](const std::string& name) {
        return "create text(band=header text=\"" + name +
               "\" x=\"0\" y=\"0\" height=\"10\" width=\"10\" name=" + name + " ) ";
    };
    // Fifty objects are added one call at a time, so a name lookup has to be kept up to date while
    // the list grows.
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(host_.Modify(create("t" + std::to_string(i))), "");
    EXPECT_EQ(host_.Describe("T49.text"), "t49");
    // t10 sits in the middle of the list, so removing it moves the objects behind it. A lookup
    // that was rebuilt only when the number of objects changed would miss this, since one goes and
    // one comes within a single call. The checks below ask for the new name, the removed name, a
    // neighbour that moved and a column from before the creates.
    ASSERT_EQ(host_.Modify("destroy t10 " + create("u10")), "");  // the same number of objects again
    EXPECT_EQ(host_.Describe("u10.text"), "u10");
    EXPECT_EQ(host_.Describe("t10.text"), "!");
    EXPECT_EQ(host_.Describe("t11.text emp_id.id"), "t11\n1");
    // The name t0 is freed and used again within one call, so each command must see the effect of
    // the one before it.
    ASSERT_EQ(host_.Modify("destroy u10 destroy t0 " + create("t0")), "");
    EXPECT_EQ(host_.Describe("t0.text u10.text t49.text"), "t0\n!\nt49");
    // The names differ only in case and still clash. Column 8 is the word text, which follows the
    // seven characters of create and its blank.
    EXPECT_EQ(host_.Modify(create("T0")), "line 1, column 8: an object named \"T0\" exists already");
}

// The blank-row text: Describe's answer, with "(Blank)" replaced, goes back through Modify unquoted.
TEST_F(ModifyTest, BlankTextRoundTrip) {
    // The replacements cover plain text, characters of more than one byte, an empty text and one
    // with a single quote.
    for (const char* blank : {"(Leer)", "(空白)", "", "(it's)"}) {
        SCOPED_TRACE(blank);
        // Each replacement needs a store of its own, because after one round the object no longer
        // holds "(Blank)" for the next round to find. This also relies on a store changing its own
        // copy and not the registered definition.
        DataStore list("d_values");
        for (const char* attr : {"t_blank.text", "t_blank.visible"}) {
            std::string mod = list.Describe(attr);
            // The 7 is the length of "(Blank)". The search goes on from the position after the
            // inserted text, so a replacement is not searched again. With an empty one the
            // position stays put, which is still right, since the found text has been removed.
            for (size_t at = mod.find("(Blank)"); at != std::string::npos; at = mod.find("(Blank)", at)) {
                mod.replace(at, 7, blank);
                // The length is counted in bytes, as std::string positions are, so characters of
                // several bytes are skipped whole.
                at += std::string_view(blank).size();
            }
            // The answer already carries its own double quotes and ~" escapes, so it can follow
            // the equals sign directly. Adding another pair of quotes here would break the
            // command.
            EXPECT_EQ(list.Modify(std::string(attr) + "=" + mod), "");
        }
        std::string b = blank;
        const ObjectDef& t =
            list.definition().objects[static_cast<size_t>(list.definition().FindObject("t_blank"))];
        // The stored value is checked directly, without the escaping that Describe adds. For
        // "(Leer)" it is (Leer), a tab and if(item = "(Leer)","(Leer)",""), with plain double
        // quotes where the command had ~".
        EXPECT_EQ(t.attrs.Find("text")->raw, b + "\tif(item = \"" + b + "\",\"" + b + "\",\"\")");
        EXPECT_EQ(t.attrs.Find("visible")->raw, "1\tif(item = '" + b + "',1,0)");
    }
}

TEST_F(ModifyTest, ValueListCommands) {
    // The blank after the last command is allowed and does not count as the start of another one.
    EXPECT_EQ(values_.Modify("timeitem.visible='0' dateitem.visible='0' datetimeitem.visible='0' "
                             "numericitem.visible='0' item.visible='0' "),
              "");
    EXPECT_EQ(values_.Describe("timeitem.visible dateitem.visible item.visible"), "0\n0\n0");
    EXPECT_EQ(values_.Modify("item.visible=\"1\" "), "");
    EXPECT_EQ(values_.Modify("item.Format=\"yyyy-mm-dd\""), "");
    EXPECT_EQ(values_.Describe("item.visible item.format"), "1\nyyyy-mm-dd");
    // The value is stored as written, so it comes back as Yes, although an attribute that was not
    // set answers no in lower case. Code that compares it should ignore case.
    EXPECT_EQ(values_.Modify("item.BitmapName='Yes'"), "");
    // Numbers may be written without quotes, and their answers are the same text as for quoted
    // ones.
    EXPECT_EQ(values_.Modify("item.width=180"), "");
    EXPECT_EQ(values_.Modify("item.height=144"), "");
    // Attributes of the whole DataWindow are set by the same form of command as those of an
    // object.
    EXPECT_EQ(values_.Modify("DataWindow.Detail.Height=152"), "");
    EXPECT_EQ(values_.Describe("item.BitmapName item.width item.height DataWindow.Detail.Height"),
              "Yes\n180\n144\n152");
}

TEST_F(ModifyTest, DotNotation) {
    // SetProperty returns 1 on success and -1 on failure, not a message as Modify does. A false is
    // stored as the text 0.
    EXPECT_EQ(buttons_.SetProperty("rr_1.Visible", false), 1);
    EXPECT_EQ(buttons_.GetProperty("rr_1.Visible"), "0");
    // The value is passed as plain text with a real tab, without quotes or escapes, because no
    // command text has to be read. GetProperty still answers in the quoted form that Describe
    // uses.
    EXPECT_EQ(buttons_.SetProperty("rr_1.Visible", std::string_view("0\tif(getrow()=currentrow(),1,0)")), 1);
    EXPECT_EQ(buttons_.GetProperty("rr_1.visible"), "\"0\tif(getrow()=currentrow(),1,0)\"");
    // Resizing writes widths computed from the objects' x.
    int64_t w = 1481;
    // The right edge is fixed at 1481, so each width is that edge minus the object's x. For rr_1
    // this gives 1358, so its x is 123, and for buttonname 1326, so its x is 155. std::stoll
    // throws when the text does not start with a number, so the x must be readable, not "!" or
    // "?".
    EXPECT_EQ(buttons_.SetProperty("rr_1.Width", w - std::stoll(buttons_.GetProperty("rr_1.X"))), 1);
    EXPECT_EQ(buttons_.SetProperty("l_1.X2", w), 1);
    EXPECT_EQ(buttons_.SetProperty("buttonname.Width", w - std::stoll(buttons_.GetProperty("buttonname.X"))),
              1);
    // The arrow has its x moved and not its width, to 45 units before the edge: 1481 - 45 = 1436.
    EXPECT_EQ(buttons_.SetProperty("p_arrow.X", w - 45), 1);
    EXPECT_EQ(buttons_.Describe("rr_1.width l_1.x2 buttonname.width p_arrow.x"), "1358\n1481\n1326\n1436");
    EXPECT_EQ(host_.SetProperty("DataWindow.Print.Preview.Buttons", std::string_view("Yes")), 1);
    EXPECT_EQ(host_.GetProperty("DataWindow.Print.Preview.Buttons"), "Yes");
    // The type is spelled out because a plain 1 is an int, which converts equally well to bool and
    // to int64_t.
    EXPECT_EQ(host_.SetProperty("DataWindow.HorizontalScrollPosition", int64_t{1}), 1);
    EXPECT_EQ(host_.GetProperty("DataWindow.HorizontalScrollPosition"), "1");
    EXPECT_EQ(values_.SetProperty("item.bitmapname", std::string_view("No")), 1);
    EXPECT_EQ(values_.SetProperty("DataWindow.Detail.Height", std::string_view("60")), 1);
    EXPECT_EQ(values_.GetProperty("DataWindow.Detail.Height"), "60");
    // A text literal is a text, never the boolean "yes".
    EXPECT_EQ(values_.SetProperty("item.width", "300"), 1);
    EXPECT_EQ(values_.GetProperty("item.width"), "300");
    EXPECT_EQ(values_.SetProperty("DataWindow.Detail.Height", "64"), 1);
    EXPECT_EQ(values_.GetProperty("DataWindow.Detail.Height"), "64");
    EXPECT_EQ(host_.SetProperty("nosuch.x", int64_t{1}), -1);
    EXPECT_EQ(host_.SetProperty("emp_id.nosuch", int64_t{1}), -1);
    // A value that does not fit the attribute is refused, and the check below shows that the old
    // zoom stays in force.
    EXPECT_EQ(host_.SetProperty("DataWindow.Zoom", std::string_view("big")), -1);
    EXPECT_EQ(host_.GetProperty("DataWindow.Zoom"), "100");
}

// A Modify stops at the first failing command; the commands before it stay applied.
TEST_F(ModifyTest, ErrorsStopAtTheFirstFailingCommand) {
    // Every command text starts with emp_id.x='1' and a blank, 13 characters, so column 14 is the
    // start of the failing command. Some errors point further in: 21 is the object type after
    // create, 23 the opening quote of the unterminated text, and 33 one past the end, where a
    // bracket is missing.
    struct Case {
        const char* commands;
        const char* error;
    } cases[] = {
        {"emp_id.x='1' nosuch.x='2' emp_id.y='3'", "line 1, column 14: no object named \"nosuch\""},
        {"emp_id.x='1' emp_id.bogus='2' emp_id.y='3'",
         "line 1, column 14: unknown attribute \"bogus\" of emp_id"},
        {"emp_id.x='1' emp_id.y='3", "line 1, column 23: unterminated text: no closing '"},
        {"emp_id.x='1' emp_id.y", "line 1, column 14: \"=\" is expected after \"emp_id.y\""},
        {"emp_id.x='1' emp_id.type='text'", "line 1, column 14: the type of an object cannot be changed"},
        {"emp_id.x='1' emp_id.name='x'", "line 1, column 14: the name of an object cannot be changed"},
        {"emp_id.x='1' destroy nosuch", "line 1, column 14: no object named \"nosuch\""},
        {"emp_id.x='1' destroy", "line 1, column 14: destroy needs an object name"},
        {"emp_id.x='1' create widget(name=w)", "line 1, column 14: cannot create \"widget\""},
        {"emp_id.x='1' create text(name=emp_id_t)",
         "line 1, column 21: an object named \"emp_id_t\" exists already"},
        {"emp_id.x='1' create text(name=t2 bogus=1)", "line 1, column 14: unknown attribute \"bogus\""},
        {"emp_id.x='1' create text(name=t2", "line 1, column 33: unexpected end: \")\" is missing"},
        {"emp_id.x='1' create text name=t2)", "line 1, column 26: \"(\" is expected after \"text\""},
        {"emp_id.x='1' create compute(name=c2)", "line 1, column 21: a computed field needs an expression"},
        {"emp_id.x='1' emp_id.expression='1'", "line 1, column 14: only a computed field has an expression"},
        {"emp_id.x='1' DataWindow.Objects='a'", "line 1, column 14: DataWindow.objects cannot be changed"},
        {"emp_id.x='1' DataWindow.Bogus='a'", "line 1, column 14: unknown DataWindow attribute \"bogus\""},
        {"emp_id.x='1' x='a'", "line 1, column 14: \"x\" names no attribute"},
        {"emp_id.x='1' )", "line 1, column 14: a command is expected, not \")\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commands);
        // A fresh store for each case restores x to 9. With a shared one, x would already be 1
        // after the first case, and the check that the first command ran would prove nothing.
        DataStore dw("d_host");
        std::string objects = dw.Describe("DataWindow.Objects");
        // The first command takes effect even when the later text cannot be read at all, as with
        // the missing quote, so commands must be read and run one by one and not all read
        // beforehand.
        EXPECT_EQ(dw.Modify(c.commands), c.error);
        EXPECT_EQ(dw.Describe("emp_id.x"), "1");  // the command before the error stays applied
        EXPECT_EQ(dw.Describe("emp_id.y"), "8");  // the one after it does not run
        // A create that fails must add nothing. With bogus=1, for example, the name t2 is valid,
        // yet no half-made t2 may stay in the list.
        EXPECT_EQ(dw.Describe("DataWindow.Objects"), objects);
    }
}

}  // namespace
}  // namespace rt::dw
