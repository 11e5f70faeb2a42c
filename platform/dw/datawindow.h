// The DataWindow engine: one DataWindow object instance (its definition as live state, its rows in three
// buffers) and the runtime's operations on it. The DataWindow control of platform/ui owns one; a DataStore
// is the same engine without a control.
//
//   ScopedRegistry scope(registry);           // where DataObject names are found
//   DataStore ds("d_cities");
//   int64_t row = ds.InsertRow(0);
//   ds.SetItem(row, "city", Value::String("Oslo"));
//   ds.SetSort("city A");
//   ds.Sort();
//   ds.Describe("DataWindow.Table.Sort");    // "city A"
//   ds.Modify("city.x='40' city.width='300'");  // "" on success, else the error text
//
// Rows are numbered from 1 in each buffer. Functions that act return 1 (or a row number) when done and -1
// when refused; nothing is changed by a refused call. Column arguments are a name in any case or a number
// from 1 (a computed field's name is accepted where an item is read).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/nullable.h"
#include "platform/core/value.h"
#include "platform/dw/definition.h"
#include "platform/dw/row_store.h"

namespace rt::dw {

class ObjectRegistry;

// The name by which Describe and Modify address the DataWindow itself ("DataWindow.Table.Filter"), in any
// case: an object or column of that name cannot be reached through them.
inline constexpr std::string_view kDataWindowName = "datawindow";

// A column given by name (any case) or by number from 1.
class ColumnRef {
  public:
    ColumnRef(int number) : number_(number) {}                // NOLINT
    ColumnRef(std::string_view name) : name_(name) {}         // NOLINT
    ColumnRef(const char* name) : name_(name ? name : "") {}  // NOLINT
    ColumnRef(const std::string& name) : name_(name) {}       // NOLINT
    bool by_number() const { return !name_.has_value(); }
    int number() const { return number_; }
    std::string_view name() const { return name_ ? std::string_view(*name_) : std::string_view(); }

  private:
    int number_ = 0;
    std::optional<std::string> name_;
};

// How many times SetRedraw switched painting off and on, for tests and the viewer.
struct RedrawCounts {
    int64_t off = 0;
    int64_t on = 0;
};

// The edit control over a DataWindow's current item, which a control that shows the DataWindow keeps
// (platform/ui): while one is attached, SetText, GetText and AcceptText are the edit's.
class ItemEditor {
  public:
    virtual std::string EditText() const = 0;
    virtual int SetEditText(std::string text) = 0;
    virtual int AcceptEdit() = 0;

  protected:
    ~ItemEditor() = default;
};

class DataWindow {
  public:
    // An instance without a DataWindow object: every operation answers as for an object without rows.
    DataWindow();
    // An instance of the object named `dataobject` in the registry in force; without one it has none.
    explicit DataWindow(std::string_view dataobject);
    virtual ~DataWindow();
    DataWindow(const DataWindow&) = delete;
    DataWindow& operator=(const DataWindow&) = delete;

    // ---- The DataWindow object ----

    // Loads the named object from `registry` (the registry in force by default): its design, its stored
    // rows, its sort and filter. 1, or -1 (nothing changes) when the registry has no such object.
    int SetDataObject(std::string_view name);
    int SetDataObject(std::string_view name, const ObjectRegistry& registry);
    // Loads a definition directly (for DataWindow children and hosts that built one).
    void SetDefinition(std::shared_ptr<const Definition> definition);
    const std::string& DataObject() const { return dataobject_; }
    const Definition& definition() const { return def_; }

    // Describe(paths): the value of each blank-separated path, joined with newlines; "!" for an unknown
    // object or attribute, "?" for one without a value.
    std::string Describe(std::string_view paths) const;
    // Modify(commands): runs the blank-separated commands in order and stops at the first that fails,
    // returning its error text; the commands before it stay applied. "" when all succeed.
    std::string Modify(std::string_view commands);
    // How many times Modify has run, for tests that count commands.
    int64_t modify_count() const { return modify_count_; }

    // Dot notation under Object: reads an attribute or property as Describe does; writes a plain value
    // (a number, "yes"/"no", or "default<TAB>expression"). 1, or -1 when the path is unknown.
    std::string GetProperty(std::string_view path) const;
    int SetProperty(std::string_view path, std::string_view value);
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) int SetProperty(std::string_view path,
                                                                                T value) {
        return SetProperty(path, std::string_view(std::to_string(value)));
    }
    // A boolean as "yes"/"no" ("1"/"0" for visible, enabled and protect). A template, so that a text
    // literal never converts to bool and lands here.
    template <class B>
    requires std::is_same_v<B, bool>
    int SetProperty(std::string_view path, B value) { return SetBooleanProperty(path, value); }

