// Counting the texts of a language column.
#include "demo/language_check.h"

#include "texts/language_table.h"

namespace vandrelmark::demo {

namespace {
// Row 1 of the table names its languages; the add-on's texts are the rows below it.
constexpr int kNamesRow = 1;
}  // namespace

std::string LanguageWarning(int language) {
    const std::optional<int> column = vandrelmark::LanguageColumn(language);
    if (!column) return "";
    const vandrelmark::LanguageTexts texts(*column);
    if (!texts.ok()) return "";
    int64_t total = 0, held = 0;
    for (int row = kNamesRow + 1; row <= texts.RowCount(); ++row) {
        ++total;
        if (!texts.Text(row).empty()) ++held;
    }
    if (held == total) return "";
    std::string column_name = "column " + std::to_string(*column) + " of the language table";
    const std::string name = texts.Text(kNamesRow);
    if (!name.empty()) column_name += " (" + name + ")";
    const std::string of_all = " of the add-on's " + std::to_string(total) + " texts";
    return "--lang " + std::to_string(language) + " reads " + column_name +
           (held == 0 ? ", which holds none" + of_all + ": the add-on shows no text"
                      : ", which holds only " + std::to_string(held) + of_all + ": the others show empty");
}

}  // namespace vandrelmark::demo
