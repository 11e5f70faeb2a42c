// The panel's value list: of_getvalues prepares the check list for a column (kind, display format, the
// blank text, the list column, pictures, the command-row texts) and fills it with the column's distinct
// values through the column's value store; of_getvaluesoriginal is the same filling with a look-up per
// value and an item limit.
#include <algorithm>
#include <cctype>
#include <limits>

#include "dropdown/u_vandrelmark_dropdown.h"
#include "filterlogic/blank_text.h"
#include "filterlogic/column_kinds.h"
#include "filterlogic/filter_text.h"
#include "filterlogic/value_collect.h"
#include "platform/core/decimal.h"
#include "platform/core/strings.h"
#include "platform/dw/syntax.h"
#include "platform/ui/message_box.h"
#include "platform/ui/pointer.h"

namespace vandrelmark {
namespace {

using rt::NString;
using D = u_vandrelmark_dropdown;

std::string Text(const NString& s) {
    return s.IsNull() ? std::string() : *s;
}

bool IsIdentifierChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' || c == '#' ||
           static_cast<unsigned char>(c) >= 0x80;
}

// Replaces `name` in `format` by `replacement` where it stands as a whole identifier, case-sensitively,
// but never inside a bracketed keyword ("[time]") or a quoted literal: in the display format before a tab
// a "..." literal or a character after "\\", in the expression after it a "..." or '...' literal (where "~"
// escapes the next character).
void ReplaceIdentifier(std::string& format, std::string_view name, std::string_view replacement) {
    if (name.empty()) return;
    const size_t tab = format.find('\t');
    std::string out;
    size_t i = 0;
    // Copies format[i..end) unchanged.
    auto copy_to = [&](size_t end) {
        end = std::min(end, format.size());
        out.append(format, i, end - i);
        i = end;
    };
    while (i < format.size()) {
        const char c = format[i];
        const bool in_expression = tab != std::string::npos && i > tab;
        const size_t part_end = in_expression || tab == std::string::npos ? format.size() : tab;
        if (c == '[') {
            const size_t close = format.find(']', i);
            copy_to(close == std::string::npos || close > part_end ? i + 1 : close + 1);
        } else if (c == '"' || (c == '\'' && in_expression)) {
            size_t k = i + 1;
            while (k < part_end && format[k] != c)
                k += in_expression && format[k] == '~' ? 2 : 1;
            copy_to(k + 1);
        } else if (c == '\\' && !in_expression) {
            copy_to(i + 2);
        } else if (IsIdentifierChar(c)) {
            size_t k = i;
            while (k < format.size() && IsIdentifierChar(format[k]))
                ++k;
            if (std::string_view(format).substr(i, k - i) == name) {
                out.append(replacement);
                i = k;
            } else {
                copy_to(k);
            }
        } else {
            copy_to(i + 1);
        }
    }
    format = std::move(out);
}

struct KindTexts {
    NString ascending, descending, filters;
};

KindTexts TextsOf(const D& p, KindClass k) {
    switch (k) {
        case KindClass::Text:
            return {p.is_sortatoz, p.is_sortztoa, p.is_textfilters};
        case KindClass::Date:
        case KindClass::DateTime:
            return {p.is_sortoldesttonewest, p.is_sortnewesttooldest, p.is_datefilters};
        case KindClass::Number:
        case KindClass::Decimal:
            return {p.is_sortsmallesttolargest, p.is_sortlargesttosmallest, p.is_numberfilters};
        case KindClass::Time:
            return {p.is_sortearliesttolatest, p.is_sortlatesttoearliest, p.is_timefilters};
    }
    return {};
}

// A whole number from a Describe answer (0 for anything else).
int32_t LongOf(const std::string& s) {
    return *rt::Long(NString(s));
}

void SetPictureSettings(rt::dw::DataWindow& dw, bool pictures, int32_t width, int32_t height, int32_t band) {
    dw.SetProperty("item.bitmapname", std::string_view(pictures ? "Yes" : "No"));
    dw.SetProperty("item.width", width);
    dw.SetProperty("item.height", height);
    dw.Modify("DataWindow.Detail.Height=" + std::to_string(band));
}

// The blank entry at row 1 of the store when an empty value was read and no row holds the blank text;
// then the store into the list, sorted.
void FinishFilling(rt::dw::DataWindow& store, rt::dw::DataWindow& list, bool blank_found,
                   const std::string& blank) {
    if (blank_found && (store.RowCount() == 0 || store.Find(ItemEquals(blank), 1, store.RowCount()) == 0)) {
        // Before row 1, or the only row of an empty store.
        const int64_t row = store.InsertRow(store.RowCount() == 0 ? 0 : 1);
        store.SetItem(row, "Item", rt::Value::String(blank));
    }
    if (store.RowCount() > 0)
        store.RowsCopy(1, store.RowCount(), rt::dw::Buffer::Primary, list, 1, rt::dw::Buffer::Primary);
    list.Sort();
}

}  // namespace