    // ---- Rows ----

    int64_t RowCount() const;
    int64_t FilteredCount() const;
    int64_t DeletedCount() const;
    int64_t ModifiedCount() const;

    // The current row, 0 when there is none.
    int64_t GetRow() const;
    // Makes `row` current; a row that does not exist changes nothing (-1).
    int SetRow(int64_t row);
    // Scrolls so that `row` shows and makes it current; past the end goes to the last row.
    int ScrollToRow(int64_t row);
    // The first row shown at the top of the detail area (1 when there are rows, else 0).
    int64_t FirstVisibleRow() const;
    // Scrolls so that `row` is the first row shown, as a scroll bar does: the current row stays. A row
    // past the end shows the last row first; -1 without rows.
    int SetFirstVisibleRow(int64_t row);
    int GetColumn() const;
    std::string GetColumnName() const;
    int SetColumn(const ColumnRef& column);

    // A new row before `row` (after the last for 0) with the columns' initial values; its number, or -1
    // for a row that does not exist.
    int64_t InsertRow(int64_t row);
    // Moves `row` (the current row for 0) to the delete buffer; later rows move up.
    int DeleteRow(int64_t row);
    // Removes every row of every buffer.
    int Reset();

    // Stores `value` into an item, converted to the column's type (text of a char(n) column is not cut).
    // -1 for a row or column that does not exist or a value that cannot be converted.
    int SetItem(int64_t row, const ColumnRef& column, const Value& value);
    int SetItem(int64_t row, const ColumnRef& column, std::string_view text);
    int SetItem(int64_t row, const ColumnRef& column, double number);
    int SetItem(int64_t row, const ColumnRef& column, const Decimal& number);
    // The item's value as stored (computed fields evaluated); nullopt for no such row or column.
    std::optional<Value> GetItem(int64_t row, const ColumnRef& column, Buffer buffer = Buffer::Primary) const;
    // Typed reads: null for a null item, for no such row or column, and for a value of another kind.
    NString GetItemString(int64_t row, const ColumnRef& column, Buffer buffer = Buffer::Primary) const;
    NDouble GetItemNumber(int64_t row, const ColumnRef& column, Buffer buffer = Buffer::Primary) const;
    NDec GetItemDecimal(int64_t row, const ColumnRef& column, Buffer buffer = Buffer::Primary) const;
    NDate GetItemDate(int64_t row, const ColumnRef& column, Buffer buffer = Buffer::Primary) const;
    NDateTime GetItemDateTime(int64_t row, const ColumnRef& column, Buffer buffer = Buffer::Primary) const;
    NTime GetItemTime(int64_t row, const ColumnRef& column, Buffer buffer = Buffer::Primary) const;

    // What the typed reads above answer for an item GetItem has read already.
    static NString AsString(const std::optional<Value>& item);
    static NDouble AsNumber(const std::optional<Value>& item);
    static NDec AsDecimal(const std::optional<Value>& item);
    static NDate AsDate(const std::optional<Value>& item);
    static NDateTime AsDateTime(const std::optional<Value>& item);
    static NTime AsTime(const std::optional<Value>& item);

    // ---- Many rows at once ----

    // `count` new rows after the last, as InsertRow(0) `count` times would make them; the first new row's
    // number, or -1 for a count below 1.
    int64_t AppendRows(int64_t count);
    // Stores values[i] into `column` of row first + i, as SetItem row by row would. -1, and nothing
    // changes, when a row or the column does not exist or a value does not convert.
    int SetItems(int64_t first, const ColumnRef& column, const std::vector<Value>& values);
    // The distinct values of `field` (a column, or a computed field by name) among the rows of `buffer`,
    // in the order they first appear, as GetItem reads them; nulls are left out and `has_null` tells
    // whether one appeared. Values are the same when they are stored alike: texts byte for byte, numbers
    // bit for bit. nullopt for no such field.
    struct Distinct {
        std::vector<Value> values;
        bool has_null = false;
    };
    std::optional<Distinct> DistinctValues(const ColumnRef& field, Buffer buffer = Buffer::Primary) const;

    // Row-indexed column access, Object.column[row]: reads and writes an item as GetItem and SetItem do.
    std::optional<Value> GetObjectData(const ColumnRef& column, int64_t row) const {
        return GetItem(row, column);
    }
    int SetObjectData(const ColumnRef& column, int64_t row, const Value& value) {
        return SetItem(row, column, value);
    }

