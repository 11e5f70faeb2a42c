// The list-backed schema for tests and simple owners.
#include "platform/expr/expr.h"

#include "platform/core/strings.h"

namespace rt::expr {
// Keeps the fields in a list whose zero-based index serves as the field number in the lookups.
SimpleSchema::SimpleSchema(std::vector<Field> fields) : fields_(std::move(fields)) {}

// Ignores ASCII case; of duplicate names the first wins, and -1 means none.
int SimpleSchema::FindField(std::string_view name) const {
    for (size_t i = 0; i < fields_.size(); ++i) {
        if (text::EqualsAsciiNoCase(fields_[i].name, name)) return static_cast<int>(i);
    }
    return -1;
}

// An invalid number, including the -1 from FindField, gives String instead of failing.
ValueType SimpleSchema::FieldType(int field) const {
    if (field < 0 || static_cast<size_t>(field) >= fields_.size()) return ValueType::String;
    return fields_[static_cast<size_t>(field)].type;
}

std::string SimpleSchema::FieldName(int field) const {
    if (field < 0 || static_cast<size_t>(field) >= fields_.size()) return "";
    return fields_[static_cast<size_t>(field)].name;
}

}  // namespace rt::expr
