// Buffers and rows: counts, the current row, inserting, deleting, items by name or number with their
// types, row status, RowsCopy, RowsDiscard, ShareData, GetChild, AcceptText and SetRedraw.
#include <gtest/gtest.h>

#include "tests/dw/fixtures.h"

namespace rt::dw {
namespace {

using testing::DataWindowTest;

class RowsTest : public DataWindowTest {
  protected:
    DataStore host_{"d_host"};
};

TEST_F(RowsTest, StoredRowsAndCounts) {
    EXPECT_EQ(host_.RowCount(), 3);
    EXPECT_EQ(host_.FilteredCount(), 0);
    EXPECT_EQ(host_.DeletedCount(), 0);
    EXPECT_EQ(host_.GetRow(), 1);
    EXPECT_EQ(host_.GetItemString(1, "emp_name"), "Carol");
    EXPECT_EQ(host_.GetItemNumber(2, "EMP_ID"), 1.0);
    EXPECT_FALSE(host_.IsRowNew(1));
    EXPECT_FALSE(host_.IsRowModified(1));
    DataStore none;
    EXPECT_EQ(none.RowCount(), 0);
    EXPECT_EQ(none.GetRow(), 0);
    EXPECT_EQ(none.InsertRow(0), 1);  // no columns, but a row all the same
}

TEST_F(RowsTest, TypedReads) {
    struct Case {
        int64_t row;
        ColumnRef column;
        const char* expect;  // the item as its typed getter gives it, "null" for a null
    } cases[] = {
        {1, "emp_name", "Carol"}, {1, 2, "Carol"},         {1, "#2", "Carol"},      {1, "Emp_Name", "Carol"},
        {3, "hired", "null"},     {0, "emp_name", "null"}, {4, "emp_name", "null"}, {1, "nosuch", "null"},
        {1, 99, "null"},          {1, 0, "null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + " " + std::string(c.column.name()) +
                     std::to_string(c.column.number()));
        NString s = host_.GetItemString(c.row, c.column);
        NDate d = host_.GetItemDate(c.row, c.column);
        std::string got = !s.IsNull() ? *s : !d.IsNull() ? d->ToString() : "null";
        EXPECT_EQ(got, c.expect);
    }
    EXPECT_EQ(host_.GetItemDate(1, "hired"), *Date::Make(2020, 2, 1));
    EXPECT_EQ(*host_.GetItemDecimal(1, "salary"), *Decimal::Parse("1200.5"));
    EXPECT_EQ(*host_.GetItemNumber(1, "salary"), 1200.5);
    EXPECT_TRUE(IsNull(host_.GetItemString(1, "emp_id")));  // a number is no string
    EXPECT_TRUE(IsNull(host_.GetItemNumber(1, "emp_name")));
    EXPECT_TRUE(IsNull(host_.GetItemDateTime(1, "hired")));
    EXPECT_TRUE(IsNull(host_.GetItemTime(1, "hired")));
    EXPECT_TRUE(IsNull(host_.GetItemDecimal(3, "salary")));
}

TEST_F(RowsTest, SetItem) {
    struct Case {
        ColumnRef column;
        Value value;
        int result;
        const char* after;  // Describe-like text of the item after the call
    } cases[] = {
        {"emp_name", Value::String("Dora"), 1, "Dora"},
        {"emp_name", Value::String(std::string(60, 'x')), 1, nullptr},  // char(40) is not cut
        {"emp_name", Value::Null(ValueType::String), 1, ""},
        {"emp_id", Value::Double(7.0), 1, "7"},
        {"emp_id", Value::String("8"), 1, "8"},
        {"emp_id", Value::String("eight"), -1, "3"},
        {"emp_id", Value::Dec(*Decimal::Parse("2.5")), 1, "3"},  // rounded half away from zero
        {"hired", Value::String("2024-03-05"), 1, "2024-03-05"},
        {"hired", Value::String("2024-02-30"), -1, "2020-02-01"},
        {"hired", Value::Long(3), -1, "2020-02-01"},
        {"salary", Value::String("0.75"), 1, "0.75"},
        {"nosuch", Value::String("x"), -1, nullptr},
        {0, Value::String("x"), -1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column.name()) + " " + ToText(c.value));
        DataStore dw("d_host");
        EXPECT_EQ(dw.SetItem(1, c.column, c.value), c.result);
        EXPECT_EQ(dw.IsRowModified(1), c.result == 1);
        if (c.after) {
            auto v = dw.GetItem(1, c.column);
            ASSERT_TRUE(v);
            EXPECT_EQ(ToText(*v), c.after);
        }
    }
    EXPECT_EQ(host_.SetItem(4, "emp_name", "x"), -1);
    EXPECT_EQ(host_.SetItem(0, "emp_name", "x"), -1);
    EXPECT_EQ(host_.GetItemString(1, "emp_name").value(), "Carol");
}

// Many rows at once: each value converted as SetItem converts it, or nothing stored at all.
TEST_F(RowsTest, SetItems) {
    auto ids = [this] {
        std::string out;
        for (int64_t row = 1; row <= host_.RowCount(); ++row)
            out += ToText(*host_.GetItem(row, "emp_id")) + (host_.IsRowModified(row) ? "* " : " ");
        return out;
    };
    const std::string stored = ids();
    EXPECT_EQ(host_.SetItems(2, "emp_id", {Value::Long(1), Value::Long(2), Value::Long(3)}), -1)
        << "no row 4";
    EXPECT_EQ(host_.SetItems(1, "nosuch", {Value::Long(1)}), -1);
    EXPECT_EQ(host_.SetItems(1, "emp_id", {Value::Long(1), Value::String("eight")}), -1);
    EXPECT_EQ(ids(), stored);
    EXPECT_EQ(
        host_.SetItems(1, "emp_id", {Value::String("8"), Value::Double(7.0), Value::Null(ValueType::Long)}),
        1);
    EXPECT_EQ(ids(), "8* 7* * ");
}

TEST_F(RowsTest, CurrentRowAndScrolling) {
    EXPECT_EQ(host_.SetRow(3), 1);
    EXPECT_EQ(host_.GetRow(), 3);
    EXPECT_EQ(host_.SetRow(4), -1);  // a row that does not exist changes nothing
    EXPECT_EQ(host_.SetRow(0), -1);
    EXPECT_EQ(host_.GetRow(), 3);
    EXPECT_EQ(host_.ScrollToRow(2), 1);
    EXPECT_EQ(host_.FirstVisibleRow(), 2);
    EXPECT_EQ(host_.GetRow(), 2);
    EXPECT_EQ(host_.ScrollToRow(99), 1);
    EXPECT_EQ(host_.GetRow(), 3);
    EXPECT_EQ(host_.SetColumn("salary"), 1);
    EXPECT_EQ(host_.GetColumn(), 5);
    EXPECT_EQ(host_.GetColumnName(), "salary");
    EXPECT_EQ(host_.SetColumn("nosuch"), -1);
    EXPECT_EQ(host_.SetColumn(9), -1);
    EXPECT_EQ(host_.GetColumn(), 5);
    host_.DeleteRow(3);
    EXPECT_EQ(host_.GetRow(), 2);  // the current row stays in range
    host_.Reset();
    EXPECT_EQ(host_.GetRow(), 0);
    EXPECT_EQ(host_.FirstVisibleRow(), 0);
}

TEST_F(RowsTest, ScrollingWithoutMovingTheCurrentRow) {
    host_.SetRow(1);
    EXPECT_EQ(host_.SetFirstVisibleRow(3), 1);
    EXPECT_EQ(host_.FirstVisibleRow(), 3);
    EXPECT_EQ(host_.GetRow(), 1);  // a scroll bar leaves the current row
    EXPECT_EQ(host_.SetFirstVisibleRow(99), 1);
    EXPECT_EQ(host_.FirstVisibleRow(), 3);  // past the end: the last row
    EXPECT_EQ(host_.SetFirstVisibleRow(-5), 1);
    EXPECT_EQ(host_.FirstVisibleRow(), 1);
    host_.Reset();
    EXPECT_EQ(host_.SetFirstVisibleRow(1), -1);
    EXPECT_EQ(host_.FirstVisibleRow(), 0);
}

TEST_F(RowsTest, InsertAndDelete) {
    EXPECT_EQ(host_.InsertRow(0), 4);
    EXPECT_EQ(host_.GetItemString(4, "emp_name"), "new");   // the initial value
    EXPECT_TRUE(IsNull(host_.GetItemNumber(4, "emp_id")));  // no initial value: null
    EXPECT_TRUE(host_.IsRowNew(4));
    EXPECT_FALSE(host_.IsRowModified(4));
    host_.SetItem(4, "emp_id", 9.0);
    EXPECT_EQ(host_.GetItemStatus(4), RowStatus::NewModified);
    EXPECT_EQ(host_.InsertRow(2), 2);
    EXPECT_EQ(host_.GetItemString(3, "emp_name"), "Alice");
    EXPECT_EQ(host_.InsertRow(7), -1);
    EXPECT_EQ(host_.InsertRow(-1), -1);
    EXPECT_EQ(host_.RowCount(), 5);

    EXPECT_EQ(host_.DeleteRow(1), 1);  // Carol, a stored row, goes to the delete buffer
    EXPECT_EQ(host_.DeleteRow(1), 1);  // the new row leaves no trace
    EXPECT_EQ(host_.DeleteRow(9), -1);
    EXPECT_EQ(host_.RowCount(), 3);
    EXPECT_EQ(host_.DeletedCount(), 1);
    EXPECT_EQ(host_.GetItemString(1, "emp_name", Buffer::Delete), "Carol");
    EXPECT_EQ(host_.GetItemString(1, "emp_name"), "Alice");
    EXPECT_EQ(host_.Reset(), 1);
    EXPECT_EQ(host_.RowCount() + host_.DeletedCount() + host_.FilteredCount(), 0);
}

TEST_F(RowsTest, RowsCopyAndDiscard) {
    DataStore target("d_host");
    target.Reset();
    EXPECT_EQ(host_.RowsCopy(1, 99, Buffer::Primary, target, 1, Buffer::Primary),
              1);  // past the end: to the last
    ASSERT_EQ(target.RowCount(), 3);
    EXPECT_EQ(host_.RowCount(), 3);  // the source keeps its rows
    EXPECT_EQ(target.GetItemString(2, "emp_name"), "Alice");
    EXPECT_EQ(target.GetItemStatus(1), RowStatus::NewModified);
    EXPECT_EQ(host_.RowsCopy(3, 3, Buffer::Primary, target, 2, Buffer::Primary), 1);
    EXPECT_EQ(target.GetItemString(2, "emp_name"), "Bob");
    EXPECT_EQ(host_.RowsCopy(1, 1, Buffer::Primary, target, 99, Buffer::Primary), 1);
    EXPECT_EQ(target.GetItemString(5, "emp_name"), "Carol");
    EXPECT_EQ(host_.RowsCopy(2, 1, Buffer::Primary, target, 1, Buffer::Primary), -1);
    EXPECT_EQ(host_.RowsCopy(4, 4, Buffer::Primary, target, 1, Buffer::Primary), -1);
    DataStore buttons("d_vandrelmark_ddbuttons");
    EXPECT_EQ(host_.RowsCopy(1, 1, Buffer::Primary, buttons, 1, Buffer::Primary), -1);  // other columns
    EXPECT_EQ(buttons.RowCount(), 4);
    // Copying into itself.
    EXPECT_EQ(target.RowsCopy(1, 5, Buffer::Primary, target, 1, Buffer::Primary), 1);
    EXPECT_EQ(target.RowCount(), 10);

    EXPECT_EQ(target.RowsDiscard(2, 9, Buffer::Primary), 1);
    EXPECT_EQ(target.RowCount(), 2);
    EXPECT_EQ(target.DeletedCount(), 0);  // discarded rows are gone for good
    EXPECT_EQ(target.RowsDiscard(3, 3, Buffer::Primary), -1);
    EXPECT_EQ(target.RowsDiscard(1, 1, Buffer::Filter), -1);
}

// A store filled and cut down again and again keeps only its live rows, with their items and status.
TEST_F(RowsTest, DiscardedSlotsAreReclaimed) {
    DataStore store("d_values");
    for (int round = 0; round < 20; ++round) {
        for (int i = 0; i < 1000; ++i)
            store.SetItem(store.InsertRow(0), "item", "v" + std::to_string(i));
        ASSERT_EQ(store.RowsDiscard(2, store.RowCount(), Buffer::Primary), 1);
    }
    EXPECT_EQ(store.RowCount(), 1);
    EXPECT_EQ(store.GetItemString(1, "item"), "v0");
    EXPECT_EQ(store.GetItemStatus(1), RowStatus::NewModified);
    EXPECT_LT(store.rows().SlotCount(), 2100u);
    store.SetItem(store.InsertRow(1), "item", "first");
    EXPECT_EQ(store.GetItemString(1, "item"), "first");
    EXPECT_EQ(store.GetItemString(2, "item"), "v0");
}

TEST_F(RowsTest, ShareData) {
    auto secondary = std::make_unique<DataStore>("d_host");
    secondary->Reset();
    EXPECT_EQ(host_.ShareData(*secondary), 1);
    EXPECT_EQ(secondary->RowCount(), 3);
    secondary->SetItem(1, "emp_name", "Zed");
    EXPECT_EQ(host_.GetItemString(1, "emp_name"), "Zed");  // one set of buffers
    host_.InsertRow(0);
    EXPECT_EQ(secondary->RowCount(), 4);
    secondary->SetRow(4);
    EXPECT_EQ(host_.GetRow(), 1);  // the current row is each one's own
    // A secondary destroyed while sharing leaves the primary whole.
    secondary.reset();
    EXPECT_EQ(host_.RowCount(), 4);
    host_.InsertRow(0);
    EXPECT_EQ(host_.RowCount(), 5);

    // A primary destroyed while sharing leaves its secondaries empty, never dangling.
    auto primary = std::make_unique<DataStore>("d_host");
    DataStore other("d_host");
    ASSERT_EQ(primary->ShareData(other), 1);
    primary.reset();
    EXPECT_EQ(other.RowCount(), 0);
    EXPECT_EQ(other.InsertRow(0), 1);

    // ShareDataOff on a secondary empties it; on the primary it ends every sharing and keeps the rows.
    DataStore a("d_host"), b("d_host");
    ASSERT_EQ(host_.ShareData(a), 1);
    ASSERT_EQ(host_.ShareData(b), 1);
    EXPECT_EQ(a.ShareDataOff(), 1);
    EXPECT_EQ(a.RowCount(), 0);
    EXPECT_EQ(b.RowCount(), 5);
    EXPECT_EQ(host_.ShareDataOff(), 1);
    EXPECT_EQ(b.RowCount(), 0);
    EXPECT_EQ(host_.RowCount(), 5);
    EXPECT_EQ(host_.ShareDataOff(), -1);  // nothing shared any more

    DataStore buttons("d_vandrelmark_ddbuttons");
    EXPECT_EQ(host_.ShareData(buttons), -1);  // columns of other types
    EXPECT_EQ(buttons.RowCount(), 4);
    EXPECT_EQ(host_.ShareData(host_), -1);
}

TEST_F(RowsTest, ShareDataWithTheStoreAsPrimary) {
    // The value store lends its rows to a list on another object of the same column layout.
    DataStore store("d_values"), list("d_values");
    store.InsertRow(0);
    store.SetItem(1, "item", "Oslo");
    ASSERT_EQ(store.ShareData(list), 1);
    EXPECT_EQ(list.GetItemString(1, "item"), "Oslo");
    DataStore third("d_values");
    EXPECT_EQ(list.ShareData(third), 1);  // a secondary lends the primary's rows
    EXPECT_EQ(third.GetItemString(1, "item"), "Oslo");
    EXPECT_EQ(store.ShareData(list), 1);  // sharing again is harmless
    EXPECT_EQ(list.RowCount(), 1);
}

TEST_F(RowsTest, GetChild) {
    DataWindow* child = host_.GetChild("dept");
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->DataObject(), "d_depts");
    EXPECT_EQ(child->RowCount(), 2);
    EXPECT_EQ(child->GetItemString(2, "dept_name"), "Sales");
    EXPECT_EQ(host_.GetChild("DEPT"), child);      // the same child each time
    EXPECT_EQ(host_.GetChild("status"), nullptr);  // a drop-down list box has no child
    EXPECT_EQ(host_.GetChild("emp_id"), nullptr);
    EXPECT_EQ(host_.GetChild("nosuch"), nullptr);
}