    // Row status (IsRowNew, IsRowModified).
    std::optional<RowStatus> GetItemStatus(int64_t row, Buffer buffer = Buffer::Primary) const;
    bool IsRowNew(int64_t row) const;
    bool IsRowModified(int64_t row) const;
    // Marks every row not modified (after a save).
    int ResetUpdate();

    // Copies rows first..last of `from` into `target` before row `before` of buffer `to` (the end for a
    // row past it). The copies are new and modified; the source keeps its rows. Columns match by position
    // and are converted to the target's types. -1 when the range is empty or the column counts differ.
    int RowsCopy(int64_t first, int64_t last, Buffer from, DataWindow& target, int64_t before, Buffer to);
    // Removes rows first..last of `buffer` for good.
    int RowsDiscard(int64_t first, int64_t last, Buffer buffer);

    // Makes `secondary` show this DataWindow's rows (both then work on one set of buffers) until either
    // calls ShareDataOff or is destroyed. -1 when the column types differ.
    int ShareData(DataWindow& secondary);
    // Ends sharing: a secondary gets empty buffers of its own; a primary ends the sharing of all its
    // secondaries, and keeps its rows.
    int ShareDataOff();

    // The drop-down DataWindow of a dddw column, created from the column's dddw.name on first use and owned
    // by this DataWindow (valid until it loads another object or is destroyed); nullptr when the column
    // does not exist or has another edit style.
    DataWindow* GetChild(std::string_view column);

    // The edit of the current item: with an editor attached (a DataWindow control's edit), its text,
    // which AcceptText converts, checks through the control's events and stores. Without one, SetText
    // keeps a text that AcceptText stores into the current item: 1, or -1 when it does not convert
    // (nothing changes). GetText answers the pending text, or the current item's as text.
    int SetText(std::string text);
    std::string GetText() const;
    int AcceptText();
    // Attaches the edit that answers SetText, GetText and AcceptText (nullptr detaches it); the editor
    // outlives the attachment.
    void SetItemEditor(ItemEditor* editor) { editor_ = editor; }

    // How the current row is marked: 0 off, 1 a focus rectangle, 2 a hand (the runtime's Off!, FocusRect!,
    // Hand!). Any other value is refused (-1).
    int SetRowFocusIndicator(int indicator);
    int RowFocusIndicator() const { return row_focus_indicator_; }

    // Switches painting off and on; the counts are kept for tests and the viewer.
    int SetRedraw(bool on);
    bool redraw() const { return redraw_; }
    const RedrawCounts& redraw_counts() const { return redraw_counts_; }

    // ---- Filter and Find ----

    // Sets the filter expression, kept exactly as given ("" for none); -1 for an expression that does not
    // compile, and the previous filter stays.
    int SetFilter(std::string_view expression);
    // Applies the filter to the rows of the primary and filter buffers: rows for which it is true are in the
    // primary buffer, the others in the filter buffer, each keeping its place among its neighbours.
    int Filter();
    // The first row from `start` to `end` (backward when start > end) for which `expression` is true; an
    // end past the last row is taken as the last row. 0 for none, -1 for an expression that does not
    // compile.
    int64_t Find(std::string_view expression, int64_t start, int64_t end) const;
    // The value of `expression` at `row` of the primary buffer; nullopt when it does not compile.
    std::optional<Value> Evaluate(std::string_view expression, int64_t row) const;

    // ---- Sort ----

    // Criteria "name A, name D" (a bare name ascending; "#n" names column n); an item may also be an
    // expression over the fields ("lookupdisplay(dept) A"), its commas inside parentheses or quotes. -1 for
    // an unknown name, a bad direction or an expression that does not compile, and the previous criteria
    // stay.
    int SetSort(std::string_view criteria);
    // Sorts the primary buffer by the criteria set (the object's own when none was set): stable, typed,
    // nulls first ascending, text case-folded first and then by bytes, reals with -0 equal to 0 and every
    // NaN after every number (+infinity too); descending reverses it, equal rows keeping their order.
    int Sort();
    // Recomputes the group breaks from the rows as they are now: 1.
    int GroupCalc();

    // ---- Groups (groups.cpp) ----
    // A new group of a level begins at a row whose values of that level's `by` fields differ from the row
    // before, and a group of every inner level begins with it. The breaks follow the rows and their values
    // (filtered, inserted, deleted, loaded, set), except that Sort keeps them at the row numbers where they
    // were until GroupCalc, or the next change of the rows or their values, works them out again.

