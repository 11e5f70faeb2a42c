// The panel's texts: of_setlanguage loads them from the language table's column and captions OK,
// Cancel, "(Select All)" and the grip's tip.
#include <utility>

#include "dropdown/u_vandrelmark_dropdown.h"
#include "texts/language_table.h"

namespace vandrelmark {

int u_vandrelmark_dropdown::of_setlanguage(const NInt& ai_languagenumber) {
    if (ai_languagenumber.IsNull()) return -1;
    const int32_t li_lang = *ai_languagenumber;
    const std::pair<int, NString*> texts[] = {
        {63, &is_blank},
        {64, &is_matchingcase},
        {65, &is_selectall},
        {67, &is_and},
        {69, &is_cancel},
        {70, &is_clearfilterfrom},
        {71, &is_clickanddragtochangesizeofdropdown},
        {73, &is_datefilters},
        {78, &is_numberfilters},
        {79, &is_ok},
        {80, &is_or},
        {85, &is_sortatoz},
        {86, &is_sortearliesttolatest},
        {87, &is_sortlargesttosmallest},
        {88, &is_sortlatesttoearliest},
        {89, &is_sortnewesttooldest},
        {90, &is_sortoldesttonewest},
        {91, &is_sortsmallesttolargest},
        {92, &is_sortztoa},
        {93, &is_textfilters},
        {94, &is_timefilters},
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
