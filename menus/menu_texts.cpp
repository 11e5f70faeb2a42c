// The two menus' text loaders: the shown text of every row comes from one column of the language table,
// each row found by its fixed English key (with its kind where one key stands in several lists); the keys
// themselves never change.
#include <array>
#include <string_view>

#include "menus/u_vandrelmark_monthopts.h"
#include "menus/u_vandrelmark_predeffilters.h"
#include "texts/language_table.h"

namespace vandrelmark {

namespace {

template <class Menu>
struct MenuText {
    TextRow row;                  // of the language table
    rt::NString Menu::*variable;  // where the menu keeps the text
};

// Several entries may name the same variable, as one text can stand in more than one list row; the
// expression is what has to be different in each entry.
template <class Menu>
struct RowSearch {
    std::string_view expression;  // finds exactly one row of the menu's list
    rt::NString Menu::*variable;  // the text it is given
};

using P = u_vandrelmark_predeffilters;
using M = u_vandrelmark_monthopts;

constexpr std::array<MenuText<P>, 33> kPredefTexts = {{
    {TextRow::AboveAverage, &P::is_aboveaverage},
    {TextRow::AfterEllipsis, &P::is_after_ellipsis},
    {TextRow::AllDatesInThePeriodEllipsis, &P::is_alldatesintheperiod_ellipsis},
    {TextRow::BeforeEllipsis, &P::is_before_ellipsis},
    {TextRow::BeginsWithEllipsis, &P::is_beginswith_ellipsis},
    {TextRow::BelowAverage, &P::is_belowaverage},
    {TextRow::BetweenEllipsis, &P::is_between_ellipsis},
    {TextRow::ContainsEllipsis, &P::is_contains_ellipsis},
    {TextRow::CustomFilterEllipsis, &P::is_customfilter_ellipsis},
    {TextRow::DoesNotContainEllipsis, &P::is_doesnotcontain_ellipsis},
    {TextRow::DoesNotEqualEllipsis, &P::is_doesnotequal_ellipsis},
    {TextRow::EndsWithEllipsis, &P::is_endswith_ellipsis},
    {TextRow::EqualsEllipsis, &P::is_equals_ellipsis},
    {TextRow::GreaterThanOrEqualToEllipsis, &P::is_greaterthanorequalto_ellipsis},
    {TextRow::GreaterThanEllipsis, &P::is_greaterthan_ellipsis},
    {TextRow::LastMonth, &P::is_lastmonth},
    {TextRow::LastQuarter, &P::is_lastquarter},
    {TextRow::LastWeek, &P::is_lastweek},
    {TextRow::LastYear, &P::is_lastyear},
    {TextRow::LessThanOrEqualToEllipsis, &P::is_lessthanorequalto_ellipsis},
    {TextRow::LessThanEllipsis, &P::is_lessthan_ellipsis},
    {TextRow::NextMonth, &P::is_nextmonth},
    {TextRow::NextQuarter, &P::is_nextquarter},
    {TextRow::NextWeek, &P::is_nextweek},
    {TextRow::NextYear, &P::is_nextyear},
    {TextRow::ThisMonth, &P::is_thismonth},
    {TextRow::ThisQuarter, &P::is_thisquarter},
    {TextRow::ThisWeek, &P::is_thisweek},
    {TextRow::ThisYear, &P::is_thisyear},
    {TextRow::Today, &P::is_today},
    {TextRow::Tomorrow, &P::is_tomorrow},
    {TextRow::YearToDate, &P::is_yeartodate},
    {TextRow::Yesterday, &P::is_yesterday},
}};

// There are 39 rows for 33 texts because the four greater and less comparisons stand under both
// Num and Time, and "Between..." under Num, Time and Date. Those searches need the datatype as
// well; by key alone they would all stop at the first such row and leave the later ones without
// their text. The keys are compared as data, so they must match the list's filtertype values and
// are not to be translated.
constexpr std::array<RowSearch<P>, 39> kPredefRows = {{
    {"filtertype = 'Equals...'", &P::is_equals_ellipsis},
    {"filtertype = 'Does Not Equal...'", &P::is_doesnotequal_ellipsis},
    {"filtertype = 'Begins With...'", &P::is_beginswith_ellipsis},
    {"filtertype = 'Ends With...'", &P::is_endswith_ellipsis},
    {"filtertype = 'Contains...'", &P::is_contains_ellipsis},
    {"filtertype = 'Does Not Contain...'", &P::is_doesnotcontain_ellipsis},
    {"filtertype = 'Greater Than...' and datatype = 'Num'", &P::is_greaterthan_ellipsis},
    {"filtertype = 'Greater Than Or Equal To...' and datatype = 'Num'", &P::is_greaterthanorequalto_ellipsis},
    {"filtertype = 'Less Than...' and datatype = 'Num'", &P::is_lessthan_ellipsis},
    {"filtertype = 'Less Than Or Equal To...' and datatype = 'Num'", &P::is_lessthanorequalto_ellipsis},
    {"filtertype = 'Between...' and datatype = 'Num'", &P::is_between_ellipsis},
    {"filtertype = 'Above Average'", &P::is_aboveaverage},
    {"filtertype = 'Below Average'", &P::is_belowaverage},
    {"filtertype = 'Greater Than...' and datatype = 'Time'", &P::is_greaterthan_ellipsis},
    {"filtertype = 'Greater Than Or Equal To...' and datatype = 'Time'",
     &P::is_greaterthanorequalto_ellipsis},
    {"filtertype = 'Less Than...' and datatype = 'Time'", &P::is_lessthan_ellipsis},
    {"filtertype = 'Less Than Or Equal To...' and datatype = 'Time'", &P::is_lessthanorequalto_ellipsis},
    {"filtertype = 'Between...' and datatype = 'Time'", &P::is_between_ellipsis},
    {"filtertype = 'Before...'", &P::is_before_ellipsis},
    {"filtertype = 'After...'", &P::is_after_ellipsis},
    {"filtertype = 'Between...' and datatype = 'Date'", &P::is_between_ellipsis},
    {"filtertype = 'Tomorrow'", &P::is_tomorrow},
    {"filtertype = 'Today'", &P::is_today},
    {"filtertype = 'Yesterday'", &P::is_yesterday},
    {"filtertype = 'Next Week'", &P::is_nextweek},
    {"filtertype = 'This Week'", &P::is_thisweek},
    {"filtertype = 'Last Week'", &P::is_lastweek},
    {"filtertype = 'Next Month'", &P::is_nextmonth},
    {"filtertype = 'This Month'", &P::is_thismonth},
    {"filtertype = 'Last Month'", &P::is_lastmonth},
    {"filtertype = 'Next Quarter'", &P::is_nextquarter},
    {"filtertype = 'This Quarter'", &P::is_thisquarter},
    {"filtertype = 'Last Quarter'", &P::is_lastquarter},
    {"filtertype = 'Next Year'", &P::is_nextyear},
    {"filtertype = 'This Year'", &P::is_thisyear},
    {"filtertype = 'Last Year'", &P::is_lastyear},
    {"filtertype = 'Year to Date'", &P::is_yeartodate},
    {"filtertype = 'All Dates in the Period...'", &P::is_alldatesintheperiod_ellipsis},
    {"filtertype = 'Custom Filter...'", &P::is_customfilter_ellipsis},
}};

constexpr std::array<MenuText<M>, 16> kMonthTexts = {{
    {TextRow::Quarter1, &M::is_quarter1},
    {TextRow::Quarter2, &M::is_quarter2},
    {TextRow::Quarter3, &M::is_quarter3},
    {TextRow::Quarter4, &M::is_quarter4},
    {TextRow::January, &M::is_january},
    {TextRow::February, &M::is_february},
    {TextRow::March, &M::is_march},
    {TextRow::April, &M::is_april},
    {TextRow::May, &M::is_may},
    {TextRow::June, &M::is_june},
    {TextRow::July, &M::is_july},
    {TextRow::August, &M::is_august},
    {TextRow::September, &M::is_september},
    {TextRow::October, &M::is_october},
    {TextRow::November, &M::is_november},
    {TextRow::December, &M::is_december},
}};

// Each key stands once in this list, so filtertype alone finds the row and every text is used
// exactly once.
constexpr std::array<RowSearch<M>, 16> kMonthRows = {{
    {"filtertype = 'Quarter 1'", &M::is_quarter1},
    {"filtertype = 'Quarter 2'", &M::is_quarter2},
    {"filtertype = 'Quarter 3'", &M::is_quarter3},
    {"filtertype = 'Quarter 4'", &M::is_quarter4},
    {"filtertype = 'January'", &M::is_january},
    {"filtertype = 'February'", &M::is_february},
    {"filtertype = 'March'", &M::is_march},
    {"filtertype = 'April'", &M::is_april},
    {"filtertype = 'May'", &M::is_may},
    {"filtertype = 'June'", &M::is_june},
    {"filtertype = 'July'", &M::is_july},
    {"filtertype = 'August'", &M::is_august},
    {"filtertype = 'September'", &M::is_september},
    {"filtertype = 'October'", &M::is_october},
    {"filtertype = 'November'", &M::is_november},
    {"filtertype = 'December'", &M::is_december},
}};

// Reads the menu's texts from `column` of the language table, then gives each row of `list` its text.
// The table is released before the list is touched.
template <class Menu, size_t T, size_t R>
int LoadTexts(Menu& menu, const rt::NInt& column, const std::array<MenuText<Menu>, T>& texts,
              const std::array<RowSearch<Menu>, R>& rows) {
    if (column.IsNull() || *column < kEnglishColumn || *column > kLastLanguageColumn) return -1;
    {
        LanguageTexts table(*column);
        if (!table.ok()) return -1;
        for (const MenuText<Menu>& t : texts)
            menu.*t.variable = table.Text(t.row);
    }
    rt::dw::DataWindow& list = menu.dw_1->engine();
    const int64_t li_rows = list.RowCount();
    for (const RowSearch<Menu>& r : rows) {
        const int64_t li_row = list.Find(r.expression, 1, li_rows);
        if (li_row > 0) list.SetItem(li_row, "displaytext", std::string_view(*(menu.*r.variable)));
    }
    return 0;
}

}  // namespace

// Gives -1 for a null or out-of-range number or an unusable table, otherwise 0. The menu type is
// deduced from this object and from both tables, so passing the other menu's table does not
// compile.
int u_vandrelmark_predeffilters::of_setlanguage(const NInt& ai_languagenumber) {
    return LoadTexts(*this, ai_languagenumber, kPredefTexts, kPredefRows);
}

// Works by the same steps and results as the predefined menu's version, on this menu's own
// variables and list.
int u_vandrelmark_monthopts::of_setlanguage(const NInt& ai_languagenumber) {
    return LoadTexts(*this, ai_languagenumber, kMonthTexts, kMonthRows);
}

}  // namespace vandrelmark