    // The object's group levels (0 when it has none).
    int GroupCount() const { return static_cast<int>(def_.groups.size()); }
    // The outermost level whose group begins at `row` of the primary buffer (1 at the first row, where a
    // group of every level begins); 0 where none begins, for a row that does not exist, and without groups.
    int GroupStartLevel(int64_t row) const;
    // The outermost level whose group ends at `row`: the level beginning at the next row, 1 at the last.
    int GroupEndLevel(int64_t row) const;

    // ---- What a control needs to paint and hit-test (DataWindow units) ----

    struct Rect {
        int64_t x = 0, y = 0, width = 0, height = 0;
    };
    // The height of a band: "header", "detail", "summary", "footer", "header.1", "trailer.1" (0 for a
    // band the object does not have).
    int64_t BandHeight(std::string_view band) const;
    // The height of a detail row (every row has the detail band's height).
    int64_t RowHeight(int64_t row) const;
    // The names of the objects in `band` ("" for all), in definition order, which is painting order.
    std::vector<std::string> ObjectsInBand(std::string_view band) const;
    // An object's rectangle within its band; a line's from its end points. nullopt for no such object.
    std::optional<Rect> ObjectRect(std::string_view object) const;
    // An attribute of an object as it applies at `row`: the expression's value when it has one (its
    // default when the expression fails or there is no such row), else the plain value; "!" for an
    // unknown object or attribute.
    std::string AttributeAt(std::string_view object, std::string_view attribute, int64_t row) const;
    // The text a column or computed field shows at `row`: a code table's or drop-down child's display
    // value, else the value in its display format; "" for a null or for no such row or field.
    std::string DisplayText(int64_t row, const ColumnRef& field) const;

    // ---- Band layout (band_layout.cpp) ----
    // One band as a control's content shows it, in DataWindow units from the content's top.
    struct BandStrip {
        std::string band;  // "header", "header.N", "detail", "trailer.N", "summary" or "footer"
        // The row the band shows: a detail band's own row, a group header's first row of the group, a
        // trailer's and the summary's last (0 without rows); 0 for the header and footer.
        int64_t row = 0;
        int64_t top = 0;
        int64_t height = 0;
    };
    // The bands a content area `area_height` high shows: the header at the top; from the first visible
    // row on, each row's group headers where its groups begin (outermost first), its detail band and its
    // trailers where its groups end (innermost first); after the last row the summary; each as far as it
    // begins above the footer, which lies at the bottom. Bands 0 high are left out. Top to bottom, the
    // footer last.
    std::vector<BandStrip> LayBands(int64_t area_height) const;
    // Whether every band from row 1 on, the summary and the footer show in full in `area_height`.
    bool FitsInHeight(int64_t area_height) const;
    // The first visible row from which the last row, its trailers and the summary show in full above the
    // footer (the last row itself when they cannot; 0 without rows).
    int64_t LastPageFirstRow(int64_t area_height) const;
    // The width of the bands: the right edge of the rightmost object that is not in the foreground.
    int64_t ContentWidth() const;
    // What lies at point (x, y) of a content area `area_height` high (the horizontal scroll already added
    // to x), by the bands LayBands places: the topmost visible object containing the point ("" for none),
    // foreground objects over every band.
    struct Hit {
        std::string band;  // a BandStrip's band or "foreground"; "" where no band lies (below the rows)
        int64_t row = 0;   // the row of the band under the point (a BandStrip's row)
        std::string object;
    };
    Hit HitTest(int64_t x, int64_t y, int64_t area_height) const;
    // The display value of `column` at `row` through its code table or drop-down child; the item's text
    // when it has neither; null for a null item or no such row or column (lookupdisplay()).
    NString LookupDisplay(int64_t row, const ColumnRef& column) const;

    // ---- The roads of the engine's work ----

    // Fast, the default, or Literal: each operation as its recipe says, row by row (Filter tests the rows
    // one at a time in their order), for the tests that compare the two. Both give the same rows.
    enum class Roads { Fast, Literal };
    void SetRoads(Roads roads) { roads_ = roads; }
    Roads roads() const { return roads_; }

    // ---- Internal, for the other files of platform/dw ----

