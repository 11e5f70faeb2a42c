// Internal to dialogs/: the temporary DataStore on the language table d_vandrelmark_languages through which
// each dialog's text loader reads its texts, one per fixed row, in one language column.
//
//   LanguageRows lds_lang(li_lang, 98);         // the table, if it has column li_lang and rows up to 98
//   if (!lds_lang.ok()) return -1;              // nothing read, nothing changed
//   is_ok = lds_lang.Text(79);                  // "OK" in English
#pragma once

#include <string>

#include "platform/core/nullable.h"
#include "platform/dw/datawindow.h"

namespace vandrelmark::detail {

inline constexpr const char* kLanguageTable = "d_vandrelmark_languages";
// The table's language columns: 2 English, 3 to 7 the further languages.
inline constexpr int kFirstLanguageColumn = 2;
inline constexpr int kLastLanguageColumn = 7;

class LanguageRows {
  public:
    // Opens the table in the registry in force for reading `column`, whose texts the loader reads from
    // rows up to `last_row`.
    LanguageRows(const rt::NInt& column, int last_row);
    LanguageRows(const LanguageRows&) = delete;
    LanguageRows& operator=(const LanguageRows&) = delete;

    // True when the table is registered, `column` is one of its language columns (2 to 7) and it has every
    // row up to the loader's last one: only then does the loader read.
    bool ok() const { return ok_; }
    // The text of `row` in the column; a null cell reads as "".
    std::string Text(int row) const;

  private:
    rt::dw::DataStore store_;
    int column_ = 0;
    bool ok_ = false;
};

}  // namespace vandrelmark::detail
