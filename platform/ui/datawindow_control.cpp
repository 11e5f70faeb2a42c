// The DataWindow control: its frame, where bands, rows and objects lie under scrolling and zoom, hit tests,
// and the runtime's pointer, click, button and key handling.
#include "platform/ui/datawindow_control.h"

#include <algorithm>
#include <cmath>

#include "platform/core/decimal.h"
#include "platform/core/rounding.h"
#include "platform/ui/context.h"
#include "platform/ui/text.h"
#include "platform/ui/units.h"

namespace rt::ui {

namespace {

int64_t Number(std::string_view text) {
    auto d = Decimal::Parse(text);
    auto i = d ? d->RoundToInt64() : std::nullopt;
    return i.value_or(0);
}

}  // namespace

std::string TraceText(const DwObject& dwo) {
    return "'" + dwo.name + "'";
}

DataWindowControl::DataWindowControl(std::string class_name)
    : Control(ObjectType::DataWindow, std::move(class_name)), engine_(std::make_unique<dw::DataWindow>()) {
    engine_->SetItemEditor(this);
}

DataWindowControl::~DataWindowControl() {
    engine_->SetItemEditor(nullptr);
}

int DataWindowControl::SetDataObject(std::string_view name) {
    Context* ctx = context();
    const int r = ctx ? engine_->SetDataObject(name, ctx->object_registry()) : engine_->SetDataObject(name);
    if (r == 1 && ctx) ctx->NoteChange();
    return r;
}

int DataWindowControl::SetRedraw(bool redraw) {
    Control::SetRedraw(redraw);
    engine_->SetRedraw(redraw);
    return 1;
}

int DataWindowControl::SetRowFocusIndicator(RowFocusIndicator indicator) {
    row_focus_indicator_ = indicator;
    if (Context* ctx = context()) ctx->NoteChange();
    return 1;
}

// ---- Geometry ---------------------------------------------------------------------------------------------

DataWindowControl::Area DataWindowControl::Content() const {
    const int32_t frame_x = Resizable ? kFrameWidth : 0;
    const int32_t frame_y = Resizable ? kFrameHeight : 0;
    Area a;
    a.x = frame_x;
    a.y = frame_y + (TitleBar ? kTitleBarHeight : 0);
    a.width = std::max<int32_t>(0, Width - 2 * frame_x - (VScrollBar ? kScrollBarWidth : 0));
    a.height = std::max<int32_t>(0, Height - a.y - frame_y - (HScrollBar ? kScrollBarHeight : 0));
    if (EqualsIgnoringCase(engine_->GetProperty("DataWindow.Print.Preview"), "yes")) {
        // The page: after its left and top margins (DataWindow units), and the rulers when shown.
        const bool rulers =
            EqualsIgnoringCase(engine_->GetProperty("DataWindow.Print.Preview.Rulers"), "yes");
        const int32_t left =
            RoundToInt32(static_cast<double>(Number(engine_->GetProperty("DataWindow.Print.Margin.Left"))) /
                         UnitsPerRuntimeUnitX()) +
            (rulers ? kRulerWidth : 0);
        const int32_t top =
            RoundToInt32(static_cast<double>(Number(engine_->GetProperty("DataWindow.Print.Margin.Top"))) /
                         UnitsPerRuntimeUnitY()) +
            (rulers ? kRulerHeight : 0);
        const int32_t dx = std::clamp<int32_t>(left, 0, a.width);
        const int32_t dy = std::clamp<int32_t>(top, 0, a.height);
        a.x += dx;
        a.y += dy;
        a.width -= dx;
        a.height -= dy;
    }
    return a;
}

double DataWindowUnitsPerRuntimeUnit(const dw::DataWindow& dw, Axis axis) {
    const std::string units = dw.Describe("DataWindow.Units");
    const bool across = axis == Axis::Horizontal;
    if (units == "1") return PixelsPerUnit(axis);
    if (units == "2") return 197.0 / (across ? 87.0 : 76.0);
    if (units == "3") return 502.0 / (across ? 87.0 : 76.0);
    return 1.0;
}

double DataWindowControl::UnitsPerRuntimeUnitX() const {
    return DataWindowUnitsPerRuntimeUnit(*engine_, Axis::Horizontal);
}

double DataWindowControl::UnitsPerRuntimeUnitY() const {
    return DataWindowUnitsPerRuntimeUnit(*engine_, Axis::Vertical);
}

int64_t DataWindowControl::ZoomPercent() const {
    const int64_t z = Number(engine_->Describe("DataWindow.Zoom"));
    return z > 0 ? z : 100;
}

int64_t DataWindowControl::HorizontalScrollPosition() const {
    return Number(engine_->GetProperty("DataWindow.HorizontalScrollPosition"));
}

namespace {
// The content's height in DataWindow units.
double ContentHeightInUnits(const DataWindowControl& c) {
    return c.Content().height * c.UnitsPerRuntimeUnitY() * 100.0 / static_cast<double>(c.ZoomPercent());
}
}  // namespace

int64_t DataWindowControl::VisibleRowCount() const {
    const int64_t rows = engine_->RowCount();
    if (rows == 0) return 0;
    const int64_t row_height = engine_->BandHeight("detail");
    if (row_height <= 0) return rows;
    const double room =
        ContentHeightInUnits(*this) - engine_->BandHeight("header") - engine_->BandHeight("footer");
    const int64_t count = static_cast<int64_t>(std::floor(room / static_cast<double>(row_height)));
    return std::clamp<int64_t>(count, 1, rows);
}

std::optional<int64_t> DataWindowControl::BandTop(std::string_view band, int64_t row) const {
    const int64_t header = engine_->BandHeight("header");
    const int64_t footer = engine_->BandHeight("footer");
    const int64_t row_height = engine_->BandHeight("detail");
    const double bottom = ContentHeightInUnits(*this) - static_cast<double>(footer);
    const int64_t first = engine_->FirstVisibleRow();
    const int64_t rows = engine_->RowCount();
    if (EqualsIgnoringCase(band, "header") || EqualsIgnoringCase(band, "foreground")) return 0;
    if (EqualsIgnoringCase(band, "footer")) return static_cast<int64_t>(std::floor(bottom));
    if (EqualsIgnoringCase(band, "detail")) {
        if (row < 1 || row > rows || row < first) return std::nullopt;
        const int64_t top = header + (row - first) * row_height;
        if (static_cast<double>(top) >= bottom) return std::nullopt;
        return top;
    }
    return std::nullopt;
}

std::optional<DataWindowControl::Area> DataWindowControl::ObjectArea(std::string_view object,
                                                                     int64_t row) const {
    const dw::Definition& def = engine_->definition();
    const int index = def.FindObject(object);
    if (index < 0) return std::nullopt;
    const dw::ObjectDef& o = def.objects[static_cast<size_t>(index)];
    auto rect = engine_->ObjectRect(object);
    if (!rect) return std::nullopt;
    const dw::AttrValue* band_attr = o.attrs.Find("band");
    const std::string band = band_attr ? std::string(band_attr->Default()) : "detail";
    auto top = BandTop(band, row);
    if (!top) return std::nullopt;
    const Area content = Content();
    const double zoom = static_cast<double>(ZoomPercent()) / 100.0;
    const double fx = UnitsPerRuntimeUnitX(), fy = UnitsPerRuntimeUnitY();
    const double scroll = static_cast<double>(HorizontalScrollPosition());
    Area a;
    a.x = content.x + RoundToInt32((static_cast<double>(rect->x) - scroll) * zoom / fx);
    a.y = content.y + RoundToInt32(static_cast<double>(*top + rect->y) * zoom / fy);
    a.width = RoundToInt32(static_cast<double>(rect->width) * zoom / fx);
    a.height = RoundToInt32(static_cast<double>(rect->height) * zoom / fy);
    return a;
}

// ---- Hit testing
// --------------------------------------------------------------------------------------------

bool DataWindowControl::ToDataWindowUnits(Point local, double& x, double& y) const {
    const Area content = Content();
    const int32_t cx = local.x - content.x, cy = local.y - content.y;
    if (cx < 0 || cy < 0 || cx >= content.width || cy >= content.height) return false;
    const double unzoom = 100.0 / static_cast<double>(ZoomPercent());
    x = cx * UnitsPerRuntimeUnitX() * unzoom;
    y = cy * UnitsPerRuntimeUnitY() * unzoom;
    return true;
}

DwHit DataWindowControl::HitTestAt(Point local) const {
    DwHit hit;
    double x = 0, y = 0;
    if (!ToDataWindowUnits(local, x, y)) return hit;
    x += static_cast<double>(HorizontalScrollPosition());
    // The engine lays the bands out and finds the object; the control only undid its frame, zoom and units.
    const dw::DataWindow::Hit at =
        engine_->HitTest(static_cast<int64_t>(std::floor(x)), static_cast<int64_t>(std::floor(y)),
                         static_cast<int64_t>(std::floor(ContentHeightInUnits(*this))));
    hit.row = at.row;
    hit.object.band = at.band;
    hit.object.name = at.object;
    if (!at.object.empty()) {
        const dw::Definition& def = engine_->definition();
        const int index = def.FindObject(at.object);
        if (index >= 0) {
            const dw::ObjectDef& o = def.objects[static_cast<size_t>(index)];
            hit.object.type = o.kind;
            const dw::AttrValue* band = o.attrs.Find("band");
            if (band && EqualsIgnoringCase(band->Default(), "foreground")) hit.object.band = "foreground";
        }
    }
    return hit;
}

std::string DataWindowControl::GetObjectAtPointer() const {
    DwHit hit = HitTestAt({PointerX(), PointerY()});
    if (hit.object.name.empty()) return "";
    return hit.object.name + "\t" + std::to_string(hit.row);
}

// ---- Scrolling
// -----------------------------------------------------------------------------------------------

int DataWindowControl::ScrollHorizontally(int64_t position) {
    position = std::max<int64_t>(0, position);
    if (engine_->SetProperty("DataWindow.HorizontalScrollPosition", position) != 1) return -1;
    if (Context* ctx = context()) ctx->NoteChange();
    scrollhorizontal(position, 1);
    return 1;
}

int DataWindowControl::ScrollVertically(int64_t first_row) {
    if (engine_->SetFirstVisibleRow(first_row) != 1) return -1;
    if (Context* ctx = context()) ctx->NoteChange();
    scrollvertical(engine_->FirstVisibleRow());
    return 1;
}

void DataWindowControl::HeightAssigned() {
    const bool grew = Height > laid_out_height_;
    laid_out_height_ = Height;
    const int64_t first = engine_->FirstVisibleRow();
    if (!grew || first <= 1) return;
    const int64_t filled_from = std::max<int64_t>(1, engine_->RowCount() - VisibleRowCount() + 1);
    if (filled_from < first) engine_->SetFirstVisibleRow(filled_from);
}

void DataWindowControl::EnsureVisible(int64_t row) {
    const int64_t first = engine_->FirstVisibleRow();
    const int64_t shown = VisibleRowCount();
    if (row < first) {
        engine_->SetFirstVisibleRow(row);
    } else if (shown > 0 && row >= first + shown) {
        engine_->SetFirstVisibleRow(row - shown + 1);
    }
}

void DataWindowControl::MoveToRow(int64_t row) {
    if (row == engine_->GetRow() || row < 1 || row > engine_->RowCount()) return;
    // The edit's text goes into its item first; a refused text keeps the user on its row.
    Ref<Control> self(this);
    if (AcceptText() != 1 || !IsValid(self) || engine_->SetRow(row) != 1) return;
    EnsureVisible(row);
    if (Context* ctx = context()) ctx->NoteChange();
    rowfocuschanged(row);
}

// ---- Input
// ---------------------------------------------------------------------------------------------------

void DataWindowControl::InputPointerMove(uint32_t flags, Point local) {
    if (list_.open) {
        const int64_t hovered = PopupContains(local) ? ListRowAt(local) : 0;
        if (hovered != list_.hovered) {
            list_.hovered = hovered;
            if (Context* ctx = context()) ctx->NoteChange();
        }
        if (list_.pressed && hovered > 0) ListMoveTo(hovered);
        if (PopupContains(local)) return;
    }
    if (edit_.selecting && (flags & LeftButtonFlag) && EditActive()) {
        edit_.line.SetCaret(CaretAt(local), Select::Yes);
        Scrolled();
    }
    DwHit hit = HitTestAt(local);
    dwnmousemove(local.x, local.y, hit.row, hit.object);
}

void DataWindowControl::InputPress(Point local) {
    if (list_.open) {
        if (PopupContains(local)) {
            list_.pressed = true;
            if (const int64_t row = ListRowAt(local); row > 0) ListMoveTo(row);
            return;
        }
        // A press on the cell the list drops from closes it, and ends there.
        const EditView edit = Edit();
        CloseList(true);
        if (edit.active && local.x >= edit.cell.x && local.y >= edit.cell.y &&
            local.x < edit.cell.x + edit.cell.width && local.y < edit.cell.y + edit.cell.height)
            return;
    }
    DwHit hit = HitTestAt(local);
    const bool button = hit.object.type == "button";
    pressed_button_ = button ? hit.object.name : std::string();
    pressed_row_ = hit.row;
    if (button) {
        const std::string suppress =
            engine_->AttributeAt(hit.object.name, "suppresseventprocessing", hit.row);
        if (EqualsIgnoringCase(suppress, "yes")) return;
    }
    Ref<Control> self(this);
    const long result = clicked(local.x, local.y, hit.row, hit.object);
    if (!IsValid(self) || result == 1 || hit.row <= 0) return;
    // The item under the pointer becomes current and takes the edit.
    int column = 0;
    if (hit.object.type == "column") {
        const int c = engine_->definition().FindColumn(hit.object.name);
        if (c >= 0 && Editable(c + 1, hit.row)) column = c + 1;
    }
    if (column > 0 && hit.row == engine_->GetRow() && column != EditColumn()) {
        if (!MoveToColumn(column)) return;
    }
    MoveToRow(hit.row);
    if (!IsValid(self) || engine_->GetRow() != hit.row || column == 0) return;
    if (column != EditColumn() && !MoveToColumn(column)) return;
    const EditView edit = Edit();
    if (!edit.active) return;
    const bool on_arrow = edit.arrow && local.x >= edit.arrow->x;
    if (edit.drop_down && (!edit.typing || on_arrow)) {
        OpenDropDown();
        return;
    }
    edit_.line.SetCaret(CaretAt(local), KeyDown(KeyCode::Shift) ? Select::Yes : Select::No);
    edit_.selecting = true;
    Scrolled();
}

void DataWindowControl::InputRelease(Point local, bool inside) {
    edit_.selecting = false;
    if (list_.pressed) {
        list_.pressed = false;
        if (const int64_t row = PopupContains(local) ? ListRowAt(local) : 0; row > 0) Pick(row);
        return;
    }
    const std::string pressed = std::move(pressed_button_);
    pressed_button_.clear();
    if (pressed.empty() || !inside) return;
    DwHit hit = HitTestAt(local);
    if (!EqualsIgnoringCase(hit.object.name, pressed) || hit.row != pressed_row_) return;
    buttonclicked(hit.row, 0, hit.object);
}

bool DataWindowControl::InputClaimKey(KeyCode key, uint32_t flags) {
    if (list_.open && !ListOpen()) CloseList(false);
    if (ListOpen()) {
        if (key == KeyCode::Enter) {
            if (const dw::DataWindow* child = ListChild()) Pick(child->GetRow());
            return true;
        }
        if (key == KeyCode::Escape) {
            CloseList(true);
            return true;
        }
        if (key == KeyCode::Tab) CloseList(true);
    }
    if (key != KeyCode::Tab || !EditActive()) return false;
    // Tab and Shift+Tab go to the row's next or previous column in tab order; past the last or the first
    // they leave the control, once its text is in.
    const bool backward = (flags & ShiftFlag) != 0;
    const std::vector<int> order = TabColumns();
    const auto at = std::find(order.begin(), order.end(), edit_.column);
    if (at != order.end()) {
        if (backward) {
            for (auto it = std::make_reverse_iterator(at); it != order.rend(); ++it) {
                if (Editable(*it, edit_.row)) return MoveToColumn(*it), true;
            }
        } else {
            for (auto it = at + 1; it != order.end(); ++it) {
                if (Editable(*it, edit_.row)) return MoveToColumn(*it), true;
            }
        }
    }
    return AcceptText() != 1;
}

void DataWindowControl::InputDefaultKey(KeyCode key, uint32_t flags) {
    if (list_.open && !ListOpen()) CloseList(false);
    if (ListOpen()) {
        ListKey(key, flags);
        return;
    }
    if (EditActive() && EditKey(key, flags)) return;
    const int64_t rows = engine_->RowCount();
    if (rows == 0) return;
    const int64_t current = engine_->GetRow();
    const int64_t page = std::max<int64_t>(1, VisibleRowCount());
    int64_t target = current;
    switch (key) {
        case KeyCode::Down:
            target = current + 1;
            break;
        case KeyCode::Up:
            target = current - 1;
            break;
        case KeyCode::PageDown:
            target = current + page;
            break;
        case KeyCode::PageUp:
            target = current - page;
            break;
        case KeyCode::Home:
            if (flags & ControlFlag) target = 1;
            break;
        case KeyCode::End:
            if (flags & ControlFlag) target = rows;
            break;
        default:
            return;
    }
    target = std::clamp<int64_t>(target, 1, rows);
    MoveToRow(target);
}

bool DataWindowControl::MoveToColumn(int column) {
    Ref<Control> self(this);
    if (AcceptText() != 1 || !IsValid(self) || engine_->SetColumn(column) != 1) return false;
    if (Context* ctx = context()) ctx->NoteChange();
    return true;
}

void DataWindowControl::RaiseGetFocus() {
    Ref<Control> self(this);
    // The edit takes the current column, or the first in tab order.
    if (engine_->GetColumn() == 0) {
        if (const int column = EditColumn(); column > 0) engine_->SetColumn(column);
    }
    if (!edit_.changed) edit_ = EditState{};
    getfocus();
}

void DataWindowControl::RaiseLoseFocus() {
    Ref<Control> self(this);
    CloseList(true);
    AcceptText();  // a refused text stays in the edit
    if (IsValid(self)) losefocus();
}

}  // namespace rt::ui
