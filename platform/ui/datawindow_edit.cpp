// The DataWindow control's edit: which item takes it, its text, caret and selection under the keyboard
// and the mouse, the clipboard, and accepting the text into the item through itemchanged and itemerror.
#include <algorithm>

#include "platform/core/column.h"
#include "platform/core/rounding.h"
#include "platform/core/strings.h"
#include "platform/core/utf8.h"
#include "platform/ui/context.h"
#include "platform/ui/datawindow_control.h"
#include "platform/ui/message_box.h"
#include "platform/ui/text.h"

namespace rt::ui {

namespace {

// The tab order a design gives a column that has none.
constexpr int64_t kNoTabOrder = 32766;

int64_t WholeNumber(std::string_view text) {
    return int64_t{*Long(NString(std::string(text)))};
}

// The n of a "char(n)" column type, 0 for any other type.
int64_t CharLimit(std::string_view coltype) {
    // Seven characters is the shortest usable form, "char(" with one digit and the closing
    // parenthesis; the test also keeps size() - 6 from wrapping round.
    if (coltype.size() < 7 || !EqualsIgnoringCase(coltype.substr(0, 5), "char(")) return 0;
    // For "char(20)" this takes 2 characters from position 5, which is "20".
    return WholeNumber(coltype.substr(5, coltype.size() - 6));
}

}  // namespace

// ---- Which item takes the edit -----------------------------------------------------------------------

bool DataWindowControl::Editable(int column, int64_t row) const {
    const dw::Definition& def = engine_->definition();
    if (column < 1 || column > static_cast<int>(def.columns.size()) || row < 1 || row > engine_->RowCount())
        return false;
    const std::string& name = def.columns[static_cast<size_t>(column - 1)].name;
    const int o = def.FindObject(name);
    if (o < 0) return false;
    const dw::ObjectDef& object = def.objects[static_cast<size_t>(o)];
    const std::string style = dw::EditStyleOf(object);
    if (object.kind != "column" || (style != "edit" && style != "editmask" && style != "dddw")) return false;
    // Tab order, protection and visibility are asked for the given row, so the same column can be
    // editable in one row and not in the next.
    const int64_t tab = WholeNumber(engine_->AttributeAt(name, "tabsequence", row));
    if (tab <= 0 || tab == kNoTabOrder) return false;
    if (WholeNumber(engine_->AttributeAt(name, "protect", row)) != 0) return false;
    // Only "0" hides the column; an empty answer counts as visible.
    return engine_->AttributeAt(name, "visible", row) != "0";
}

// Columns 1 to 4 with tab values 20, 10, 0 and 10 come out as 2, 4, 1: zero drops out, and equal
// values keep the definition's order because the sort is stable. The values are asked for row 0,
// so callers still have to test Editable for the actual row.
std::vector<int> DataWindowControl::TabColumns() const {
    const dw::Definition& def = engine_->definition();
    std::vector<std::pair<int64_t, int>> order;
    for (size_t c = 0; c < def.columns.size(); ++c) {
        const int64_t tab = WholeNumber(engine_->AttributeAt(def.columns[c].name, "tabsequence", 0));
        if (tab > 0 && tab != kNoTabOrder) order.emplace_back(tab, static_cast<int>(c) + 1);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> out;
    for (const auto& [tab, column] : order)
        out.push_back(column);
    return out;
}

int DataWindowControl::EditColumn() const {
    // A current column wins even when it cannot be edited; there is no fallback then, and Sync
    // reports that no edit is possible.
    if (const int current = engine_->GetColumn(); current > 0) return current;
    for (int column : TabColumns()) {
        if (Editable(column, engine_->GetRow())) return column;
    }
    return 0;
}

// Brings edit_ in line with the engine's current row and column; the other methods rely on it
// before they read edit_. It is const yet replaces edit_, so even a getter may reset the edit. On
// false, edit_ keeps its earlier contents and must not be taken as current.
bool DataWindowControl::Sync() const {
    const int64_t row = engine_->GetRow();
    const int column = EditColumn();
    if (!Editable(column, row)) return false;
    if (edit_.row != row || edit_.column != column) {
        // A new item starts from a clean state, so text not yet accepted, the picked row and the
        // scroll position are dropped. Pending text therefore has to be accepted before the
        // current row or column moves.
        edit_ = EditState{};
        edit_.row = row;
        edit_.column = column;
        edit_.line.SetText(ItemEditText(row, column));
    } else if (!edit_.changed) {
        std::string text = ItemEditText(row, column);
        // Follows a value that was set in the item from outside while the user has typed nothing.
        // Equal text is not set again, so repeated calls leave the line alone.
        if (text != edit_.line.text()) edit_.line.SetText(std::move(text));
    }
    const dw::ColumnDef& def = engine_->definition().columns[static_cast<size_t>(column - 1)];
    int64_t limit = CharLimit(def.coltype);
    const std::string style = IsDropDown(column) ? "dddw" : "edit";
    // The tighter limit wins: char(20) with an own limit of 10 allows 10, and an own limit of 30
    // still allows 20. With neither, 0 is passed on.
    if (const int64_t own = ColumnNumber(column, style + ".limit"); own > 0)
        limit = limit > 0 ? std::min(limit, own) : own;
    edit_.line.SetLimit(limit);
    return true;
}

// Sync stands last, so a control that lacks the focus or is disabled does not have its edit reset
// by this question.
bool DataWindowControl::EditActive() const {
    const Context* ctx = context();
    return ctx && ctx->focus() == this && IsEnabledInTree(*this) && Sync();
}

// ---- The edited column --------------------------------------------------------------------------------

std::string DataWindowControl::ColumnAttribute(int column, std::string_view attribute) const {
    const dw::Definition& def = engine_->definition();
    if (column < 1 || column > static_cast<int>(def.columns.size())) return "";
    const int o = def.FindObject(def.columns[static_cast<size_t>(column - 1)].name);
    if (o < 0) return "";
    const dw::AttrValue* value = def.objects[static_cast<size_t>(o)].attrs.Find(attribute);
    // Gives the attribute's default, not its value for a particular row as AttributeAt does. An
    // attribute that is not there reads as empty text.
    return value ? std::string(value->Default()) : std::string();
}

int64_t DataWindowControl::ColumnNumber(int column, std::string_view attribute) const {
    return WholeNumber(ColumnAttribute(column, attribute));
}

bool DataWindowControl::ColumnSaysYes(int column, std::string_view attribute) const {
    return EqualsIgnoringCase(ColumnAttribute(column, attribute), "yes");
}

bool DataWindowControl::IsDropDown(int column) const {
    const dw::Definition& def = engine_->definition();
    if (column < 1 || column > static_cast<int>(def.columns.size())) return false;
    const int o = def.FindObject(def.columns[static_cast<size_t>(column - 1)].name);
    return o >= 0 && dw::EditStyleOf(def.objects[static_cast<size_t>(o)]) == "dddw";
}

// A plain edit column takes typing without further conditions; a drop-down does so only with
// dddw.allowedit. Otherwise typed letters go to PickByLetter.
bool DataWindowControl::AllowsTyping(int column) const {
    return !IsDropDown(column) || ColumnSaysYes(column, "dddw.allowedit");
}

// Describes the column to the event scripts. An unknown column gives a blank object, not a
// failure.
DwObject DataWindowControl::ColumnObject(int column) const {
    const dw::Definition& def = engine_->definition();
    DwObject dwo;
    if (column < 1 || column > static_cast<int>(def.columns.size())) return dwo;
    const int o = def.FindObject(def.columns[static_cast<size_t>(column - 1)].name);
    if (o < 0) return dwo;
    dwo.name = def.objects[static_cast<size_t>(o)].name;
    dwo.type = "column";
    dwo.band = "detail";
    return dwo;
}

Font DataWindowControl::ColumnFont(int column) const {
    Font font;
    font.face = ColumnAttribute(column, "font.face");
    const int64_t height = ColumnNumber(column, "font.height");
    // A negative height is in points, a positive one in pixels.
    double points = height < 0 ? static_cast<double>(-height) : static_cast<double>(height) * 72.0 / 96.0;
    // A missing height would otherwise end as the smallest font, since the result is raised to at
    // least 1 point.
    if (height == 0) points = 8;
    // A height of 16 pixels is 16 * 72 / 96 = 12 points, and at 150 percent zoom 18.
    points = points * static_cast<double>(ZoomPercent()) / 100.0;
    font.points = std::max(1, RoundToInt32(points));
    const int64_t weight = ColumnNumber(column, "font.weight");
    font.weight = weight > 0 ? static_cast<int32_t>(std::min<int64_t>(weight, 1000)) : 400;
    return font;
}

// Drop-down and code table columns show the display text of the stored value. DataValueOf goes the
// other way, and the two have to stay in step for unchanged text to lead back to the same value.
std::string DataWindowControl::ItemEditText(int64_t row, int column) const {
    const bool lookup = IsDropDown(column) || ColumnSaysYes(column, "edit.codetable");
    if (lookup) {
        const NString shown = engine_->LookupDisplay(row, column);
        return shown.IsNull() ? std::string() : *shown;
    }
    const std::optional<Value> value = engine_->GetItem(row, column);
    return value && !value->is_null() ? ToText(*value) : std::string();
}

// Among rows or codes with equal display text the first one wins. Text that matches none is
// returned as it stands, so a value typed into a drop-down still reaches conversion and
// itemchanged.
std::string DataWindowControl::DataValueOf(const std::string& text) const {
    const int column = edit_.column;
    if (IsDropDown(column)) {
        if (dw::DataWindow* child = ListChild()) {
            const std::string display = ColumnAttribute(column, "dddw.displaycolumn");
            const std::string data = ColumnAttribute(column, "dddw.datacolumn");
            for (int64_t r = 1; r <= child->RowCount(); ++r) {
                const std::optional<Value> shown = child->GetItem(r, display);
                if (!shown || shown->is_null() || ToText(*shown) != text) continue;
                const std::optional<Value> value = child->GetItem(r, data);
                // A null data value becomes empty text, which AcceptText stores as null again
                // unless the column is a string.
                return value && !value->is_null() ? ToText(*value) : std::string();
            }
        }
        return text;
    }
    if (ColumnSaysYes(column, "edit.codetable")) {
        for (const dw::CodeEntry& e : engine_->definition().columns[static_cast<size_t>(column - 1)].codes) {
            if (e.display == text) return e.data;
        }
    }
    return text;
}

// ---- What the viewer paints ---------------------------------------------------------------------------

DataWindowControl::Area DataWindowControl::DropDownArrowArea(const Area& cell) {
    // In a cell narrower than the arrow, the arrow shrinks to the cell. The inner max keeps the
    // upper bound from going below 0, which clamp does not allow.
    const int32_t width = std::clamp(kScrollBarWidth, 0, std::max(0, cell.width));
    return Area{cell.x + cell.width - width, cell.y, width, cell.height};
}

DataWindowControl::EditView DataWindowControl::Edit() const {
    EditView v = EditPlace();
    if (v.active) v.text = edit_.line.text();
    return v;
}

// Everything of the view but the text, so the methods here that need only positions make no copy
// of it. The order matters: the cell, font and arrow have to be set before TextRoom and
// AlignedOffset use them.
DataWindowControl::EditView DataWindowControl::EditPlace() const {
    EditView v;
    if (!EditActive()) return v;
    const int column = edit_.column;
    v.active = true;
    v.row = edit_.row;
    v.column = column;
    v.column_name = engine_->definition().columns[static_cast<size_t>(column - 1)].name;
    v.typing = AllowsTyping(column);
    // Without typing the caret goes to the end and the anchor to 0, so the whole text appears
    // selected.
    v.caret = v.typing ? edit_.line.caret() : edit_.line.text().size();
    v.anchor = v.typing ? edit_.line.anchor() : 0;
    v.changed = edit_.changed;
    v.cell = ObjectArea(v.column_name, v.row).value_or(Area{});
    v.font = ColumnFont(column);
    v.drop_down = IsDropDown(column);
    if (v.drop_down && ColumnSaysYes(column, "dddw.useasborder")) {
        v.arrow = DropDownArrowArea(v.cell);
    }
    v.text_x = v.cell.x + kEditTextMargin + AlignedOffset(v.font, TextRoom(v));
    // Has to run before edit_.first is read, as the text may have become shorter than the old
    // scroll position.
    FollowText();
    v.shown_from = edit_.first;
    v.shown_x = v.text_x - edit_.inset;
    return v;
}

// Afterwards edit_.first lies neither past the text's end nor past the place where it changed; the
// view moves back to the change when that came before the first character shown.
void DataWindowControl::FollowText() const {
    const size_t from = std::min(edit_.line.TakeChangedFrom(), edit_.line.text().size());
    if (from < edit_.first) {
        edit_.first = from;
        edit_.inset = 0;
    }
}

// Needs a context, which an active edit guarantees; callers check for the edit first.
TextRuler DataWindowControl::EditRuler(const Font& font) const {
    return TextRuler(context()->text_metrics(), font, edit_.line.text());
}

int32_t DataWindowControl::TextRoom(const EditView& edit) {
    // The margin is taken off on both sides and the arrow only when it is drawn. At least 1
    // remains, so later measuring has a positive width even in a tiny cell.
    return std::max<int32_t>(1, edit.cell.width - 2 * kEditTextMargin - (edit.arrow ? edit.arrow->width : 0));
}

int32_t DataWindowControl::AlignedOffset(const Font& font, int32_t room) const {
    const std::string& name = engine_->definition().columns[static_cast<size_t>(edit_.column - 1)].name;
    const int64_t alignment = WholeNumber(engine_->AttributeAt(name, "alignment", edit_.row));
    if (alignment != 1 && alignment != 2) return 0;  // left, and justified, which one line shows left
    const double width = EditRuler(font).Width(0, edit_.line.text().size(), room);
    // Text that fills the field starts at the left whatever its alignment, and from there
    // scrolling takes over.
    if (width >= room) return 0;
    const double free = room - width;
    // With room for 100 and text 60 wide, alignment 1 moves it 40 to the right edge and alignment
    // 2 moves it 20 to the middle.
    return static_cast<int32_t>(alignment == 1 ? free : free / 2);
}

// To be called after the caret or the text has changed. It works on copies of first and inset and
// stores both at the end, so the ruler measures against one consistent starting point.
void DataWindowControl::Scrolled() {
    const EditView v = EditPlace();
    if (!v.active) return;
    const TextRuler ruler = EditRuler(v.font);
    const size_t end = edit_.line.text().size();
    const double room = TextRoom(v);
    size_t first = edit_.first;
    double inset = edit_.inset;
    // Scrolls so that the boundary `at` lies at the field's right edge (or the text's start at its left).
    auto show_right_at = [&](size_t at) {
        const TextRuler::Place left = ruler.Left(at, room);
        first = left.at;
        // The part of the first character that is cut off at the left. If the text from that
        // character up to `at` is 103 wide in a room of 100, the inset is 3; if it all fits, 0.
        inset = std::max(0.0, left.width - room);
    };
    // The least scrolling that shows the caret.
    if (v.caret < first) {
        // The caret lies left of what is shown, so the text is made to start exactly at it.
        first = v.caret;
        inset = 0;
    } else if (ruler.Width(first, v.caret, inset + room) - inset > room) {
        show_right_at(v.caret);
    }
    // While the text is wider than the field, no room stays empty after its end.
    if (ruler.Width(first, end, inset + room) - inset < room) show_right_at(end);
    edit_.first = first;
    edit_.inset = inset;
    context()->NoteChange();
}

size_t DataWindowControl::CaretAt(Point local) const {
    const EditView v = EditPlace();
    if (!v.active) return 0;
    // shown_x already has the inset taken off, so the distance is measured from the true left edge
    // of the first character, including its hidden part.
    return EditRuler(v.font).Nearest(v.shown_from, local.x - v.shown_x);
}

// ---- Changes by the user ------------------------------------------------------------------------------

void DataWindowControl::UserChanged() {
    edit_.changed = true;
    // Edited text no longer stands for the row picked from the list, so the value must again be
    // found from the text.
    edit_.picked = 0;
    Scrolled();
    // Comes last, once the edit's own state is complete, because the script may read the edit,
    // change it or destroy the control. Callers that go on afterwards have to check that the
    // control is still valid.
    editchanged(edit_.row, ColumnObject(edit_.column), edit_.line.text());
}

void DataWindowControl::InputText(std::string_view text) {
    if (!EditActive()) return;
    const int column = edit_.column;
    if (!AllowsTyping(column)) {
        PickByLetter(text);
        return;
    }
    // A refused insertion raises no editchanged.
    if (edit_.line.Insert(InColumnCase(CleanInput(text)))) UserChanged();
}

// Applied to text about to be inserted, typed or pasted, not to what the line already holds.
std::string DataWindowControl::InColumnCase(std::string text) const {
    const int column = edit_.column;
    const std::string kase = ColumnAttribute(column, IsDropDown(column) ? "dddw.case" : "edit.case");
    if (EqualsIgnoringCase(kase, "upper")) return text::Upper(text);
    if (EqualsIgnoringCase(kase, "lower")) return text::Lower(text);
    return text;
}

// True means the edit used the key. False leaves it to the caller, as with Up and Down in a plain
// column.
bool DataWindowControl::EditKey(KeyCode key, uint32_t flags) {
    const Select select = (flags & ShiftFlag) ? Select::Yes : Select::No;
    const bool ctrl = (flags & ControlFlag) != 0;
    const bool alt = (flags & AltFlag) != 0;
    const bool typing = AllowsTyping(edit_.column);
    const bool drop_down = IsDropDown(edit_.column);
    LineEdit& line = edit_.line;
    // Dereferences the context, so this may be called only while the edit is active.
    Clipboard& clipboard = context()->clipboard();
    switch (key) {
        case KeyCode::Left:
            line.Left(select);
            break;
        case KeyCode::Right:
            line.Right(select);
            break;
        case KeyCode::Home:
        case KeyCode::End:
            if (ctrl) return false;  // the first or last row
            key == KeyCode::Home ? line.Home(select) : line.End(select);
            break;
        case KeyCode::Back:
        case KeyCode::Delete:
            if (typing && (key == KeyCode::Back ? line.Backspace() : line.Delete())) UserChanged();
            // Used up even when nothing was deleted, so the key does not go on to mean something
            // else to the caller.
            return true;
        case KeyCode::F4:
            if (drop_down) OpenDropDown();
            return drop_down;
        case KeyCode::Up:
        case KeyCode::Down:
            if (!drop_down) return false;
            if (alt) {
                OpenDropDown();
            } else {
                StepPick(key == KeyCode::Down ? 1 : -1);
            }
            return true;
        default:
            if (!ctrl) return false;
            if (key == KeyCode::A) {
                line.SelectAll();
            } else if (key == KeyCode::C || key == KeyCode::X) {
                // A column without typing has no selection of its own to offer, so its whole text
                // is copied.
                const std::string_view chosen = typing ? line.selected() : std::string_view(line.text());
                // Copying with nothing selected keeps what the clipboard held.
                if (!chosen.empty()) clipboard.SetText(chosen);
                if (key == KeyCode::X && typing && line.has_selection()) {
                    line.CutSelection();
                    UserChanged();
                }
                return true;
            } else if (key == KeyCode::V) {
                if (typing && line.Insert(InColumnCase(clipboard.Text()))) UserChanged();
                return true;
            } else {
                return false;
            }
            break;
    }
    // Reached only by keys that move the caret or the selection; keys that change the text return
    // earlier, as UserChanged has scrolled already.
    Scrolled();
    return true;
}

int DataWindowControl::SetText(std::string text) {
    RequireLive("SetText");
    if (!Sync()) return -1;
    edit_.line.SetText(std::move(text));
    edit_.changed = true;
    edit_.picked = 0;
    if (Context* ctx = context()) ctx->NoteChange();
    return 1;
}

std::string DataWindowControl::GetText() const {
    RequireLive("GetText");
    if (Sync()) return edit_.line.text();
    const int64_t row = engine_->GetRow();
    const int column = engine_->GetColumn();
    return row >= 1 && column >= 1 ? ItemEditText(row, column) : std::string();
}

// ---- Accepting ----------------------------------------------------------------------------------------

int DataWindowControl::AcceptText() {
    RequireLive("AcceptText");
    if (!edit_.changed || accepting_) return 1;
    const int64_t row = engine_->GetRow();
    const int column = EditColumn();
    if (row != edit_.row || column != edit_.column || !Editable(column, row)) {
        edit_.changed = false;  // the item went from under the edit
        return 1;
    }
    const ValueType type = engine_->definition().columns[static_cast<size_t>(column - 1)].type;
    std::optional<Value> value;
    std::string data;
    if (edit_.picked > 0) {
        dw::DataWindow* child = ListChild();
        const std::optional<Value> picked =
            child ? child->GetItem(edit_.picked, ColumnAttribute(column, "dddw.datacolumn")) : std::nullopt;
        if (picked && !picked->is_null()) data = ToText(*picked);
        value = picked && !picked->is_null() ? ConvertValue(*picked, type) : Value::Null(type);
    } else {
        data = DataValueOf(edit_.line.text());
        if (data.empty() && type != ValueType::String) {
            value = Value::Null(type);
        } else {
            value = ConvertValue(Value::String(data), type);
        }
    }
    const std::optional<Value> old = engine_->GetItem(row, column);
    if (value && old && *value == *old) {
        Settle(false);
        return 1;
    }
    enum class Outcome { Store, Refuse, Revert };
    Outcome outcome = Outcome::Refuse;
    Ref<Control> self(this);
    const DwObject dwo = ColumnObject(column);
    accepting_ = true;
    const long answer = value ? itemchanged(row, dwo, data) : 1;
    if (!IsValid(self)) return -1;
    if (answer == 2) {
        outcome = Outcome::Revert;
    } else if (answer != 1) {
        outcome = Outcome::Store;
    } else {
        const long error = itemerror(row, dwo, data);
        if (!IsValid(self)) return -1;
        if (error == 2 && value) {
            outcome = Outcome::Store;
        } else if (error == 3) {
            outcome = Outcome::Revert;
        } else if (error != 1) {
            MessageBox("DataWindow Error", "Item '" + data + "' does not pass validation test.");
            if (!IsValid(self)) return -1;
        }
    }
    accepting_ = false;
    if (outcome == Outcome::Store && engine_->SetItem(row, column, *value) != 1) outcome = Outcome::Refuse;
    Settle(outcome == Outcome::Refuse);
    return outcome == Outcome::Refuse ? -1 : 1;
}

void DataWindowControl::Settle(bool keep_text) {
    if (!keep_text) {
        edit_.changed = false;
        edit_.picked = 0;
        // Must follow the clearing of changed, since Sync reloads the item's text only for an edit
        // without pending changes.
        Sync();
    }
    if (Context* ctx = context()) ctx->NoteChange();
}

}  // namespace rt::ui