TEST_F(RowsTest, AcceptText) {
    host_.SetRow(2);
    host_.SetColumn("emp_id");
    EXPECT_EQ(host_.GetText(), "1");
    host_.SetText("12");
    EXPECT_EQ(host_.AcceptText(), 1);
    EXPECT_EQ(host_.GetItemNumber(2, "emp_id"), 12.0);
    host_.SetText("twelve");
    EXPECT_EQ(host_.AcceptText(), -1);  // refused: the item keeps its value, the text stays
    EXPECT_EQ(host_.GetItemNumber(2, "emp_id"), 12.0);
    EXPECT_EQ(host_.GetText(), "twelve");
    EXPECT_EQ(host_.AcceptText(), -1);
    host_.SetText("13");
    EXPECT_EQ(host_.AcceptText(), 1);
    EXPECT_EQ(host_.AcceptText(), 1);  // nothing pending
}

TEST_F(RowsTest, RowIndexedColumnAccessAndFocusIndicator) {
    EXPECT_EQ(host_.SetObjectData("emp_name", 2, Value::String("Al")), 1);
    EXPECT_EQ(host_.GetObjectData("EMP_NAME", 2), Value::String("Al"));
    EXPECT_EQ(host_.SetObjectData("emp_name", 9, Value::String("x")), -1);
    EXPECT_FALSE(host_.GetObjectData("emp_name", 9));
    EXPECT_EQ(host_.SetRowFocusIndicator(1), 1);
    EXPECT_EQ(host_.SetRowFocusIndicator(7), -1);
    EXPECT_EQ(host_.RowFocusIndicator(), 1);
}

TEST_F(RowsTest, SetRedrawCounts) {
    host_.SetRedraw(false);
    EXPECT_FALSE(host_.redraw());
    host_.SetRedraw(true);
    host_.SetRedraw(true);
    EXPECT_TRUE(host_.redraw());
    EXPECT_EQ(host_.redraw_counts().off, 1);
    EXPECT_EQ(host_.redraw_counts().on, 2);
}

}  // namespace
}  // namespace rt::dw
