// Opening the language table for one loader and reading its texts.
#include "texts/language_table.h"

#include <memory>

#include "dataobjects/dataobjects.h"
#include "platform/dw/definition.h"
#include "platform/dw/registry.h"

namespace vandrelmark {

namespace {

// The add-on's own copy of the table, read once from the embedded definition.
std::shared_ptr<const rt::dw::Definition> BuiltInTable() {
    // Built on the first call and kept for the process; a failed load is kept too, as a null
    // pointer, and not tried again.
    static const std::shared_ptr<const rt::dw::Definition> table = [] {
        auto text = EmbeddedDefinition(kLanguageTable);
        if (!text) return std::shared_ptr<const rt::dw::Definition>();
        return rt::dw::LoadDefinition(kLanguageTable, *text).definition;
    }();
    return table;
}

}  // namespace

std::optional<int> LanguageColumn(const rt::NInt& language_number) {
    // The limit is 7 - 2 = 5. Checking before adding keeps a huge number from overflowing the sum.
    if (language_number.IsNull() || *language_number < 0 ||
        *language_number > kLastLanguageColumn - kEnglishColumn) {
        return std::nullopt;
    }
    return *language_number + kEnglishColumn;
}

LanguageTexts::LanguageTexts(int column) : column_(column) {
    // Returning early leaves ok_ false, and Text() and RowCount() then do not touch the store.
    if (column < kEnglishColumn || column > kLastLanguageColumn) return;
    if (store_.SetDataObject(kLanguageTable) != 1) {
        auto table = BuiltInTable();
        if (!table) return;
        store_.SetDefinition(table);
    }
    // Columns count from 1, so column 7 needs a table of at least seven; a table from the registry
    // may have fewer.
    ok_ = static_cast<int>(store_.definition().columns.size()) >= column;
}

std::string LanguageTexts::Text(int row) const {
    if (!ok_) return "";
    rt::NString text = store_.GetItemString(row, column_);
    return text.IsNull() ? std::string() : *text;
}

int64_t LanguageTexts::RowCount() const {
    return ok_ ? store_.RowCount() : 0;
}

}  // namespace vandrelmark
