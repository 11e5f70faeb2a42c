// Reading the dialogs' texts from the language table.
#include "dialogs/language_rows.h"

namespace vandrelmark::detail {

// Every failed check returns early and leaves `ok_` false. The null test must come before the
// column is dereferenced, and the table must be set before its columns and rows are counted.
LanguageRows::LanguageRows(const rt::NInt& column, int last_row) {
    if (column.IsNull() || *column < kFirstLanguageColumn || *column > kLastLanguageColumn) return;
    if (store_.SetDataObject(kLanguageTable) != 1) return;
    if (static_cast<int>(store_.definition().columns.size()) < *column) return;
    if (store_.RowCount() < last_row) return;
    column_ = *column;
    ok_ = true;
}

// Call it only when ok() is true; otherwise `column_` is still 0.
std::string LanguageRows::Text(int row) const {
    const rt::NString text = store_.GetItemString(row, column_);
    return text.IsNull() ? std::string() : *text;
}

}  // namespace vandrelmark::detail
