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

// Puts the texts of a chosen language into the two menus. Each menu's of_setlanguage hands
// LoadTexts the column number and two tables of its own: one says which row of the language table
// fills which text variable, the other which row of the menu's list shows that variable. The
// variables are the link between the two steps, so all of them are filled before the first list
// row is written. Pointers to members let one template serve both menu classes.
template <class Menu>
struct TextRow {
    int row;                      // of the language table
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

// The numbers run without a gap from 14 to 46, which makes the 33 entries of the array size.
// Change the size together with the entries: too many do not compile, but too few leave a tail of
// empty entries with a null member pointer, which LoadTexts would follow.
constexpr std::array<TextRow<P>, 33> kPredefTexts = {{
    {14, &P::is_aboveaverage},
    {15, &P::is_after_ellipsis},
    {16, &P::is_alldatesintheperiod_ellipsis},
    {17, &P::is_before_ellipsis},
    {18, &P::is_beginswith_ellipsis},
    {19, &P::is_belowaverage},
    {20, &P::is_between_ellipsis},
    {21, &P::is_contains_ellipsis},
    {22, &P::is_customfilter_ellipsis},
    {23, &P::is_doesnotcontain_ellipsis},
    {24, &P::is_doesnotequal_ellipsis},
    {25, &P::is_endswith_ellipsis},
    {26, &P::is_equals_ellipsis},
    {27, &P::is_greaterthanorequalto_ellipsis},
    {28, &P::is_greaterthan_ellipsis},
    {29, &P::is_lastmonth},
    {30, &P::is_lastquarter},
    {31, &P::is_lastweek},
    {32, &P::is_lastyear},
    {33, &P::is_lessthanorequalto_ellipsis},
    {34, &P::is_lessthan_ellipsis},
    {35, &P::is_nextmonth},
    {36, &P::is_nextquarter},
    {37, &P::is_nextweek},
    {38, &P::is_nextyear},
    {39, &P::is_thismonth},
    {40, &P::is_thisquarter},
    {41, &P::is_thisweek},
    {42, &P::is_thisyear},
    {43, &P::is_today},
    {44, &P::is_tomorrow},
    {45, &P::is_yeartodate},
    {46, &P::is_yesterday},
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

// Continues in the language table right after the predefined menu's last row: 47 to 50 are the
// quarters, 51 to 62 the months.
constexpr std::array<TextRow<M>, 16> kMonthTexts = {{
    {47, &M::is_quarter1},
    {48, &M::is_quarter2},
    {49, &M::is_quarter3},
    {50, &M::is_quarter4},
    {51, &M::is_january},
    {52, &M::is_february},
    {53, &M::is_march},
    {54, &M::is_april},
    {55, &M::is_may},
    {56, &M::is_june},
    {57, &M::is_july},
    {58, &M::is_august},
    {59, &M::is_september},
    {60, &M::is_october},
    {61, &M::is_november},
    {62, &M::is_december},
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
int LoadTexts(Menu& menu, const rt::NInt& column, const std::array<TextRow<Menu>, T>& texts,
              const std::array<RowSearch<Menu>, R>& rows) {
    // The null test has to come first, since the comparisons read the value. Both end columns are
    // accepted; a refused number leaves the variables and the list as they were.
    if (column.IsNull() || *column < kEnglishColumn || *column > kLastLanguageColumn) return -1;
    {
        LanguageTexts table(*column);
        // Leaving here, before the first assignment, keeps the previous language's texts whole
        // when the table cannot be used.
        if (!table.ok()) return -1;
        for (const TextRow<Menu>& t : texts)
            menu.*t.variable = table.Text(t.row);
    }
    rt::dw::DataWindow& list = menu.dw_1->engine();
    const int64_t li_rows = list.RowCount();
    for (const RowSearch<Menu>& r : rows) {
        // The search goes by filtertype while the text is written to displaytext, so a later
        // change of language still finds the same rows. A result of 0 (no match) or below (an
        // error) skips the entry, and the remaining rows still get their texts.
        const int64_t li_row = list.Find(r.expression, 1, li_rows);
        if (li_row > 0) list.SetItem(li_row, "displaytext", std::string_view(*(menu.*r.variable)));
    }
    // Means that the texts were read; a list row that was not found does not change the result.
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