// The first half of the filling, shared by both functions: the list, the store and the command rows made
// ready for the column. The column's kind, or nullptr (after the "Error" message) for an unknown kind.
const ColumnKind* D::PrepareValueList(const NString& as_column) {
    rt::ui::SetPointer(rt::ui::PointerShape::HourGlass);
    if (!IsValid(idw_dw)) return nullptr;
    rt::dw::DataWindow& host = idw_dw->engine();
    const std::string listed = Text(as_column);

    is_coltype = rt::text::Lower(rt::text::Left(host.Describe(listed + ".Coltype"), 5));
    std::string format = host.Describe(Text(is_colname) + ".Format");
    if (format == "?" || format == "!") format = "[general]";
    // A format with an expression is answered in double quotes with its tildes and quotes escaped: read
    // once here, it is escaped once again where a command writes it.
    if (format.size() >= 2 && format.front() == '"' && format.back() == '"') {
        format = rt::dw::DecodeTildes(std::string_view(format).substr(1, format.size() - 2));
    }
    is_colformat = format;

    dw_vandrelmark->SetDataObject("d_vandrelmark");
    rt::dw::DataWindow& list = dw_vandrelmark->engine();
    const std::string blank = Text(is_blank);
    WriteBlankText(list, blank);
    dw_vandrelmark->SetRowFocusIndicator(rt::ui::RowFocusIndicator::FocusRect);
    of_restorestate();

    std::shared_ptr<rt::dw::DataStore> store = ids_vandrelmark[ii_colnum];
    if (store && (is_columnfilter.IsNull() || is_columnfilter->empty())) store->Reset();

    list.Modify(
        "timeitem.visible='0' dateitem.visible='0' datetimeitem.visible='0' numericitem.visible='0' "
        "item.visible='0' ");
    const ColumnKind* kind = FindColumnKind(*is_coltype);
    if (kind == nullptr) {
        rt::ui::MessageBox("Error", UnknownKindText(*is_coltype));
        return nullptr;
    }
    const std::string list_column(kind->list_column);
    const KindTexts texts = TextsOf(*this, kind->kind_class);
    const NString clear_text = is_clearfilterfrom + " \"" + is_title + "\"";

    ReplaceIdentifier(format, Text(is_colname), list_column);
    is_colformat = format;
    list.Modify(list_column + ".visible=\"1\" ");
    list.Modify(list_column + ".Format=\"" + rt::dw::EscapeForDoubleQuotes(format) + "\"");

    if (kind->is_text()) {
        const bool pictures = rt::text::Lower(host.Describe(listed + ".BitmapName")) == "yes";
        int32_t width = 782, height = 52, band = 60;
        if (pictures) {
            rt::NInt w = LongOf(host.Describe(listed + ".width"));
            rt::NInt h = LongOf(host.Describe(listed + ".height"));
            const rt::Decimal factor = *rt::Decimal::Parse("0.9");
            while (*h > 208) {
                w = rt::ToInt(w * factor);
                h = rt::ToInt(h * factor);
            }
            width = *w;
            height = band = *h;
        }
        SetPictureSettings(list, pictures, width, height, band);
        if (store) SetPictureSettings(*store, pictures, width, height, band);
    }

    rt::dw::DataWindow& rows = dw_buttons->engine();
    if (ib_allowquicksort) {
        rows.SetItem(1, "buttonname", rt::Value::String(Text(texts.ascending)));
        rows.SetItem(2, "buttonname", rt::Value::String(Text(texts.descending)));
    }
    rows.SetItem(rows.RowCount() - 1, "buttonname", rt::Value::String(Text(clear_text)));
    rows.SetItem(rows.RowCount(), "buttonname", rt::Value::String(Text(texts.filters)));
    return kind;
}

void D::of_getvalues(const NString& as_column) {
    const ColumnKind* kind = PrepareValueList(as_column);
    if (kind == nullptr) return;
    std::shared_ptr<rt::dw::DataStore> store = ids_vandrelmark[ii_colnum];
    if (!store) return;
    const bool blank_found = CollectDistinct(idw_dw->engine(), Text(as_column), *kind, *store);
    rt::dw::DataWindow& list = dw_vandrelmark->engine();
    list.SetSort(std::string(kind->list_column));
    FinishFilling(*store, list, blank_found, Text(is_blank));
}

void D::of_getvaluesoriginal(const NString& as_column) {
    const ColumnKind* kind = PrepareValueList(as_column);
    if (kind == nullptr) return;
    std::shared_ptr<rt::dw::DataStore> store = ids_vandrelmark[ii_colnum];
    if (!store) return;
    // The lowest number stands for a null limit, which never ends the reading.
    const int64_t limit = ii_maxitems == std::numeric_limits<int32_t>::min()
                              ? std::numeric_limits<int64_t>::max()
                              : ii_maxitems;
    const bool blank_found = CollectFirstValues(idw_dw->engine(), Text(as_column), *kind, *store, limit);
    rt::dw::DataWindow& list = dw_vandrelmark->engine();
    list.SetSort(std::string(kind->list_column));
    FinishFilling(*store, list, blank_found, Text(is_blank));
}

}  // namespace vandrelmark
