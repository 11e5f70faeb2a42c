// The language table d_vandrelmark_languages as every text loader of the add-on reads it: a temporary
// DataStore on the table, one read per text by row number in one language column.
//
//   std::optional<int> column = LanguageColumn(0);     // 2, English
//   LanguageTexts texts(*column);
//   if (texts.ok()) tip = texts.Text(TextRow::ShowingAll);  // "(Showing All)"
#pragma once

#include <optional>
#include <string>

#include "platform/core/nullable.h"
#include "platform/dw/datawindow.h"
#include "texts/text_rows.h"

namespace vandrelmark {

inline constexpr const char* kLanguageTable = "d_vandrelmark_languages";
// The table's language columns: 2 English, 3 to 7 the further languages.
inline constexpr int kEnglishColumn = 2;
inline constexpr int kLastLanguageColumn = 7;

// The language column for a host's language number (0 English to 5): the number plus 2. nullopt for a null
// number or one outside 0..5.
std::optional<int> LanguageColumn(const rt::NInt& language_number);

// One loader's temporary view of the table, released when it goes out of scope.
class LanguageTexts {
  public:
    // Opens the table (the definition the registry in force holds under kLanguageTable, else the one built
    // into the add-on) for reading in `column`.
    explicit LanguageTexts(int column);

    // True when the table is there and `column` is one of its language columns (2 to 7).
    bool ok() const { return ok_; }
    // The text of `row` in the column; "" for a null cell, for a row the table lacks and when !ok().
    std::string Text(int row) const;
    std::string Text(TextRow row) const { return Text(static_cast<int>(row)); }
    // The rows of the table; 0 when !ok().
    int64_t RowCount() const;

  private:
    rt::dw::DataStore store_;
    int column_;
    bool ok_ = false;
};

}  // namespace vandrelmark
