// A host table and a value store for the filter-building suites: every kind of column the panel filters,
// with nulls, blanks, quotes, tildes and wildcard characters in the values, and helpers that apply a filter
// and name the rows it keeps.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/strings.h"
#include "platform/dw/datawindow.h"
#include "platform/dw/definition.h"

namespace vandrelmark::testing {

inline constexpr const char* kHostTable = R"srd(
table(column=(type=long name=id) column=(type=char(40) name=city) column=(type=long name=qty)
 column=(type=decimal(2) name=price) column=(type=date name=order_date)
 column=(type=datetime name=stamp) column=(type=time name=at) sort="id A")
)srd";

// The value list's columns, in the order of the value-list object.
inline constexpr const char* kStoreTable = R"srd(
table(column=(type=char(1) name=check dbname="Check" initial="1") column=(type=char(256) name=item dbname="Item")
 column=(type=number name=numericitem) column=(type=date name=dateitem) column=(type=datetime name=datetimeitem)
 column=(type=time name=timeitem) column=(type=char(1) name=checkyear initial="1")
 column=(type=char(1) name=checkmonth initial="1") sort="item A")
)srd";

using Cell = std::optional<std::string>;
struct HostRow {
    Cell city, qty, price, order_date, stamp, at;
};

// Rows 1 to 11: ids equal row numbers.
inline const std::vector<HostRow>& HostRows() {
    static const std::vector<HostRow> rows = {
        {"Berlin", "5", "1.5", "2024-01-05", "2024-01-05 10:00:00", "10:00:00"},
        {"Bergen", "10", "0.75", "2024-04-10", "2024-04-10 08:30:00", "08:30:00"},
        {"Oslo", "15", "2.25", "2024-05-01", "2024-05-01 23:59:59", "23:59:59"},
        {"berlin", "25", "3", "2023-12-31", "2023-12-31 00:00:00", "00:00:00"},
        {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"", "0", "0", "2024-02-29", "2024-02-29 12:00:00", "12:00:00"},
        {"   ", "-3", "-1.25", "2024-06-15", "2024-06-15 06:00:00", "06:00:00"},
        {"say \"hi\"", "7", "10", "2024-07-01", "2024-07-01 00:00:00", "07:00:00"},
        {"a~b", "57", "5.7", "2024-10-03", "2024-10-03 09:15:00", "09:15:00"},
        {"O'Brien", "105", "100.5", "2024-11-30", "2024-11-30 17:45:00", "17:45:00"},
        {"jo*n", "8", "8.5", "2024-12-24", "2024-12-24 18:00:00", "18:00:00"},
    };
    return rows;
}

inline std::shared_ptr<const rt::dw::Definition> Def(const char* name, const char* text) {
    auto d = rt::dw::LoadDefinition(name, text);
    EXPECT_TRUE(d.definition) << d.error->ToString();
    return d.definition;
}

inline void FillHost(rt::dw::DataWindow& dw) {
    dw.SetDefinition(Def("d_host", kHostTable));
    int id = 0;
    for (const HostRow& r : HostRows()) {
        int64_t row = dw.InsertRow(0);
        dw.SetItem(row, "id", rt::Value::Long(++id));
        const std::pair<const char*, const Cell*> cells[] = {
            {"city", &r.city},   {"qty", &r.qty}, {"price", &r.price}, {"order_date", &r.order_date},
            {"stamp", &r.stamp}, {"at", &r.at}};
        for (const auto& [column, cell] : cells) {
            if (*cell) {
                EXPECT_EQ(dw.SetItem(row, column, std::string_view(**cell)), 1) << column << " " << **cell;
            }
        }
    }
}

// The ids of the rows `filter` keeps in the host, in id order, as "1,3,6"; "refused" when SetFilter
// refuses it.
inline std::string KeptIds(rt::dw::DataWindow& dw, const std::string& filter) {
    if (dw.SetFilter(filter) != 1) return "refused";
    dw.Filter();
    dw.Sort();
    std::string out;
    for (int64_t r = 1; r <= dw.RowCount(); ++r) {
        if (!out.empty()) out += ",";
        out += std::to_string(static_cast<int>(*dw.GetItemNumber(r, "id")));
    }
    dw.SetFilter("");
    dw.Filter();
    return out;
}

// The items of the rows `filter` keeps in a store, as a set; {"refused"} when SetFilter refuses it.
inline std::set<std::string> KeptItems(rt::dw::DataWindow& store, const std::string& filter) {
    if (store.SetFilter(filter) != 1) return {"refused"};
    store.Filter();
    std::set<std::string> out;
    for (int64_t r = 1; r <= store.RowCount(); ++r)
        out.insert(*store.GetItemString(r, "item"));
    store.SetFilter("");
    store.Filter();
    return out;
}

}  // namespace vandrelmark::testing
