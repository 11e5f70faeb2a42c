// The DataWindow objects of the value store and of the custom filter dialog as the add-on embeds them:
// the columns the dialog's sharing and reads rely on, the operator list's rows, and the drop-down wiring of
// the dialog's cells.
#include <gtest/gtest.h>

#include <string>

#include "dataobjects/dataobjects.h"
#include "platform/dw/datawindow.h"
#include "platform/ui/context.h"

namespace vandrelmark {
namespace {

using rt::NString;

// The objects are registered in the constructor because the tests create each DataStore by name.
// runtime_ is a member, so it exists before the constructor's body uses its registry.
class DataObjectsTest : public ::testing::Test {
  protected:
    DataObjectsTest() {
        const auto errors = RegisterDataObjects(runtime_->object_registry());
        // front() is reached only when the expectation fails, and then the vector has at least one
        // element.
        EXPECT_TRUE(errors.empty()) << errors.front();
    }
    rt::ui::ScopedRuntime runtime_;  // its registry is the one in force
};

// Keeps null apart from an empty string in failure messages: null prints as the bare word, an
// empty string as two quotes.
std::string Show(const NString& s) {
    return s.IsNull() ? "null" : "\"" + *s + "\"";
}

// Sharing needs the same columns in the same order on both sides, so a column added, moved or
// retyped in one object must be changed in the other and in this table.
TEST_F(DataObjectsTest, TheValueStoreAndTheValueListHaveOneColumnLayout) {
    struct Column {
        const char* name;
        const char* dbname;
        const char* coltype;
        const char* initial;  // in d_vandrelmark; the value list has none
    };
    // The order is part of the test: a column's position here is its id, so id 1 is check and id 8
    // is checkmonth.
    const Column columns[] = {
        {"check", "Check", "char(1)", "1"},
        {"item", "Item", "char(256)", "?"},
        {"numericitem", "numericitem", "number", "?"},
        {"dateitem", "dateitem", "date", "?"},
        {"datetimeitem", "datetimeitem", "datetime", "?"},
        {"timeitem", "timeitem", "time", "?"},
        {"checkyear", "checkyear", "char(1)", "1"},
        {"checkmonth", "checkmonth", "char(1)", "1"},
    };
    rt::dw::DataStore store("d_vandrelmark"), list("d_vandrelmark_parmlist");
    for (rt::dw::DataStore* ds : {&store, &list}) {
        SCOPED_TRACE(ds->DataObject());
        ASSERT_EQ(ds->Describe("DataWindow.Column.Count"), "8");
        for (int id = 1; id <= 8; ++id) {
            const Column& c = columns[id - 1];
            SCOPED_TRACE(c.name);
            EXPECT_EQ(ds->Describe(std::string(c.name) + ".id"), std::to_string(id));
            EXPECT_EQ(ds->Describe(std::string(c.name) + ".dbname"), c.dbname);
            EXPECT_EQ(ds->Describe(std::string(c.name) + ".coltype"), c.coltype);
            // Initial values may differ between the two objects without disturbing the sharing.
            // Describe answers "?" where none is set.
            EXPECT_EQ(ds->Describe(std::string(c.name) + ".initial"), ds == &store ? c.initial : "?");
        }
        EXPECT_EQ(ds->Describe("DataWindow.Table.Sort"), "item A ");
        EXPECT_EQ(ds->RowCount(), 0) << "no stored rows";
    }
    // ShareData returns 1 on success. It comes before the insert below, so that the row count of
    // the list can show that a row added to the store appears there without being copied.
    EXPECT_EQ(store.ShareData(list), 1) << "the value list can show the store's rows";

    // A new row starts checked; the value and its typed copies start null.
    ASSERT_EQ(store.InsertRow(0), 1);
    // InsertRow fills these from the columns' initial values; nothing in the test sets them.
    for (const char* c : {"check", "checkyear", "checkmonth"})
        EXPECT_EQ(Show(store.GetItemString(1, c)), "\"1\"") << c;
    EXPECT_TRUE(store.GetItemString(1, "item").IsNull());
    EXPECT_TRUE(store.GetItemNumber(1, "numericitem").IsNull());
    EXPECT_EQ(list.RowCount(), 1);
}

TEST_F(DataObjectsTest, TheValueStoresObjects) {
    rt::dw::DataStore store("d_vandrelmark");
    // One Describe call takes several properties separated by blanks and answers with one line for
    // each, in the order asked.
    EXPECT_EQ(store.Describe("DataWindow.Detail.Height DataWindow.Header.Height DataWindow.Color "
                             "DataWindow.Detail.Color"),
              "64\n0\n1073741824\n553648127");
    // The protect answer is quoted and has two parts split by a tab: the plain value 0 and the
    // expression 1, which is what applies to a row.
    EXPECT_EQ(store.Describe("check.edit.style check.checkbox.on check.checkbox.off check.protect check.x"),
              "checkbox\n1\n0\n\"0\t1\"\n9");
    struct Format {
        const char* column;
        const char* format;
    };
    for (const Format& f :
         {Format{"item", "[general]"}, Format{"numericitem", "[general]"}, Format{"dateitem", "[general]"},
          Format{"datetimeitem", "[shortdate] [time]"}, Format{"timeitem", "[time]"}}) {
        SCOPED_TRACE(f.column);
        const std::string c = f.column;
        EXPECT_EQ(store.Describe(c + ".format " + c + ".x " + c + ".width " + c + ".bitmapname"),
                  std::string(f.format) + "\n91\n777\nno");
    }
    // t_blank shows the blank text on the blank entry's row only.
    for (const char* item : {"(Blank)", "Oslo", "(blank)"}) {
        // InsertRow(0) appends, so the three items land in rows 1, 2 and 3 in the order listed.
        const int64_t row = store.InsertRow(0);
        store.SetItem(row, "item", rt::Value::String(item));
    }
    EXPECT_EQ(store.AttributeAt("t_blank", "text", 1), "(Blank)");
    EXPECT_EQ(store.AttributeAt("t_blank", "visible", 1), "1");
    // Row 3 holds "(blank)" in lower case and is treated like Oslo: the comparison respects letter
    // case, so only the exact "(Blank)" counts.
    for (int64_t row : {2, 3}) {
        EXPECT_EQ(store.AttributeAt("t_blank", "text", row), "");
        EXPECT_EQ(store.AttributeAt("t_blank", "visible", row), "0");
    }
}

// Unlike the value store, this object brings its rows with it: they are there as soon as the
// DataStore is created.
TEST_F(DataObjectsTest, TheOperatorListHasABlankRowAndTwelveKeys) {
    rt::dw::DataStore list("d_vandrelmark_filterlist");
    ASSERT_EQ(list.RowCount(), 13);
    EXPECT_EQ(list.Describe("DataWindow.Table.Sort filtertype.coltype displaytext.coltype sortorder.coltype"),
              "sortorder A \nchar(30)\nchar(30)\nnumber");
    EXPECT_TRUE(list.GetItemString(1, "filtertype").IsNull());
    EXPECT_TRUE(list.GetItemString(1, "displaytext").IsNull());
    const char* keys[] = {
        "equals",       "does not equal",           "is greater than", "is greater than or equal to",
        "is less than", "is less than or equal to", "begins with",     "does not begin with",
        "ends with",    "does not end with",        "contains",        "does not contain"};
    // Row 1 is the empty choice, so the keys start at row 2: row 2 reads keys[0] and row 13 reads
    // keys[11]. A new operator moves the rows after it and needs the sort numbers below to follow.
    for (int64_t row = 1; row <= 13; ++row) {
        SCOPED_TRACE(row);
        // The list sorts by this column, so numbers equal to the row positions keep the operators
        // in this order after a sort.
        EXPECT_EQ(*list.GetItemNumber(row, "sortorder"), row);
        if (row == 1) continue;
        EXPECT_EQ(*list.GetItemString(row, "filtertype"), keys[row - 2]);
        EXPECT_EQ(*list.GetItemString(row, "displaytext"), keys[row - 2]);
    }
}

// All three cells have a single column named item, which lets the same code read and set any of
// them.
TEST_F(DataObjectsTest, TheDialogsCellsAndTheirDropDowns) {
    struct Case {
        const char* dataobject;
        const char* coltype;
        const char* width;
        const char* list;  // the drop-down list's object, "" for none
        const char* display;
        const char* data;
    };
    const Case cases[] = {
        {"d_vandrelmark_customfilter", "char(50)", "713", "d_vandrelmark_filterlist", "displaytext",
         "filtertype"},
        {"d_vandrelmark_customparm", "char(256)", "1079", "d_vandrelmark_parmlist", "item", "item"},
        {"d_vandrelmark_pictureparm", "char(256)", "1079", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dataobject);
        rt::dw::DataStore cell(c.dataobject);
        EXPECT_EQ(cell.Describe("DataWindow.Column.Count item.coltype item.width DataWindow.Detail.Height"),
                  std::string("1\n") + c.coltype + "\n" + c.width + "\n68");
        EXPECT_EQ(cell.Describe("DataWindow.Header.Height item.background.color"), "0\n16777215");
        // GetChild gives null for a column without a drop-down list, which is how the picture cell
        // is told apart.
        rt::dw::DataWindow* list = cell.GetChild("item");
        if (*c.list == '\0') {
            EXPECT_EQ(list, nullptr);
            EXPECT_EQ(cell.Describe("item.bitmapname item.protect"), "yes\n\"0\t1\"") << "shown as a picture";
            continue;
        }
        // Stops the test here, as the next line dereferences the pointer.
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->DataObject(), c.list);
        // The display column is what the cell shows and the data column is what it stores. For
        // operators these are separate columns holding equal texts; for values both are item.
        EXPECT_EQ(cell.Describe("item.dddw.displaycolumn item.dddw.datacolumn"),
                  std::string(c.display) + "\n" + c.data);
    }
    rt::dw::DataStore parm("d_vandrelmark_customparm");
    EXPECT_EQ(parm.Describe("item.dddw.allowedit"), "yes") << "a value may be typed";
}

}  // namespace
}  // namespace vandrelmark
