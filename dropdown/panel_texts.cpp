// The panel's texts: of_setlanguage loads them from the language table's column and captions OK,
// Cancel, "(Select All)" and the grip's tip.
#include <utility>

#include "dropdown/u_vandrelmark_dropdown.h"
#include "texts/language_table.h"

namespace vandrelmark {

int u_vandrelmark_dropdown::of_setlanguage(const NInt& ai_languagenumber) {
    if (ai_languagenumber.IsNull()) return -1;
    const int32_t li_lang = *ai_languagenumber;
    const std::pair<TextRow, NString*> texts[] = {
        {TextRow::Blank, &is_blank},
        {TextRow::MatchingCase, &is_matchingcase},
        {TextRow::SelectAll, &is_selectall},
        {TextRow::And, &is_and},
        {TextRow::Cancel, &is_cancel},
        {TextRow::ClearFilterFrom, &is_clearfilterfrom},
        {TextRow::ClickAndDragToChangeSizeOfDropdown, &is_clickanddragtochangesizeofdropdown},
        {TextRow::DateFilters, &is_datefilters},
        {TextRow::NumberFilters, &is_numberfilters},
        {TextRow::Ok, &is_ok},
        {TextRow::Or, &is_or},
        {TextRow::SortAToZ, &is_sortatoz},
        {TextRow::SortEarliestToLatest, &is_sortearliesttolatest},
        {TextRow::SortLargestToSmallest, &is_sortlargesttosmallest},
        {TextRow::SortLatestToEarliest, &is_sortlatesttoearliest},
        {TextRow::SortNewestToOldest, &is_sortnewesttooldest},
        {TextRow::SortOldestToNewest, &is_sortoldesttonewest},
        {TextRow::SortSmallestToLargest, &is_sortsmallesttolargest},
        {TextRow::SortZToA, &is_sortztoa},
        {TextRow::TextFilters, &is_textfilters},
        {TextRow::TimeFilters, &is_timefilters},
    };
    {
        // A missing text is loaded as empty: a null blank text would make every filter null.
        const LanguageTexts lds_lang(li_lang);
        if (!lds_lang.ok()) return -1;
        ii_lang = li_lang;
        for (const auto& [row, text] : texts)
            *text = lds_lang.Text(row);
    }
    cb_ok->Text = *is_ok;
    cb_cancel->Text = *is_cancel;
    cbx_1->Text = *is_selectall;
    p_resizer->PowerTipText = *is_clickanddragtochangesizeofdropdown;
    return 0;
}

}  // namespace vandrelmark
