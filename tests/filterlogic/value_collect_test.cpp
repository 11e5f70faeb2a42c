// The two roads of collecting a column's values into its value store give one result: on random hosts of
// every column kind (nulls, blanks, case variants, texts equal to the blank text, numbers of one text and
// several values, decimals of one double and several texts, a display-value field, rows hidden by the
// host's filter) and random kept stores (unsorted, with duplicates, null items and checks, rows of every
// status, rows in the filter buffer), the recipe row by row and the road that reads each value once leave
// the store with the same rows in the same order, every item and row status alike, the same filter and
// sort, and report the same blank entry; likewise the filling with an item limit, Find per value against
// a hash set.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "dataobjects/dataobjects.h"
#include "filterlogic/column_kinds.h"
#include "filterlogic/value_collect.h"
#include "platform/dw/datawindow.h"
#include "platform/dw/registry.h"

namespace vandrelmark {
namespace {

using rt::Value;
using rt::ValueType;
using rt::dw::Buffer;
using rt::dw::DataStore;
using rt::dw::DataWindow;

constexpr const char* kGrid = R"srd(
table(column=(type=long name=id) column=(type=char(40) name=city) column=(type=long name=qty)
 column=(type=number name=score) column=(type=real name=rating) column=(type=decimal(2) name=price)
 column=(type=decimal name=exact) column=(type=ulong name=points) column=(type=int name=visits)
 column=(type=date name=hired) column=(type=datetime name=updated) column=(type=timestamp name=stamp)
 column=(type=time name=starts) column=(type=char(1) name=grade values="Junior~tJ/Senior~tS/"))
column(band=detail id=14 x="0" y="0" width="100" height="60" name=grade edit.codetable=yes)
compute(band=detail expression="lookupdisplay(grade)" x="0" y="0" height="0" width="0" name=vlkztcmp_grade)
)srd";

// The listed fields with their kind keys, as the value list finds them.
struct Field {
    const char* name;
    const char* kind;
};
constexpr Field kFields[] = {{"city", "char("},         {"qty", "long"},    {"score", "numbe"},
                             {"rating", "real"},        {"price", "decim"}, {"exact", "decim"},
                             {"points", "ulong"},       {"visits", "int"},  {"hired", "date"},
                             {"updated", "datet"},      {"stamp", "times"}, {"starts", "time"},
                             {"vlkztcmp_grade", "char"}};

double Bits(uint64_t b) {
    return std::bit_cast<double>(b);
}

// A pool of items per column: repeats, nulls and the values that stretch a road's assumptions.
std::vector<Value> ItemsFor(std::string_view column) {
    auto S = [](const char* s) { return Value::String(s); };
    auto N = [](double d) { return Value::Double(d); };
    auto D = [](const char* s) { return Value::Dec(*rt::Decimal::Parse(s)); };
    if (column == "city" || column == "grade") {
        return {S("Oslo"),  S("oslo"),    S("OSLO"),   S(""),       S("   "),        S(" Oslo"),
                S("Oslo "), S("(Blank)"), S("Zürich"), S("zürich"), S("say \"hi\""), S("~t"),
                S("J"),     S("S"),       S("X"),      Value()};
    }
    if (column == "qty" || column == "points" || column == "visits") {
        return {Value::Long(0),      Value::Long(7), Value::Long(-3),
                Value::Long(100000), Value::Long(9), Value()};
    }
    if (column == "score" || column == "rating") {
        return {N(0.0),
                N(-0.0),
                N(1e-20),
                N(2e-20),
                N(2.5),
                N(0.1),
                N(0.30000000000000004),
                N(1e300),
                N(-1e300),
                N(std::numeric_limits<double>::quiet_NaN()),
                N(INFINITY),
                N(Bits(0x7ff8000000000001)),
                N(123456789.125),
                Value()};
    }
    if (column == "price" || column == "exact") {
        return {D("0"),
                D("2.5"),
                D("-3"),
                D("0.100000000000000001"),
                D("0.100000000000000002"),
                D("0.1"),
                D("12345678901234567890.5"),
                D("12345678901234567890.75"),
                Value()};
    }
    if (column == "hired") {
        return {Value::FromDate(*rt::Date::Make(2024, 3, 5)), Value::FromDate(*rt::Date::Make(2023, 12, 31)),
                Value::FromDate(*rt::Date::Make(1, 1, 1)), Value()};
    }
    if (column == "updated" || column == "stamp") {
        return {Value::FromDateTime(*rt::ParseDateTime("2024-03-05 14:07:09")),
                Value::FromDateTime(*rt::ParseDateTime("2024-03-05 14:07:09.000001")),
                Value::FromDateTime(*rt::ParseDateTime("2024-03-05")), Value()};
    }
    return {Value::FromTime(*rt::ParseTime("14:07:09")), Value::FromTime(*rt::ParseTime("00:00:00")),
            Value::FromTime(*rt::ParseTime("23:59:59.999999")), Value()};
}

// Kept store rows: items, typed copies and checks of every sort, some the collecting will meet again.
void FillKeptStore(DataWindow& store, std::mt19937& rng) {
    const std::vector<Value> items = {
        Value::String("Oslo"),       Value::String("oslo"), Value::String("(Blank)"),
        Value::String("2.5"),        Value::String("0"),    Value::String("7"),
        Value::String("2024-03-05"), Value::String(""),     Value()};
    const int rows = static_cast<int>(rng() % 6);
    for (int i = 0; i < rows; ++i) {
        const int64_t r = store.InsertRow(0);
        store.SetItem(r, "item", items[rng() % items.size()]);
        const uint32_t check = rng() % 3;
        store.SetItem(r, "check", check == 2 ? Value() : Value::String(check ? "1" : "0"));
        if (rng() % 2) store.SetItem(r, "numericitem", Value::Double(static_cast<double>(rng() % 4) * 2.5));
        if (rng() % 3 == 0) store.SetItem(r, "dateitem", Value::FromDate(*rt::Date::Make(2024, 3, 5)));
    }
    if (rng() % 3 == 0) store.ResetUpdate();
    if (rng() % 2 && store.RowCount() > 1) {
        store.SetSort("item A");
        store.Sort();
    }
    if (rng() % 5 == 0) {
        store.SetFilter("check = '1'");
        store.Filter();
    }
}

// Everything a caller can see of a store: its rows in each buffer with every item (doubles by their
// bits) and row status, and its filter and sort.
std::string Dump(const DataWindow& store) {
    std::string out =
        store.Describe("DataWindow.Table.Filter") + " | " + store.Describe("DataWindow.Table.Sort");
    for (Buffer b : {Buffer::Primary, Buffer::Filter, Buffer::Delete}) {
        out += "\n[" + std::to_string(static_cast<int>(b)) + "]";
        for (int64_t r = 1;; ++r) {
            auto status = store.GetItemStatus(r, b);
            if (!status) break;
            out += "\n" + std::to_string(static_cast<int>(*status));
            for (int c = 1; c <= 8; ++c) {
                const Value v = *store.GetItem(r, c, b);
                out += " ";
                if (v.is_null()) {
                    out += "null";
                } else if (v.type() == ValueType::Double) {
                    out += std::to_string(std::bit_cast<uint64_t>(v.real()));
                } else {
                    out += "'" + rt::ToText(v) + "'";
                }
            }
        }
    }
    return out;
}

class ValueCollectTest : public ::testing::Test {
  protected:
    ValueCollectTest() {
        EXPECT_TRUE(RegisterDataObjects(*registry_).empty());
        EXPECT_FALSE(registry_->Register("d_grid", kGrid));
    }

