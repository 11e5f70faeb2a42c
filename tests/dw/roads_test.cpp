// The engine's fast roads give what its literal roads give: on random DataWindows of every column kind
// (nulls, repeats, case variants, the ends of the ranges, rows of every status, rows in the filter and
// delete buffers, sorted, inserted among hidden rows, copied and discarded), Filter tested row by row in
// the rows' order and Filter in the order of the slots, and Sort comparing the rows' values pairwise and
// Sort on keys computed once per row, leave every buffer with the same rows in the same order, every item
// alike. Among the filters are those whose value at a row depends on other rows or on the row's place,
// through computed fields too, which only the rows' own order answers; among the sorts those by every kind,
// by computed fields and expressions, and by several items.
#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "tests/dw/fixtures.h"

namespace rt::dw {
namespace {

using testing::DataWindowTest;

constexpr const char* kKinds = R"srd(
table(column=(type=long name=id) column=(type=char(20) name=name) column=(type=long name=qty)
 column=(type=decimal(2) name=price) column=(type=number name=score) column=(type=real name=rating)
 column=(type=date name=day) column=(type=datetime name=stamp) column=(type=time name=at)
 column=(type=int name=visits) column=(type=ulong name=points)
 column=(type=char(1) name=grade values="Junior~tJ/Senior~tS/") column=(type=datetime name=never))
column(band=detail id=12 x="0" y="0" width="100" height="60" name=grade edit.codetable=yes)
compute(band=detail expression="lookupdisplay(grade)" x="0" y="0" height="0" width="0" name=shown)
compute(band=detail expression="getrow()" x="0" y="0" height="0" width="0" name=place)
compute(band=detail expression="place * 2" x="0" y="0" height="0" width="0" name=twice)
compute(band=detail expression="lower(name)" x="0" y="0" height="0" width="0" name=lowered)
)srd";

constexpr int kColumns = 13;  // the last, never, is never given a value

// A random item for column `c` (1-based): few distinct values, so that values repeat; nulls, "", blanks,
// case variants and the initial date among them.
Value RandomItem(int c, std::mt19937& rng) {
    if (rng() % 7 == 0 || c == kColumns) return Value();
    const uint32_t k = rng() % 6;
    switch (c) {
        case 1:
            return Value::Long(static_cast<int32_t>(rng() % 1000));
        case 2: {
            const char* names[] = {"Oslo", "oslo", "OSLO", "", "   ", "Bergen", "Zürich", "zürich"};
            return Value::String(names[rng() % 8]);
        }
        case 3:
            // Now and then the ends of the range, which no 32-bit key spans.
            if (rng() % 40 == 0) return Value::Long(rng() % 2 ? INT32_MIN : INT32_MAX);
            return Value::Long(static_cast<int32_t>(k) - 2);
        case 4:
            return Value::Dec(*Decimal::Parse(std::to_string(k) + ".5"));
        case 5:
            return Value::Double(k == 5 ? -0.0 : static_cast<double>(k) / 4);
        case 6:
            return Value::Real(static_cast<double>(k) * 1.5);
        case 7:
            return Value::FromDate(
                k == 0 ? Date() : *Date::Make(2023 + static_cast<int>(k % 2), 1 + static_cast<int>(k), 15));
        case 8:
            // Mostly within one hour (keys of 32 bits), now and then days apart.
            if (rng() % 30 == 0)
                return Value::FromDateTime(DateTime(*Date::Make(2024, 3, 1 + static_cast<int>(k)), Time()));
            return Value::FromDateTime(
                DateTime(*Date::Make(2024, 3, 1),
                         *Time::Make(10, static_cast<int>(k) * 7, 0, static_cast<int>(rng() % 3))));
        case 9:
            return Value::FromTime(*Time::Make(static_cast<int>(k) * 3, 30, 0));
        case 10:
            return Value::Integer(static_cast<int32_t>(k));
        case 11:
            return Value::ULong(k == 5 ? UINT32_MAX : static_cast<uint32_t>(k) * 1000);
        case 12:
            return Value::String(k % 2 ? "J" : k == 2 ? "S" : "X");
        default:
            return Value();
    }
}

const char* const kFilters[] = {
    // Answered row by row in the order of the slots.
    "qty > 1",
    "name = 'Oslo'",
    "lower(name) like '%o%'",
    "LOWER(String(name)) Like \"%sl%\"",
    "isnull(lower(name))",
    "lower(name) = '' or trim(name) = ''",
    "month(day) = 3",
    "month(day) in (01,02,03) or isnull(day)",
    "year(day) = 1900",
    "day in (date('2024-03-15'), date('2023-05-15'), date('1900-01-01'))",
    "lower(name) + string(qty) like '%o%1'",
    "price >= 2.5 and score < 1",
    "shown = 'Junior'",
    "lowered like 'o%'",
    "isrownew() or isrowmodified()",
    "if(isrownew(), lower(name), '') = 'oslo'",
    "stamp > datetime('2024-03-03') or at < time('06:00:00')",
    "visits in (1, 2) or points = 3000",
    "name in ('Oslo', 'Bergen')",
    // The row's place and other rows decide.
    "getrow() > 3",
    "name <> name[-1]",
    "getrow() = 1 or lower(name) <> lower(name[-1])",
    "if(getrow() > 4, lower(name), 'x') = 'oslo'",
    "place > 4",
    "twice < 9",
    "qty > avg(qty for all)",
    "score >= max(score for all)",
    "getrow() = currentrow()",
    "getrow() < rowcount() - 2",
    "isnull(never) and qty > 0",
};

// Everything a caller can see of a DataWindow: each buffer's rows with every item (reals by their bits)
// and row status, the filter and the sort.
std::string Dump(const DataWindow& dw) {
    std::string out = dw.Describe("DataWindow.Table.Filter") + " | " + dw.Describe("DataWindow.Table.Sort");
    for (Buffer b : {Buffer::Primary, Buffer::Filter, Buffer::Delete}) {
        out += "\n[" + std::to_string(static_cast<int>(b)) + "]";
        for (int64_t r = 1;; ++r) {
            auto status = dw.GetItemStatus(r, b);
            if (!status) break;
            out += "\n" + std::to_string(static_cast<int>(*status));
            for (int c = 1; c <= kColumns; ++c) {
                const Value v = *dw.GetItem(r, c, b);
                out += " ";
                if (v.is_null()) {
                    out += "null";
                } else if (v.type() == ValueType::Double || v.type() == ValueType::Real) {
                    out += std::to_string(std::bit_cast<uint64_t>(v.real()));
                } else {
                    out += "'" + ToText(v) + "'";
                }
            }
        }
    }
    return out;
}

class RoadsTest : public DataWindowTest {
  protected:
    void SetUp() override { ASSERT_FALSE(registry_->Register("d_kinds", kKinds)); }
};

// One random step, the same on both DataWindows.
void RandomStep(DataWindow& literal, DataWindow& fast, std::mt19937& rng) {
    auto both = [&](auto&& step) {
        step(literal);
        step(fast);
    };
    const uint32_t what = rng() % 10;
    if (what <= 3) {
        const char* filter = what == 0 ? "" : kFilters[rng() % std::size(kFilters)];
        SCOPED_TRACE(filter);
        both([&](DataWindow& dw) {
            ASSERT_EQ(dw.SetFilter(filter), 1);
            dw.Filter();
        });
    } else if (what == 4) {
        const char* sorts[] = {"name A",
                               "name D",
                               "qty D, name A",
                               "qty A",
                               "day A, id D",
                               "day D",
                               "price A",
                               "score D",
                               "rating A, id D",
                               "stamp A",
                               "stamp D, id A",
                               "at A",
                               "visits D",
                               "points A",
                               "grade A",
                               "shown D",
                               "lowered A",
                               "place D",
                               "twice A",
                               "lower(name) D, qty A",
                               "abs(qty) A",
                               "isrownew() D",
                               "name A, day D, id A",
                               "never D",
                               "never A, id D"};
        const char* sort = sorts[rng() % std::size(sorts)];
        both([&](DataWindow& dw) {
            dw.SetSort(sort);
            dw.Sort();
        });
    } else if (what <= 6) {
        // A few rows inserted, at the end or among the others, with random items.
        const int64_t rows = 1 + rng() % 3;
        for (int64_t i = 0; i < rows; ++i) {
            const int64_t before =
                fast.RowCount() == 0 ? 0 : static_cast<int64_t>(rng() % (fast.RowCount() + 1));
            std::vector<Value> items;
            for (int c = 1; c <= kColumns; ++c)
                items.push_back(RandomItem(c, rng));
            both([&](DataWindow& dw) {
                const int64_t r = dw.InsertRow(before);
                for (int c = 1; c <= kColumns; ++c)
                    dw.SetItem(r, c, items[static_cast<size_t>(c - 1)]);
            });
        }
    } else if (what == 7 && fast.RowCount() > 0) {
        const int64_t row = 1 + static_cast<int64_t>(rng() % fast.RowCount());
        both([&](DataWindow& dw) { dw.DeleteRow(row); });
    } else if (what == 8 && fast.FilteredCount() > 0) {
        const int64_t first = 1 + static_cast<int64_t>(rng() % fast.FilteredCount());
        both([&](DataWindow& dw) { dw.RowsDiscard(first, first + 1, Buffer::Filter); });
    } else if (fast.RowCount() > 0) {
        // Rows copied into the filter buffer, or items changed (saved first now and then).
        const int64_t row = 1 + static_cast<int64_t>(rng() % fast.RowCount());
        const int c = 1 + static_cast<int>(rng() % kColumns);
        const Value item = RandomItem(c, rng);
        const bool copy = rng() % 2 == 0, save = rng() % 4 == 0;
        both([&](DataWindow& dw) {
            if (copy) {
                dw.RowsCopy(row, row + 1, Buffer::Primary, dw, 1, Buffer::Filter);
            } else {
                dw.SetItem(row, c, item);
            }
            if (save) dw.ResetUpdate();
        });
    }
}

TEST_F(RoadsTest, FilterAndSortGiveWhatTheirRecipesGive) {
    for (uint32_t seed = 1; seed <= 80; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        DataStore literal("d_kinds"), fast("d_kinds");
        literal.SetRoads(DataWindow::Roads::Literal);
        for (int step = 0; step < 60; ++step) {
            RandomStep(literal, fast, rng);
            ASSERT_EQ(Dump(literal), Dump(fast)) << "after step " << step;
        }
        // Every filter once more on the rows as they stand.
        for (const char* filter : kFilters) {
            SCOPED_TRACE(filter);
            for (DataWindow* dw : {static_cast<DataWindow*>(&literal), static_cast<DataWindow*>(&fast)}) {
                ASSERT_EQ(dw->SetFilter(filter), 1);
                dw->Filter();
            }
            ASSERT_EQ(Dump(literal), Dump(fast));
        }
    }
}

}  // namespace
}  // namespace rt::dw
