// Computed fields: their values per row and the type they answer.
#include "platform/dw/datawindow.h"

namespace rt::dw {

bool DataWindow::IsComputedField(std::string_view name) const {
    // A negative index means no such object, so o is tested before it is cast and used; an object
    // of another kind answers false.
    int o = def_.FindObject(name);
    return o >= 0 && def_.objects[static_cast<size_t>(o)].kind == "compute";
}

std::vector<Value> DataWindow::ComputedValues(std::string_view name) const {
    std::vector<Value> out;
    // Row r lands at index r - 1. A missing answer becomes a default Value instead of being
    // skipped, so the result keeps one entry per primary row.
    for (int64_t r = 1; r <= RowCount(); ++r)
        out.push_back(ComputedItem(r, name, Buffer::Primary).value_or(Value()));
    return out;
}

std::optional<Value> DataWindow::ComputedItem(int64_t, const ColumnRef& column, Buffer) const {
    if (column.by_number() || !IsComputedField(column.name())) return std::nullopt;
    return Value::Null(ValueType::String);
}

std::string DataWindow::EvaluateAttribute(const ObjectDef&, const AttrValue& value, int64_t) const {
    return std::string(value.Default());
}

std::string DataWindow::FormatForDisplay(const ColumnRef&, const Value& value) const {
    return ToText(value);
}

std::string DataWindow::ComputedColtype(std::string_view) const {
    return "char(32766)";
}

}  // namespace rt::dw