    // A host of `rows` random rows, some hidden by its filter.
    void FillHost(DataWindow& host, std::mt19937& rng, int rows) {
        for (int i = 0; i < rows; ++i) {
            const int64_t r = host.InsertRow(0);
            host.SetItem(r, "id", Value::Long(i));
            for (const Field& f : kFields) {
                const std::string column = f.name == std::string("vlkztcmp_grade") ? "grade" : f.name;
                const std::vector<Value> pool = ItemsFor(column);
                host.SetItem(r, column, pool[rng() % pool.size()]);
            }
        }
        if (rng() % 3 == 0) {
            host.SetFilter("id < 20 or id > 45");
            host.Filter();
        }
    }

    std::shared_ptr<rt::dw::ObjectRegistry> registry_ = std::make_shared<rt::dw::ObjectRegistry>();
    rt::dw::ScopedRegistry scope_{registry_};
};

TEST_F(ValueCollectTest, EachValueOnceLeavesTheStoreAsRowByRow) {
    for (uint32_t seed = 1; seed <= 120; ++seed) {
        std::mt19937 rng(seed);
        DataStore host("d_grid");
        FillHost(host, rng, static_cast<int>(rng() % 120));
        for (const Field& f : kFields) {
            SCOPED_TRACE(std::string(f.name) + " seed " + std::to_string(seed));
            const ColumnKind* kind = FindColumnKind(f.kind);
            ASSERT_NE(kind, nullptr);
            DataStore literal("d_vandrelmark"), fast("d_vandrelmark");
            std::mt19937 kept(seed * 31);
            FillKeptStore(literal, kept);
            kept.seed(seed * 31);
            FillKeptStore(fast, kept);
            ASSERT_EQ(Dump(literal), Dump(fast));
            const bool blank_literal = CollectDistinct(host, f.name, *kind, literal, Collecting::RowByRow);
            const bool blank_fast = CollectDistinct(host, f.name, *kind, fast, Collecting::EachValueOnce);
            EXPECT_EQ(blank_literal, blank_fast);
            EXPECT_EQ(Dump(literal), Dump(fast));
        }
    }
}

TEST_F(ValueCollectTest, AHashSetFindsWhatFindFinds) {
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        std::mt19937 rng(seed);
        DataStore host("d_grid");
        FillHost(host, rng, static_cast<int>(rng() % 80));
        const int64_t limits[] = {-1, 0, 1, 3, 9999, std::numeric_limits<int32_t>::min()};
        const int64_t limit = limits[rng() % std::size(limits)];
        for (const Field& f : kFields) {
            SCOPED_TRACE(std::string(f.name) + " seed " + std::to_string(seed) + " limit " +
                         std::to_string(limit));
            const ColumnKind* kind = FindColumnKind(f.kind);
            DataStore literal("d_vandrelmark"), fast("d_vandrelmark");
            std::mt19937 kept(seed * 17);
            FillKeptStore(literal, kept);
            kept.seed(seed * 17);
            FillKeptStore(fast, kept);
            const bool blank_literal =
                CollectFirstValues(host, f.name, *kind, literal, limit, Collecting::RowByRow);
            const bool blank_fast =
                CollectFirstValues(host, f.name, *kind, fast, limit, Collecting::EachValueOnce);
            EXPECT_EQ(blank_literal, blank_fast);
            EXPECT_EQ(Dump(literal), Dump(fast));
        }
    }
}

}  // namespace
}  // namespace vandrelmark
