// Values typed by a user become parts of filter expressions. Whatever the value, the filter the panel builds
// must compile, must be accepted by the DataWindow, and must test the value, not run it: an "equals" on a
// text column keeps the row holding exactly that value, and an in-list of checked values keeps exactly the
// rows holding them. Any other outcome traps.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dataobjects/dataobjects.h"
#include "filterlogic/column_kinds.h"
#include "filterlogic/conditions.h"
#include "platform/core/strings.h"
#include "platform/dw/datawindow.h"
#include "platform/dw/registry.h"

namespace {

constexpr std::string_view kHost = R"srd(
table(column=(type=char(200) name=txt) column=(type=decimal(4) name=num) column=(type=date name=d)
 column=(type=datetime name=dt) column=(type=time name=t))
data("Oslo",1.5,"2024-01-31","2024-01-31 10:00:00","10:00:00", "oslo",2,"2024-02-29","2024-02-29 00:00:00",
 "23:59:59", "",null,null,null,null, null,-3,"1999-12-31","1999-12-31 23:59:59","00:00:00",))srd";

constexpr const char* kOperators[] = {
    "equals",
    "does not equal",
    "is greater than",
    "is greater than or equal to",
    "is less than",
    "is less than or equal to",
    "begins with",
    "does not begin with",
    "ends with",
    "does not end with",
    "contains",
    "does not contain",
    "EQUALS",
    "like",
    "",
    "in",
};

struct Column {
    const char* name;
    const char* kind;
};
constexpr Column kColumns[] = {
    {"txt", "char("}, {"num", "decim"}, {"d", "date"}, {"dt", "datet"}, {"t", "time"}};

constexpr std::string_view kBlank = "(Blank)";

struct Setup {
    std::shared_ptr<rt::dw::ObjectRegistry> registry = std::make_shared<rt::dw::ObjectRegistry>();
    std::unique_ptr<rt::dw::ScopedRegistry> scope;
    Setup() {
        vandrelmark::RegisterDataObjects(*registry);
        if (registry->Register("d_fuzz_host", kHost)) __builtin_trap();
        scope = std::make_unique<rt::dw::ScopedRegistry>(registry);
    }
};

// The host's rows plus one holding `value` in its text column.
void Fill(rt::dw::DataStore& host, std::string_view value) {
    if (host.SetDataObject("d_fuzz_host") != 1) __builtin_trap();
    host.SetItem(host.InsertRow(0), "txt", rt::Value::String(std::string(value)));
}

// Whether a row holding exactly `value` is among the rows the filter shows.
bool Kept(rt::dw::DataStore& host, std::string_view value) {
    for (int64_t r = 1; r <= host.RowCount(); ++r) {
        rt::NString v = host.GetItemString(r, "txt");
        if (!rt::IsNull(v) && *v == value) return true;
    }
    return false;
}

void CheckConditions(std::string_view op, const Column& column, std::string_view value, bool match_case) {
    vandrelmark::ConditionRequest request;
    request.operator1 = rt::NString(std::string(op));
    request.value1 = rt::NString(std::string(value));
    request.match_case = match_case;
    vandrelmark::ConditionResult result = vandrelmark::BuildConditions(
        request, {column.name, vandrelmark::FindColumnKind(column.kind), std::string(kBlank)});
    if (!result.ok()) return;

    rt::dw::DataStore host;
    Fill(host, value);
    if (host.SetFilter(result.filters.column_filter) != 1) __builtin_trap();  // the value broke the filter
    if (host.Filter() != 1) __builtin_trap();

    rt::dw::DataStore list("d_vandrelmark");
    if (list.SetFilter(result.filters.list_filter) != 1) __builtin_trap();

    // An exact "equals" on the text column keeps the row holding the value, whatever it contains.
    const bool plain = !value.empty() && value != kBlank &&
                       value.find_first_of("*?") == std::string_view::npos && rt::text::Trim(value) == value;
    if (plain && std::string_view(column.kind) == "char(" && (op == "equals" || op == "EQUALS")) {
        if (!Kept(host, value)) __builtin_trap();
    }

    // A "%" or "_" in a value is the character itself: a text operator keeps the row holding the value and
    // not the row holding it with those characters written as "x".
    const bool text_op = op == "begins with" || op == "ends with" || op == "contains";
    if (plain && std::string_view(column.kind) == "char(" && text_op &&
        value.find_first_of("%_") != std::string_view::npos) {
        if (!Kept(host, value)) __builtin_trap();
        std::string other(value);
        for (char& c : other) {
            if (c == '%' || c == '_') c = 'x';
        }
        Fill(host, other);
        if (host.SetFilter(result.filters.column_filter) != 1 || host.Filter() != 1) __builtin_trap();
        if (Kept(host, other)) __builtin_trap();
    }
}

void CheckValueList(const std::vector<rt::NString>& items, bool negate) {
    const vandrelmark::ColumnKind* kind = vandrelmark::FindColumnKind("char(");
    std::string filter = vandrelmark::ValueListFilter("txt", *kind, items, negate, kBlank);
    if (filter.empty()) return;
    rt::dw::DataStore host;
    for (const rt::NString& item : items) {
        if (rt::IsNull(item)) continue;
        Fill(host, *item);
        if (host.SetFilter(filter) != 1 || host.Filter() != 1) __builtin_trap();
        // A listed value is kept by the in-list and hidden by the Not in-list (the blank entry aside).
        if (*item != kBlank && !item->empty() && Kept(host, *item) == negate) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Setup setup;
    if (size < 2) return 0;
    const uint8_t op = data[0] % std::size(kOperators);
    const uint8_t col = (data[1] & 0x7f) % std::size(kColumns);
    const bool flag = (data[1] & 0x80) != 0;
    std::string_view rest(reinterpret_cast<const char*>(data + 2), size - 2);
    if (rest.size() > 4096) return 0;

    // The first piece is a condition's value; every piece is an item of a checked-value list.
    std::vector<rt::NString> items;
    size_t start = 0;
    while (start <= rest.size() && items.size() < 16) {
        size_t end = rest.find('\0', start);
        if (end == std::string_view::npos) end = rest.size();
        items.emplace_back(std::string(rest.substr(start, end - start)));
        start = end + 1;
    }
    CheckConditions(kOperators[op], kColumns[col], *items.front(), flag);
    CheckValueList(items, flag);
    return 0;
}
