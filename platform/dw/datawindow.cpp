// The DataWindow engine's object loading, rows, items, row status, RowsCopy and RowsDiscard, sharing,
// drop-down children and the edit text.
#include "platform/dw/datawindow.h"

#include <algorithm>

#include "platform/core/column.h"
#include "platform/dw/expr_cache.h"
#include "platform/dw/registry.h"

namespace rt::dw {

// Each DataWindow starts with a store of its own. The pointer is shared because ShareData lets
// several DataWindows hold one store: replacing store_ affects this one alone, while changing the
// rows in it affects all that hold it.
DataWindow::DataWindow() : store_(std::make_shared<RowStore>()) {}

DataWindow::DataWindow(std::string_view dataobject) : DataWindow() {
    SetDataObject(dataobject);
}

DataWindow::~DataWindow() {
    // Sharing links DataWindows by plain pointers in both directions. Undoing it here keeps a
    // primary from pointing to a destroyed secondary, and the other way round.
    ShareDataOff();
}

// ---- The object -----------------------------------------------------------------------------------------

int DataWindow::SetDataObject(std::string_view name) {
    return SetDataObject(name, CurrentRegistry());
}

int DataWindow::SetDataObject(std::string_view name, const ObjectRegistry& registry) {
    auto def = registry.Find(name);
    // An unknown name changes nothing: the definition, the rows and any sharing stay as they were.
    if (!def) return -1;
    Load(std::move(def));
    dataobject_ = std::string(name);
    return 1;
}

void DataWindow::SetDefinition(std::shared_ptr<const Definition> definition) {
    if (!definition) return;
    // The name is copied first, because the next line gives the pointer away.
    dataobject_ = definition->name;
    Load(std::move(definition));
}

// Everything that depends on the old definition is dropped or rebuilt: sharing, rows, initial
// values, sort, filter, position, edit text and children. Pointers from GetChild are invalid
// afterwards.
void DataWindow::Load(std::shared_ptr<const Definition> definition) {
    // This runs while def_ is still the old definition. If others share these rows, they are given
    // empty stores of their own and do not follow this DataWindow to its new columns.
    ShareDataOff();
    // The definition is copied, so Modify changes this DataWindow only and not the object that was
    // passed in.
    def_ = *definition;
    store_ = std::make_shared<RowStore>();
    groups_.stale = true;
    initial_values_.clear();
    for (const ColumnDef& c : def_.columns) {
        store_->columns.emplace_back(c.type);
        // A column's initial value once converted, null when it has none or it does not convert.
        std::optional<Value> initial;
        // The word "null" in any case stands for a null value. Other texts are converted once
        // here, so that inserting rows only has to fill in finished values.
        if (c.initial && !EqualsNoCase(*c.initial, "null"))
            initial = ConvertValue(Value::String(*c.initial), c.type);
        // Exactly one entry is added for each column, null where there is nothing usable.
        // SetInitialValues relies on the positions matching those of the store's columns.
        initial_values_.push_back(initial ? *initial : Value::Null(c.type));
    }
    sort_.clear();
    filter_.clear();
    if (const AttrValue* s = def_.table.Find("sort")) sort_ = s->raw;
    if (const AttrValue* f = def_.table.Find("filter")) filter_ = f->raw;
    current_row_ = 0;
    first_visible_row_ = 0;
    current_column_ = 0;
    edit_text_.clear();
    edit_text_set_ = false;
    children_.clear();
    DefinitionChanged();
    // The rows come last because they need the store's columns, and because RowsChanged then moves
    // the position from 0 to row 1 if there are any.
    LoadStoredRows();
}

void DataWindow::LoadStoredRows() {
    RowStore& s = *store_;
    for (const auto& row : def_.rows) {
        uint32_t slot = s.NewSlot();
        // A stored row may be shorter than the list of columns, in which case the rest is not set
        // here; values beyond the last column are ignored.
        for (size_t c = 0; c < row.size() && c < s.columns.size(); ++c)
            s.columns[c].Set(slot, row[c]);
        // Rows that come with the definition count as unchanged, so ModifiedCount does not include
        // them.
        s.status[slot] = RowStatus::NotModified;
        s.InsertPrimary(s.primary.size(), &slot, 1);
    }
    RowsChanged();
}

std::string_view DataWindow::Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// The result is an index from 0, or -1. A column can be given by number, by name or as "#" and a
// number, both numbers counting from 1: with five columns "#3" gives 2, while "#0" and "#6" give
// -1.
int DataWindow::ColumnIndex(const ColumnRef& column) const {
    if (column.by_number()) {
        int n = column.number();
        return n >= 1 && n <= static_cast<int>(def_.columns.size()) ? n - 1 : -1;
    }
    std::string_view name = column.name();
    if (name.size() > 1 && name[0] == '#') {
        int n = 0;
        for (char c : name.substr(1)) {
            // The limit is tested before the next digit is added, so n stays far below the range
            // of an int however long the text is.
            if (c < '0' || c > '9' || n > 100000) return -1;
            n = n * 10 + (c - '0');
        }
        return n >= 1 && n <= static_cast<int>(def_.columns.size()) ? n - 1 : -1;
    }
    return def_.FindColumn(name);
}

// A row number is only a position in a buffer. The entry there is the slot, under which the
// columns and the status keep the row's data: if primary holds 4 and 7, row 2 is slot 7. Inserting
// or removing rows changes positions, so row numbers should not be kept across such calls.
std::optional<uint32_t> DataWindow::SlotOf(int64_t row, Buffer buffer) const {
    const auto& b = store_->Of(buffer);
    if (row < 1 || row > static_cast<int64_t>(b.size())) return std::nullopt;
    return b[static_cast<size_t>(row - 1)];
}

// ---- Rows -----------------------------------------------------------------------------------------------

int64_t DataWindow::RowCount() const {
    return static_cast<int64_t>(store_->primary.size());
}
int64_t DataWindow::FilteredCount() const {
    return static_cast<int64_t>(store_->filtered.size());
}
int64_t DataWindow::DeletedCount() const {
    return static_cast<int64_t>(store_->deleted.size());
}

int64_t DataWindow::ModifiedCount() const {
    int64_t n = 0;
    // Rows hidden by the filter count as well as the visible ones. Deleted rows do not;
    // DeletedCount gives those.
    for (const auto* b : {&store_->primary, &store_->filtered}) {
        for (uint32_t s : *b) {
            RowStatus st = store_->status[s];
            n += st == RowStatus::DataModified || st == RowStatus::NewModified;
        }
    }
    return n;
}

// This must follow every change to the number or order of rows. It marks the groups for
// recalculation, brings the current and first visible row back into 1 to n, or 0 if there are no
// rows, and then does the same for the DataWindows that share the store. With 10 rows cut to 6, a
// current row of 9 becomes 6.
void DataWindow::RowsChanged() {
    groups_.stale = true;
    int64_t n = RowCount();
    if (current_row_ > n) current_row_ = n;
    if (current_row_ < 1 && n > 0) current_row_ = 1;
    if (n == 0) current_row_ = 0;
    if (first_visible_row_ > n) first_visible_row_ = n;
    if (first_visible_row_ < 1 && n > 0) first_visible_row_ = 1;
    if (n == 0) first_visible_row_ = 0;
    // A secondary knows only its primary, so the news goes through the primary to the others. They
    // get RowsChangedShared, which does not pass it on; calling RowsChanged there would go round
    // in circles.
    DataWindow& primary = share_primary_ ? *share_primary_ : *this;
    if (&primary != this) primary.RowsChangedShared();
    for (DataWindow* s : primary.share_secondaries_) {
        if (s != this) s->RowsChangedShared();
    }
}

// Changed values can move group breaks but not the number of rows, so only the groups are marked
// and the positions stay. The primary's list includes this DataWindow if it is a secondary, so it
// is covered too.
void DataWindow::ItemsChanged() {
    DataWindow& primary = share_primary_ ? *share_primary_ : *this;
    primary.groups_.stale = true;
    for (DataWindow* s : primary.share_secondaries_)
        s->groups_.stale = true;
}

void DataWindow::RowsChangedShared() {
    groups_.stale = true;
    int64_t n = RowCount();
    // Without rows both limits are 0. A fixed lower limit of 1 would then exceed the upper one,
    // which std::clamp does not allow.
    current_row_ = std::clamp<int64_t>(current_row_, n > 0 ? 1 : 0, n);
    first_visible_row_ = std::clamp<int64_t>(first_visible_row_, n > 0 ? 1 : 0, n);
}

int64_t DataWindow::GetRow() const {
    return current_row_;
}

// A row out of range is refused here, whereas ScrollToRow moves it to the nearest one: with 10
// rows, SetRow(50) returns -1 and ScrollToRow(50) goes to row 10. The first visible row is not
// touched.
int DataWindow::SetRow(int64_t row) {
    if (row < 1 || row > RowCount()) return -1;
    current_row_ = row;
    return 1;
}

int DataWindow::ScrollToRow(int64_t row) {
    int64_t n = RowCount();
    if (n == 0) return -1;
    row = std::clamp<int64_t>(row, 1, n);
    current_row_ = row;
    first_visible_row_ = row;
    return 1;
}

int DataWindow::SetFirstVisibleRow(int64_t row) {
    int64_t n = RowCount();
    if (n == 0) return -1;
    first_visible_row_ = std::clamp<int64_t>(row, 1, n);
    return 1;
}

int64_t DataWindow::FirstVisibleRow() const {
    return first_visible_row_;
}

int DataWindow::GetColumn() const {
    return current_column_;
}

std::string DataWindow::GetColumnName() const {
    // The current column counts from 1, and 0 means that none is set, which gives an empty name.
    if (current_column_ < 1 || current_column_ > static_cast<int>(def_.columns.size())) return "";
    return def_.columns[static_cast<size_t>(current_column_ - 1)].name;
}

int DataWindow::SetColumn(const ColumnRef& column) {
    int c = ColumnIndex(column);
    if (c < 0) return -1;
    current_column_ = c + 1;
    return 1;
}

// Row 0 appends, any other number inserts before that row, and the result is the number of the new
// row. With 5 rows, InsertRow(0) returns 6 and InsertRow(2) returns 2; InsertRow(6) is refused.
int64_t DataWindow::InsertRow(int64_t row) {
    RowStore& s = *store_;
    int64_t n = RowCount();
    if (row < 0 || row > n) return -1;
    size_t index = row == 0 ? s.primary.size() : static_cast<size_t>(row - 1);
    uint32_t slot = s.NewSlot();
    // The slot is filled before it becomes visible in the primary buffer, so RowsChanged never
    // meets a row without its initial values.
    SetInitialValues(slot, 1);
    s.InsertPrimary(index, &slot, 1);
    RowsChanged();
    return static_cast<int64_t>(index) + 1;
}

int64_t DataWindow::AppendRows(int64_t count) {
    // Slots are numbered with 32 bits, so a count that would run past that range is refused before
    // anything is created.
    if (count < 1 || count > static_cast<int64_t>(UINT32_MAX) - static_cast<int64_t>(store_->SlotCount()))
        return -1;
    RowStore& s = *store_;
    const int64_t first = RowCount() + 1;
    // The new slots lie next to each other from the one returned, so the initial values can be
    // filled in one range for each column and the list below only has to count up.
    const uint32_t slot = s.NewSlots(static_cast<size_t>(count));
    SetInitialValues(slot, static_cast<size_t>(count));
    std::vector<uint32_t> slots(static_cast<size_t>(count));
    for (size_t i = 0; i < slots.size(); ++i)
        slots[i] = slot + static_cast<uint32_t>(i);
    s.InsertPrimary(s.primary.size(), slots.data(), slots.size());
    RowsChanged();
    return first;
}

void DataWindow::SetInitialValues(uint32_t first, size_t count) {
    RowStore& s = *store_;
    for (size_t c = 0; c < initial_values_.size() && c < s.columns.size(); ++c)
        s.columns[c].Fill(first, count, initial_values_[c]);
}

// Row 0 means the current row. If there is none, the lookup fails and nothing is deleted.
int DataWindow::DeleteRow(int64_t row) {
    if (row == 0) row = current_row_;
    // The slot has to be read before Erase, since afterwards the same row number refers to the
    // next row.
    auto slot = SlotOf(row, Buffer::Primary);
    if (!slot) return -1;
    RowStore& s = *store_;
    s.Erase(Buffer::Primary, static_cast<size_t>(row - 1), static_cast<size_t>(row));
    // A new row that was never saved leaves no trace in the delete buffer.
    if (s.status[*slot] != RowStatus::New && s.status[*slot] != RowStatus::NewModified)
        s.deleted.push_back(*slot);
    RowsChanged();
    return 1;
}

int DataWindow::Reset() {
    // This works on the store itself, so the rows also go for every DataWindow that shares it.
    // RowsChanged then adjusts the position in each of them.
    store_->Clear();
    RowsChanged();
    return 1;
}

// ---- Items ----------------------------------------------------------------------------------------------

bool DataWindow::MarkModified(uint32_t slot) {
    // A change raises a row's status by one step: NotModified becomes DataModified and New becomes
    // NewModified. The two modified states stay, so a new row is still known as new after many
    // edits, which DeleteRow depends on.
    RowStatus& st = store_->status[slot];
    if (st == RowStatus::NotModified) st = RowStatus::DataModified;
    if (st == RowStatus::New) st = RowStatus::NewModified;
    return true;
}

int DataWindow::SetItem(int64_t row, const ColumnRef& column, const Value& value) {
    auto slot = SlotOf(row, Buffer::Primary);
    int c = ColumnIndex(column);
    if (!slot || c < 0) return -1;
    ItemsChanged();
    // If the column refuses the value, the row keeps its status, because it is marked only after
    // the value is stored.
    if (!store_->columns[static_cast<size_t>(c)].Set(*slot, value)) return -1;
    MarkModified(*slot);
    return 1;
}

int DataWindow::SetItems(int64_t first, const ColumnRef& column, const std::vector<Value>& values) {
    const int c = ColumnIndex(column);
    const auto n = static_cast<int64_t>(values.size());
    // The whole range has to exist. With 10 rows and 3 values, first may be at most 8: for 8 the
    // test compares 7 with 7 and passes, for 9 it compares 8 with 7 and fails. An empty list
    // changes nothing and returns 1.
    if (c < 0 || first < 1 || first - 1 > RowCount() - n) return -1;
    Column& col = store_->columns[static_cast<size_t>(c)];
    // Each value of another type converted once, all of them before anything is stored.
    auto as_is = [&col](const Value& v) { return v.is_null() || v.type() == col.type(); };
    std::vector<Value> converted;
    for (const Value& v : values) {
        if (as_is(v)) continue;
        std::optional<Value> to = ConvertValue(v, col.type());
        // A value that does not convert stops the call before the first store, so the column is
        // never left half changed.
        if (!to) return -1;
        converted.push_back(std::move(*to));
    }
    ItemsChanged();
    size_t next = 0;
    for (int64_t i = 0; i < n; ++i) {
        const uint32_t slot = store_->primary[static_cast<size_t>(first - 1 + i)];
        const Value& v = values[static_cast<size_t>(i)];
        // Converted values were collected in order and only for those that needed it. Both loops
        // must use the same as_is test, or next would pick the wrong value.
        col.Set(slot, as_is(v) ? v : converted[next++]);
        MarkModified(slot);
    }
    return 1;
}

int DataWindow::SetItem(int64_t row, const ColumnRef& column, std::string_view text) {
    return SetItem(row, column, Value::String(std::string(text)));
}
int DataWindow::SetItem(int64_t row, const ColumnRef& column, double number) {
    return SetItem(row, column, Value::Double(number));
}
int DataWindow::SetItem(int64_t row, const ColumnRef& column, const Decimal& number) {
    return SetItem(row, column, Value::Dec(number));
}

std::optional<Value> DataWindow::GetItem(int64_t row, const ColumnRef& column, Buffer buffer) const {
    auto slot = SlotOf(row, buffer);
    if (!slot) return std::nullopt;
    int c = ColumnIndex(column);
    // A name or number that is no column of the table is passed on as a computed field, so callers
    // can read both the same way.
    if (c >= 0) return store_->columns[static_cast<size_t>(c)].Get(*slot);
    return ComputedItem(row, column, buffer);
}

// The As functions do not convert between kinds: a missing item, a null and a value of another
// type all give null. A number read as a string is null, not its digits, and a date and time read
// as a date is null as well.
NString DataWindow::AsString(const std::optional<Value>& v) {
    if (!v || v->is_null() || v->type() != ValueType::String) return NString::Null();
    return NString(v->str());
}

NDouble DataWindow::AsNumber(const std::optional<Value>& v) {
    if (!v || v->is_null() || !v->is_numeric()) return NDouble::Null();
    return NDouble(v->AsDouble());
}

NDec DataWindow::AsDecimal(const std::optional<Value>& v) {
    if (!v || v->is_null() || !v->is_numeric()) return NDec::Null();
    // A numeric value may still have no decimal form, and then the result is null.
    auto d = v->AsDecimal();
    return d ? NDec(*d) : NDec::Null();
}

NDate DataWindow::AsDate(const std::optional<Value>& v) {
    if (!v || v->is_null() || v->type() != ValueType::Date) return NDate::Null();
    return NDate(v->date());
}

NDateTime DataWindow::AsDateTime(const std::optional<Value>& v) {
    if (!v || v->is_null() || v->type() != ValueType::DateTime) return NDateTime::Null();
    return NDateTime(v->datetime());
}

NTime DataWindow::AsTime(const std::optional<Value>& v) {
    if (!v || v->is_null() || v->type() != ValueType::Time) return NTime::Null();
    return NTime(v->time());
}

NString DataWindow::GetItemString(int64_t row, const ColumnRef& column, Buffer buffer) const {
    // A text column's item is copied once, straight from the column.
    const auto slot = SlotOf(row, buffer);
    // The column is looked up only if the row exists. In every other case, including computed
    // fields and columns of other types, the general path below decides.
    const int c = slot ? ColumnIndex(column) : -1;
    if (c >= 0 && store_->columns[static_cast<size_t>(c)].type() == ValueType::String) {
        const Column& col = store_->columns[static_cast<size_t>(c)];
        return col.IsNull(*slot) ? NString::Null() : NString(std::string(col.GetString(*slot)));
    }
    return AsString(GetItem(row, column, buffer));
}
NDouble DataWindow::GetItemNumber(int64_t row, const ColumnRef& column, Buffer buffer) const {
    return AsNumber(GetItem(row, column, buffer));
}
NDec DataWindow::GetItemDecimal(int64_t row, const ColumnRef& column, Buffer buffer) const {
    return AsDecimal(GetItem(row, column, buffer));
}
NDate DataWindow::GetItemDate(int64_t row, const ColumnRef& column, Buffer buffer) const {
    return AsDate(GetItem(row, column, buffer));
}
NDateTime DataWindow::GetItemDateTime(int64_t row, const ColumnRef& column, Buffer buffer) const {
    return AsDateTime(GetItem(row, column, buffer));
}
NTime DataWindow::GetItemTime(int64_t row, const ColumnRef& column, Buffer buffer) const {
    return AsTime(GetItem(row, column, buffer));
}

std::optional<RowStatus> DataWindow::GetItemStatus(int64_t row, Buffer buffer) const {
    auto slot = SlotOf(row, buffer);
    if (!slot) return std::nullopt;
    return store_->status[*slot];
}

bool DataWindow::IsRowNew(int64_t row) const {
    auto st = GetItemStatus(row);
    return st && (*st == RowStatus::New || *st == RowStatus::NewModified);
}

bool DataWindow::IsRowModified(int64_t row) const {
    auto st = GetItemStatus(row);
    return st && (*st == RowStatus::DataModified || *st == RowStatus::NewModified);
}

int DataWindow::ResetUpdate() {
    // The loop runs over all slots and not over a buffer, so filtered rows are reset too. The
    // store may be shared, and then this holds for all its DataWindows.
    for (RowStatus& st : store_->status)
        st = RowStatus::NotModified;
    store_->deleted.clear();
    return 1;
}

// ---- Copying and discarding rows -------------------------------------------------------------------------

int DataWindow::RowsCopy(int64_t first, int64_t last, Buffer from, DataWindow& target, int64_t before,
                         Buffer to) {
    const auto& src = store_->Of(from);
    if (first < 1 || last < first || first > static_cast<int64_t>(src.size())) return -1;
    last = std::min<int64_t>(last, static_cast<int64_t>(src.size()));
    // Only the number of columns is compared; the copy goes column by column by position, whatever
    // their names are.
    if (target.def_.columns.size() != def_.columns.size()) return -1;
    // Read the slots first: the target may share this store.
    std::vector<uint32_t> slots(src.begin() + (first - 1), src.begin() + last);
    RowStore& t = *target.store_;
    const RowStore& s = *store_;
    auto& dest = t.Of(to);
    // The position counts from 1 and is limited to the end of the buffer: with 4 rows there,
    // before 2 gives index 1, and before 10 gives index 4, which appends. Values below 1 insert at
    // the front. The filter buffer does not use it, since rows are appended there.
    size_t index = before < 1 ? 0 : std::min<size_t>(static_cast<size_t>(before - 1), dest.size());
    // The rows are copied into new slots, so later changes to a copy do not touch its source, even
    // within one store.
    const uint32_t first_new = t.NewSlots(slots.size());
    std::vector<uint32_t> fresh(slots.size());
    for (size_t c = 0; c < t.columns.size(); ++c)
        t.columns[c].CopySlots(first_new, s.columns[c], slots.data(), slots.size());
    for (size_t i = 0; i < slots.size(); ++i) {
        fresh[i] = first_new + static_cast<uint32_t>(i);
        // Copies count as new and changed rows in the target, whatever status their sources had.
        t.status[fresh[i]] = RowStatus::NewModified;
    }
    if (to == Buffer::Primary) {
        t.InsertPrimary(index, fresh.data(), fresh.size());
    } else if (to == Buffer::Filter) {
        t.AppendFiltered(fresh.data(), fresh.size());
    } else {
        dest.insert(dest.begin() + static_cast<std::ptrdiff_t>(index), fresh.begin(), fresh.end());
    }
    // The target's rows changed, not necessarily those of this DataWindow; if both share a store,
    // the call reaches this one through the sharing list.
    target.RowsChanged();
    return 1;
}

// Unlike DeleteRow, this adds nothing to the delete buffer, so DeletedCount does not grow by
// discarded rows. A last row beyond the end is cut to the end, but a first row beyond it is
// refused.
int DataWindow::RowsDiscard(int64_t first, int64_t last, Buffer buffer) {
    const auto& b = store_->Of(buffer);
    if (first < 1 || last < first || first > static_cast<int64_t>(b.size())) return -1;
    last = std::min<int64_t>(last, static_cast<int64_t>(b.size()));
    store_->Erase(buffer, static_cast<size_t>(first - 1), static_cast<size_t>(last));
    store_->CompactIfSparse();
    RowsChanged();
    return 1;
}

// ---- Sharing --------------------------------------------------------------------------------------------

int DataWindow::ShareData(DataWindow& secondary) {
    if (&secondary == this) return -1;
    if (secondary.def_.columns.size() != def_.columns.size()) return -1;
    for (size_t c = 0; c < def_.columns.size(); ++c) {
        // Types have to match column by column, because the secondary will read the primary's
        // columns through its own definition.
        if (secondary.def_.columns[c].type != def_.columns[c].type) return -1;
    }
    // A DataWindow that shows another's rows cannot lend them on; share the original instead.
    DataWindow* primary = share_primary_ ? share_primary_ : this;
    if (&secondary == primary) return -1;
    // The secondary leaves any earlier sharing first, and its own secondaries lose their rows.
    // Sharing it again with the same primary therefore does not list it twice.
    secondary.ShareDataOff();
    if (!secondary.share_secondaries_.empty()) return -1;
    secondary.share_primary_ = primary;
    secondary.store_ = primary->store_;
    primary->share_secondaries_.push_back(&secondary);
    // The secondary now looks at other rows, so its position and groups are adjusted; the rows
    // themselves did not change for anyone else.
    secondary.RowsChangedShared();
    return 1;
}

int DataWindow::ShareDataOff() {
    if (share_primary_) {
        auto& list = share_primary_->share_secondaries_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        share_primary_ = nullptr;
        // A secondary does not keep a copy of the rows. It gets an empty store with the columns of
        // its own definition, while the primary and the other secondaries go on as before.
        store_ = std::make_shared<RowStore>();
        for (const ColumnDef& c : def_.columns)
            store_->columns.emplace_back(c.type);
        RowsChangedShared();
        return 1;
    }
    // A primary keeps its rows and releases all its secondaries. The list is moved away first, so
    // it is already empty while they are being changed.
    auto secondaries = std::move(share_secondaries_);
    share_secondaries_.clear();
    for (DataWindow* s : secondaries) {
        s->share_primary_ = nullptr;
        s->store_ = std::make_shared<RowStore>();
        for (const ColumnDef& c : s->def_.columns)
            s->store_->columns.emplace_back(c.type);
        s->RowsChangedShared();
    }
    // The result is -1 if there was no sharing to end, in either direction. Load and the
    // destructor ignore it.
    return secondaries.empty() ? -1 : 1;
}

// ---- Drop-down children ---------------------------------------------------------------------------------

DataWindow* DataWindow::GetChild(std::string_view column) {
    int c = def_.FindColumn(column);
    if (c < 0) return nullptr;
    // The edit style belongs to the visual object and not to the table's column, so a column
    // without an object has no child.
    int o = def_.FindObject(def_.columns[static_cast<size_t>(c)].name);
    if (o < 0) return nullptr;
    const ObjectDef& obj = def_.objects[static_cast<size_t>(o)];
    if (EditStyleOf(obj) != "dddw") return nullptr;
    std::string key = ToLower(def_.columns[static_cast<size_t>(c)].name);
    for (auto& [name, child] : children_) {
        // The child is made on the first request and kept under the lower-cased column name, so
        // later calls return the same one with the rows the caller put into it.
        if (name == key) return child.get();
    }
    const AttrValue* dddw = obj.attrs.Find("dddw.name");
    auto child = std::make_unique<DataWindow>();
    // The result is not checked: if the name is unknown, the child exists without columns, and the
    // caller can give it a definition.
    if (dddw) child->SetDataObject(dddw->raw);
    // The child stays owned by this DataWindow. It is held by a pointer of its own, so its address
    // does not change when more children are added.
    DataWindow* out = child.get();
    children_.emplace_back(key, std::move(child));
    return out;
}

// ---- Edit text ------------------------------------------------------------------------------------------

int DataWindow::SetText(std::string text) {
    // With an editor attached, the text lives there and the two fields below are not used. GetText
    // and AcceptText make the same choice, so the three have to stay in step.
    if (editor_) return editor_->SetEditText(std::move(text));
    edit_text_ = std::move(text);
    edit_text_set_ = true;
    return 1;
}

std::string DataWindow::GetText() const {
    if (editor_) return editor_->EditText();
    if (edit_text_set_) return edit_text_;
    // With no text pending, the current item is shown as text. A null item or a missing current
    // row gives an empty string.
    auto v = GetItem(current_row_, current_column_);
    return v && !v->is_null() ? ToText(*v) : "";
}

int DataWindow::AcceptText() {
    if (editor_) return editor_->AcceptEdit();
    if (!edit_text_set_) return 1;
    // Without a current row or column there is no item to store to, so the pending text is dropped
    // and the call still succeeds.
    if (current_row_ < 1 || current_column_ < 1) {
        edit_text_set_ = false;
        return 1;
    }
    // If the item does not take the text, it stays pending, so GetText still returns what was
    // entered and the caller can try again.
    if (SetItem(current_row_, current_column_, Value::String(edit_text_)) != 1) return -1;
    edit_text_set_ = false;
    return 1;
}

int DataWindow::SetRowFocusIndicator(int indicator) {
    if (indicator < 0 || indicator > 2) return -1;
    row_focus_indicator_ = indicator;
    return 1;
}

int DataWindow::SetRedraw(bool on) {
    // The calls are counted by direction, even when they do not change the state.
    redraw_ = on;
    (on ? redraw_counts_.on : redraw_counts_.off) += 1;
    return 1;
}

}  // namespace rt::dw
