// The host's choice of language: the language table's column for the panel objects and the restore
// prompt, and the default tip text in that language.
#include "service/n_cst_vandrelmark.h"
#include "texts/language_table.h"

namespace vandrelmark {

int n_cst_vandrelmark::of_setlanguage(const NInt& ai_languagenumber) {
    const std::optional<int> column = LanguageColumn(ai_languagenumber);
    if (!column) return -1;
    const LanguageTexts lds_lang(*column);
    if (!lds_lang.ok()) return -1;
    ii_language = *column;
    defaulttiptext = lds_lang.Text(TextRow::ShowingAll);
    return 0;
}

}  // namespace vandrelmark
