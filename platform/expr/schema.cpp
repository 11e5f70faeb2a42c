// The list-backed schema for tests and simple owners.
#include "platform/expr/expr.h"

namespace rt::expr {
namespace {

bool SameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x + 32);
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y + 32);
        if (x != y) return false;
    }
    return true;
}

}  // namespace

SimpleSchema::SimpleSchema(std::vector<Field> fields) : fields_(std::move(fields)) {}

int SimpleSchema::FindField(std::string_view name) const {
    for (size_t i = 0; i < fields_.size(); ++i) {
        if (SameNoCase(fields_[i].name, name)) return static_cast<int>(i);
    }
    return -1;
}

ValueType SimpleSchema::FieldType(int field) const {
    if (field < 0 || static_cast<size_t>(field) >= fields_.size()) return ValueType::String;
    return fields_[static_cast<size_t>(field)].type;
}

std::string SimpleSchema::FieldName(int field) const {
    if (field < 0 || static_cast<size_t>(field) >= fields_.size()) return "";
    return fields_[static_cast<size_t>(field)].name;
}

}  // namespace rt::expr
