// What a click asks for, read from the panel, the dialog and the menus as they show.
#include "fuzz/roads/asked.h"

#include "dialogs/w_vandrelmark_custom.h"
#include "dropdown/u_vandrelmark_dropdown.h"
#include "fuzz/roads/value_list.h"
#include "menus/u_vandrelmark_monthopts.h"
#include "platform/core/strings.h"

namespace roads {

namespace {

std::string Text(const rt::NString& s) {
    return s.IsNull() ? std::string() : *s;
}

// What the list's "(Blank)" entry shows ticked after a condition: what the condition keeps of a blank
// cell, when it keeps a null, an empty text and a text of blanks alike.
std::optional<bool> BlankTicked(const CellTest& keeps, Kind kind) {
    const bool null = keeps(Cell{});
    if (kind != Kind::Text) return null;
    for (const char* text : {"", "   "}) {
        if (keeps(*ReadCell(Kind::Text, text)) != null) return std::nullopt;
    }
    return null;
}

}  // namespace

std::string PanelColumn(const vandrelmark::u_vandrelmark_dropdown& panel) {
    return rt::text::Lower(Text(panel.is_colname));
}

Asked TicksAsked(const vandrelmark::u_vandrelmark_dropdown& panel) {
    Asked a;
    a.column = PanelColumn(panel);
    const int c = ColumnIndex(a.column);
    if (c < 0) return a;
    a.modelled = true;
    a.intent = TicksIntent(ReadList(panel.dw_vandrelmark->engine()), Text(panel.is_blank),
                           panel.cbx_1->Checked, ListedKind(c));
    return a;
}

Asked ConditionAsked(std::string_view column, const Request& request) {
    Asked a;
    a.column = rt::text::Lower(column);
    const int c = ColumnIndex(a.column);
    if (c < 0) return a;
    if (std::optional<CellTest> keeps = ConditionTest(request, ListedKind(c))) {
        a.modelled = true;
        const std::optional<bool> blank = BlankTicked(*keeps, ListedKind(c));
        a.intent = ColumnIntent{std::move(keeps), blank};
    }
    return a;
}

Asked DialogAsked(const vandrelmark::w_vandrelmark_custom& w, std::string_view column,
                  const std::string& blank) {
    const rt::ui::DataWindowControl* cells[] = {w.dw_filter1, w.dw_parm1, w.dw_filter2, w.dw_parm2};
    std::string texts[4];
    for (int i = 0; i < 4; ++i) {
        const rt::ui::DataWindowControl& cell = *cells[i];
        if (cell.DropDown().open) return Asked{false, rt::text::Lower(column), std::nullopt};
        const rt::ui::DataWindowControl::EditView edit = cell.Edit();
        texts[i] = edit.active && edit.changed ? edit.text : Text(cell.engine().GetItemString(1, "item"));
    }
    Request r;
    r.first = {texts[0], texts[1]};
    r.second = {texts[2], texts[3]};
    r.join = w.rb_and->Checked ? "and" : "or";
    r.match_case = w.cbx_matchcase->Checked;
    r.wildcards = true;
    r.blank = blank;
    return ConditionAsked(column, r);
}

Asked MonthAsked(const vandrelmark::u_vandrelmark_monthopts& menu, int64_t row, std::string_view column) {
    const int c = ColumnIndex(column);
    if (row < 1 || c < 0) return {};
    const Kind kind = ListedKind(c);
    if (kind != Kind::Date && kind != Kind::DateTime) return {};
    std::optional<CellTest> keeps = MonthTest(Text(menu.dw_1->engine().GetItemString(row, "filtertype")));
    if (!keeps) return {};
    // The "(Blank)" entry holds no date: no month keeps it.
    return Asked{true, rt::text::Lower(column), ColumnIntent{std::move(keeps), false}};
}

CommandRow CommandRowAt(const vandrelmark::u_vandrelmark_dropdown& panel, int64_t row) {
    const rt::dw::DataWindow& rows = panel.dw_buttons->engine();
    const int64_t count = rows.RowCount();
    const rt::NDouble active = rows.GetItemNumber(row, "active");
    // The last rows are told first: without the sort rows, row 1 clears.
    if (row < 1 || row == count || active.IsNull() || *active != 1) return CommandRow::Nothing;
    if (row == count - 1) return CommandRow::Clear;
    if (row == 1) return CommandRow::SortAscending;
    if (row == 2) return CommandRow::SortDescending;
    return CommandRow::Nothing;
}

}  // namespace roads