    struct FieldInfo;
    RowStore& rows() { return *store_; }
    const RowStore& rows() const { return *store_; }
    // The table column for `column` (0-based), or -1.
    int ColumnIndex(const ColumnRef& column) const;
    // The slot of `row` in `buffer`, or nullopt.
    std::optional<uint32_t> SlotOf(int64_t row, Buffer buffer) const;
    // True when `name` (any case) is a computed field of the object.
    bool IsComputedField(std::string_view name) const;
    // Expression fields: the table's columns (0..n-1), then the computed fields in definition order.
    int FieldIndex(std::string_view name) const;
    std::string FieldName(int field) const;
    ValueType FieldType(int field) const;
    Value FieldValue(int field, const expr::RowSource& rows, int64_t row, uint32_t slot) const;
    // The display value of `value` through column `column`'s code table or drop-down child.
    NString DisplayValueOf(int column, const Value& value) const;
    // The computed field's value in every row of the primary buffer.
    std::vector<Value> ComputedValues(std::string_view name) const;
    // An expression over the object's fields, compiled; nullptr when it does not compile.
    std::shared_ptr<const expr::CompiledExpression> CompileExpression(std::string_view text) const;
    // Whether the expression's value at a row depends on other rows or on the row's place, itself or
    // through the computed fields it reads: only then does the order of the rows it is tested over matter.
    bool ReadsOtherRows(const expr::CompiledExpression& expression) const;
    // The rows of `rows` (slots) for which an expression that does not read other rows is true, tested in
    // the order of the slots: a bit for each slot of the store.
    std::vector<uint64_t> PassedBySlot(const expr::CompiledExpression& expression,
                                       const std::vector<uint32_t>& rows) const;
    // The expression's value in every row of the primary buffer.
    std::vector<Value> ExpressionValues(const expr::CompiledExpression& expression) const;
    // What Describe answers for a computed field's Coltype.
    std::string ComputedColtype(std::string_view name) const;

  protected:
    // Called when the rows change under the view (current row kept in range), here and in every DataWindow
    // that shares the rows.
    void RowsChanged();
    void RowsChangedShared();

  private:
    int SetBooleanProperty(std::string_view path, bool value);

    friend class Describer;
    friend class Modifier;
    friend class Sharing;

    struct ExprCache;
    ExprCache& Exprs() const;
    const expr::CompiledExpression* ComputedExpression(size_t k) const;
    std::shared_ptr<const expr::CompiledExpression> CompileText(std::string_view text,
                                                                std::string* error) const;
    static std::string_view Trimmed(std::string_view s);

    void Load(std::shared_ptr<const Definition> definition);
    void LoadStoredRows();
    std::string DescribeOne(std::string_view path) const;
    std::optional<std::string> DescribeDataWindow(std::string_view path) const;
    std::optional<std::string> DescribeObject(std::string_view name, std::string_view attr) const;
    std::string ModifyOne(std::string_view command);
    int SetAttribute(std::string_view path, std::string value, std::string* error);
    void DefinitionChanged();
    bool MarkModified(uint32_t slot);
    // An item's value changed: the group breaks of every DataWindow showing these rows are worked out again.
    void ItemsChanged();
    // Gives `count` new slots from `first` the columns' initial values.
    void SetInitialValues(uint32_t first, size_t count);
    std::optional<Value> ComputedItem(int64_t row, const ColumnRef& column, Buffer buffer) const;
    std::string EvaluateAttribute(const ObjectDef& object, const AttrValue& value, int64_t row) const;
    std::string FormatForDisplay(const ColumnRef& field, const Value& value) const;

    std::string dataobject_;
    Definition def_;
    std::shared_ptr<RowStore> store_;
    // Sharing: the primary this one shows, or the secondaries that show this one.
    DataWindow* share_primary_ = nullptr;
    std::vector<DataWindow*> share_secondaries_;

    std::vector<Value> initial_values_;  // by column, converted once (null for none)
    std::string sort_;
    std::string filter_;

    int64_t modify_count_ = 0;
    int64_t current_row_ = 0;
    int64_t first_visible_row_ = 0;
    int current_column_ = 0;
    std::string edit_text_;
    bool edit_text_set_ = false;
    ItemEditor* editor_ = nullptr;

    bool redraw_ = true;
    int row_focus_indicator_ = 0;
    Roads roads_ = Roads::Fast;
    RedrawCounts redraw_counts_;

    std::vector<std::pair<std::string, std::unique_ptr<DataWindow>>> children_;  // by column name
    mutable std::unique_ptr<ExprCache> exprs_;

    // The group breaks (groups.cpp): per row of the primary buffer (index 0 unused), the outermost level
    // whose group begins there; worked out when first asked for after `stale` was set.
    struct GroupBreaks {
        std::vector<int32_t> start;
        bool stale = true;
    };
    mutable GroupBreaks groups_;
    // The breaks as they are now, worked out when stale.
    const std::vector<int32_t>& Breaks() const;
};

// A DataWindow without a control.
class DataStore : public DataWindow {
  public:
    DataStore() = default;
    explicit DataStore(std::string_view dataobject) : DataWindow(dataobject) {}
};

}  // namespace rt::dw
