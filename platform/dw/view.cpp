// What a control asks of the engine to paint and hit-test: band heights, object rectangles, attributes at
// a row, displayed texts and the display values of code tables and drop-down children.
#include <charconv>

#include "platform/core/decimal.h"
#include "platform/dw/datawindow.h"
#include "platform/dw/expr_cache.h"

namespace rt::dw {
namespace {

// Unreadable text and a value that does not fit int64 both give 0, so callers cannot tell either
// from a real zero.
int64_t Number(std::string_view text) {
    auto d = Decimal::Parse(text);
    auto i = d ? d->RoundToInt64() : std::nullopt;
    return i.value_or(0);
}

// Reads the attribute's default part; an expression attached to it is not evaluated here. A
// missing attribute counts as 0.
int64_t NumberAttr(const ObjectDef& o, std::string_view name) {
    const AttrValue* v = o.attrs.Find(name);
    return v ? Number(v->Default()) : 0;
}

}  // namespace

// Goes through the same Describe path a script would use, so the answer comes back as text and may
// be quoted.
int64_t DataWindow::BandHeight(std::string_view band) const {
    std::string answer = DescribeOne(std::string("DataWindow.") + std::string(band) + ".Height");
    // A quoted answer holds the default, a tab and the expression. For "80<tab>if(...)" the tab is
    // at index 3, so two characters from index 1 give 80. Without a tab, size - 2 just drops both
    // quotes.
    if (answer.size() >= 2 && answer.front() == '"') {
        answer = answer.substr(
            1, answer.find('\t') == std::string::npos ? answer.size() - 2 : answer.find('\t') - 1);
    }
    return Number(answer);
}

// Rows within range share the detail band's height; the row number serves for the range check
// alone, and a row outside it takes no space.
int64_t DataWindow::RowHeight(int64_t row) const {
    if (row < 1 || row > RowCount()) return 0;
    return BandHeight("detail");
}

// An empty `band` selects every named object, even one without a band attribute. Names come back
// in definition order.
std::vector<std::string> DataWindow::ObjectsInBand(std::string_view band) const {
    std::vector<std::string> out;
    for (const ObjectDef& o : def_.objects) {
        if (o.name.empty()) continue;
        const AttrValue* b = o.attrs.Find("band");
        if (band.empty() || (b && EqualsNoCase(b->raw, band))) out.push_back(o.name);
    }
    return out;
}

// Built from default values, so a position driven by a per-row expression is not reflected.
// nullopt means the object is unknown, while an object without coordinates gives zeros.
std::optional<DataWindow::Rect> DataWindow::ObjectRect(std::string_view object) const {
    int i = def_.FindObject(object);
    if (i < 0) return std::nullopt;
    const ObjectDef& o = def_.objects[static_cast<size_t>(i)];
    Rect r;
    // A line stores two end points in either order. With x1=300 and x2=100 the result is x=100 and
    // width=200; a horizontal line has height 0.
    if (o.kind == "line") {
        int64_t x1 = NumberAttr(o, "x1"), x2 = NumberAttr(o, "x2"), y1 = NumberAttr(o, "y1"),
                y2 = NumberAttr(o, "y2");
        r.x = std::min(x1, x2);
        r.y = std::min(y1, y2);
        r.width = std::max(x1, x2) - r.x;
        r.height = std::max(y1, y2) - r.y;
        return r;
    }
    r.x = NumberAttr(o, "x");
    r.y = NumberAttr(o, "y");
    r.width = NumberAttr(o, "width");
    r.height = NumberAttr(o, "height");
    return r;
}

std::string DataWindow::AttributeAt(std::string_view object, std::string_view attribute, int64_t row) const {
    int i = def_.FindObject(object);
    if (i < 0) return "!";
    const ObjectDef& o = def_.objects[static_cast<size_t>(i)];
    const AttrValue* v = o.attrs.Find(attribute);
    // Attributes the object does not store are left to Describe, whose answer does not depend on
    // `row`.
    if (!v) {
        std::string answer = DescribeOne(std::string(object) + "." + std::string(attribute));
        return answer;
    }
    if (!v->HasExpression()) return v->raw;
    return EvaluateAttribute(o, *v, row);
}

// ColumnIndex is 0-based with -1 for unknown, while GetItem numbers columns from 1, hence c + 1.
// An unknown column, a failed read and a null item all give null.
NString DataWindow::LookupDisplay(int64_t row, const ColumnRef& column) const {
    int c = ColumnIndex(column);
    if (c < 0) return NString::Null();
    auto v = GetItem(row, c + 1);
    if (!v || v->is_null()) return NString::Null();
    return DisplayValueOf(c, *v);
}

NString DataWindow::DisplayValueOf(int c, const Value& v) const {
    if (c < 0 || c >= static_cast<int>(def_.columns.size()) || v.is_null()) return NString::Null();
    std::string text = ToText(v);
    const ColumnDef& col = def_.columns[static_cast<size_t>(c)];
    int o = def_.FindObject(col.name);
    std::string style = o >= 0 ? EditStyleOf(def_.objects[static_cast<size_t>(o)]) : "edit";
    if (style == "dddw") {
        const ObjectDef& obj = def_.objects[static_cast<size_t>(o)];
        const AttrValue* data = obj.attrs.Find("dddw.datacolumn");
        const AttrValue* display = obj.attrs.Find("dddw.displaycolumn");
        auto* self = const_cast<DataWindow*>(this);  // the child is made on first use
        DataWindow* child = self->GetChild(col.name);
        if (child && data && display) {
            const int dc = child->ColumnIndex(data->raw);
            auto shown_at = [&](int64_t r) {
                auto shown = child->GetItem(r, display->raw);
                return shown && !shown->is_null() ? NString(ToText(*shown)) : NString::Null();
            };
            if (dc >= 0 && roads_ == Roads::Fast &&
                child->rows().columns[static_cast<size_t>(dc)].type() == ValueType::String) {
                // A text data column: the first row whose code is the text's, and none when no row has it.
                const Column& col = child->rows().columns[static_cast<size_t>(dc)];
                const uint32_t code = col.texts().Find(text);
                const std::vector<uint32_t>& slots = child->rows().primary;
                for (size_t r = 0; code != StringPool::kNone && r < slots.size(); ++r) {
                    if (col.TextCode(slots[r]) == code && !col.IsNull(slots[r]))
                        return shown_at(static_cast<int64_t>(r) + 1);
                }
                return NString(text);
            }
            for (int64_t r = 1; dc >= 0 && r <= child->RowCount(); ++r) {
                auto cv = child->GetItem(r, dc + 1);
                if (cv && !cv->is_null() && ToText(*cv) == text) return shown_at(r);
            }
        }
        return NString(text);
    }
    for (const CodeEntry& e : col.codes) {
        if (e.data == text) return NString(e.display);
        // Numbers match by value: a code "1" stands for 1.0 too.
        if (v.is_numeric()) {
            auto d = Decimal::Parse(e.data);
            auto mine = v.AsDecimal();
            if (d && mine && *d == *mine) return NString(e.display);
        }
    }
    return NString(text);
}

std::string DataWindow::DisplayText(int64_t row, const ColumnRef& field) const {
    int c = ColumnIndex(field);
    if (c >= 0) {
        const ColumnDef& col = def_.columns[static_cast<size_t>(c)];
        int o = def_.FindObject(col.name);
        std::string style = o >= 0 ? EditStyleOf(def_.objects[static_cast<size_t>(o)]) : "edit";
        if (style == "dddw" || style == "ddlb" || style == "radiobuttons" || !col.codes.empty()) {
            // Styles other than edit and editmask show the looked-up value directly. Those two do
            // so only when their own codetable attribute says yes; otherwise the item falls
            // through to its display format.
            if (style != "edit" && style != "editmask") {
                NString shown = LookupDisplay(row, c + 1);
                return shown.IsNull() ? "" : *shown;
            }
            if (o >= 0) {
                const AttrValue* ct = def_.objects[static_cast<size_t>(o)].attrs.Find(style + ".codetable");
                if (ct && EqualsNoCase(ct->raw, "yes")) {
                    NString shown = LookupDisplay(row, c + 1);
                    return shown.IsNull() ? "" : *shown;
                }
            }
        }
    }
    auto v = GetItem(row, field);
    if (!v || v->is_null()) return "";
    return FormatForDisplay(field, *v);
}

std::string DataWindow::FormatForDisplay(const ColumnRef& field, const Value& value) const {
    int c = ColumnIndex(field);
    // A field that is not a column, such as a computed field, is looked up under the name the
    // caller gave.
    std::string_view name =
        c >= 0 ? std::string_view(def_.columns[static_cast<size_t>(c)].name) : field.name();
    int o = def_.FindObject(name);
    const AttrValue* format = o >= 0 ? def_.objects[static_cast<size_t>(o)].attrs.Find("format") : nullptr;
    if (!format || format->Default().empty()) return ToText(value);
    // Parsed formats are cached by their text, so painting many rows with one format parses it
    // once.
    auto& formats = Exprs().formats;
    auto it = formats.find(format->Default());
    if (it == formats.end()) {
        // The whole cache is dropped at 256 entries to bound its size. That invalidates `it`,
        // which the emplace below sets again.
        if (formats.size() >= 256) formats.clear();
        it = formats.emplace(std::string(format->Default()), DisplayFormat(format->Default())).first;
    }
    return it->second.Format(value);
}

}  // namespace rt::dw
