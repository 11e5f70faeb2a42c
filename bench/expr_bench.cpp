// Filtering a million rows with a compiled expression (Select over every row) beside SQLite counting the
// same rows with the same predicate (SELECT count(*) FROM t WHERE ...), in one run, on the same data.
// Our rows are held as the DataWindow holds them: one rt::Column per column and the rows as slot ids.
// Each side's time includes compiling or preparing the predicate. The run ends with a table of both times
// and the ratio ours/SQLite per predicate.
//
//   build/bench/expr_bench
//   build/bench/expr_bench --benchmark_filter=like
//   build/bench/expr_bench --benchmark_repetitions=5    # the ratios of the medians
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "bench/orders_data.h"
#include "bench/time_table.h"
#include "platform/core/column.h"
#include "platform/expr/expr.h"

namespace {

using bench::kRows;
using Data = bench::OrdersData;
const Data& TheData() {
    return bench::Orders();
}

// Every fourth distinct city: the 5,000 texts of the in-list.
std::vector<std::string> ListedCities() {
    std::vector<std::string> out;
    // Each name ends in its own index, so the list holds no duplicates.
    for (size_t i = 0; i < TheData().cities.size(); i += 4)
        out.push_back(TheData().cities[i]);
    return out;
}

// ---- Our side: typed columns and a primary buffer of slot ids, as the DataWindow keeps them ---------------

class Rows final : public rt::expr::Schema, public rt::expr::RowSource {
  public:
    Rows() {
        using rt::ValueType;
        // A field's position here is its number everywhere: FindField() returns it, and the fill
        // loop below writes columns_[0] to columns_[4] by it. Reordering the fields means
        // reordering those lines as well.
        fields_ = {{"city", ValueType::String},
                   {"qty", ValueType::Long},
                   {"price", ValueType::Decimal},
                   {"order_date", ValueType::Date},
                   {"name", ValueType::String}};
        for (const auto& f : fields_)
            columns_.emplace_back(f.type);
        // The slots must exist before Set() writes to them by index.
        for (auto& c : columns_)
            c.Resize(kRows);
        const Data& d = TheData();
        for (int64_t r = 0; r < kRows; ++r) {
            const size_t s = static_cast<size_t>(r);
            columns_[0].Set(s, rt::Value::String(d.cities[d.city[r]]));
            columns_[1].Set(s, rt::Value::Long(d.qty[r]));
            // A whole number of cents with two decimals: 1251 becomes exactly 12.51, while SQLite
            // holds the same price as a double.
            columns_[2].Set(s, rt::Value::Dec(*rt::Decimal::FromParts(d.cents[r], 2)));
            columns_[3].Set(s, rt::Value::FromDate(Data::DayDate(d.day[r])));
            columns_[4].Set(s, rt::Value::String(d.name[r]));
            // Row r + 1 lives in slot r, so the mapping is the identity, yet each read still goes
            // through it as it would after a sort or filter.
            primary_.push_back(static_cast<uint32_t>(r));
        }
    }

    int FindField(std::string_view name) const override {
        for (size_t i = 0; i < fields_.size(); ++i) {
            // Lengths are compared first, so a prefix does not match and std::equal cannot read
            // past the shorter name. Case is ignored, and an unknown name gives -1.
            if (fields_[i].name.size() == name.size() &&
                std::equal(name.begin(), name.end(), fields_[i].name.begin(),
                           [](char a, char b) { return std::tolower(a) == std::tolower(b); })) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    rt::ValueType FieldType(int f) const override { return fields_[static_cast<size_t>(f)].type; }
    std::string FieldName(int f) const override { return fields_[static_cast<size_t>(f)].name; }

    int64_t RowCount() const override { return static_cast<int64_t>(primary_.size()); }
    // Rows count from 1, so 0 means that there is no current row.
    int64_t CurrentRow() const override { return 0; }
    rt::Value GetValue(int f, int64_t row) const override {
        // A row outside 1 to RowCount() gives a null of the field's type, so a reference to a row
        // before the first or after the last is harmless.
        if (row < 1 || row > RowCount()) return rt::Value::Null(FieldType(f));
        return columns_[static_cast<size_t>(f)].Get(primary_[static_cast<size_t>(row - 1)]);
    }
    rt::expr::RowStatus GetRowStatus(int64_t) const override { return rt::expr::RowStatus::NotModified; }
    rt::NString LookupDisplay(int f, int64_t row) const override { return rt::ToText(GetValue(f, row)); }
    // Together with SlotOf() this opens the stored values directly, past GetValue() and its range
    // check. SlotOf() therefore needs a row from 1 to RowCount().
    const rt::Column* StoredColumn(int f) const override { return &columns_[static_cast<size_t>(f)]; }
    size_t SlotOf(int64_t row) const override { return primary_[static_cast<size_t>(row - 1)]; }

  private:
    std::vector<rt::expr::SimpleSchema::Field> fields_;
    std::vector<rt::Column> columns_;
    // The slot of each row, at index row - 1.
    std::vector<uint32_t> primary_;
};

Rows& TheRows() {
    // The static hides the row count of the same name inside this function.
    static Rows kRows;
    return kRows;
}

const std::vector<int64_t>& AllRows() {
    // The row numbers 1 to 1,000,000, built once and passed to Select() as the candidates, so
    // making them is not part of any time.
    static const std::vector<int64_t> kAll = [] {
        std::vector<int64_t> v(kRows);
        for (int64_t r = 0; r < kRows; ++r)
            v[static_cast<size_t>(r)] = r + 1;
        return v;
    }();
    return kAll;
}

// ---- SQLite's side: the same rows in an in-memory table --------------------------------------------------

struct Lite {
    sqlite3* db = nullptr;

    Lite() {
        sqlite3_open(":memory:", &db);
        // There is no id column, because this benchmark compares only how many rows pass.
        Exec("CREATE TABLE t(city TEXT, qty INTEGER, price REAL, order_date TEXT, name TEXT)");
        Exec("BEGIN");
        sqlite3_stmt* ins = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO t VALUES(?,?,?,?,?)", -1, &ins, nullptr);
        const Data& d = TheData();
        for (int64_t r = 0; r < kRows; ++r) {
            std::string date = Data::DayDate(d.day[r]).ToString();
            sqlite3_bind_text(ins, 1, d.cities[d.city[r]].c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_int(ins, 2, d.qty[r]);
            sqlite3_bind_double(ins, 3, d.cents[r] / 100.0);
            // The text dies with this loop pass, so SQLite copies it; the other texts belong to
            // the shared data and are read in place.
            sqlite3_bind_text(ins, 4, date.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(ins, 5, d.name[r].c_str(), -1, SQLITE_STATIC);
            sqlite3_step(ins);
            // Needed before the next row's values can be bound.
            sqlite3_reset(ins);
        }
        sqlite3_finalize(ins);
        Exec("COMMIT");
    }
    ~Lite() { sqlite3_close(db); }
    void Exec(const char* sql) { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
    int64_t Count(const std::string& where) {
        // The statement is prepared anew on each call, which puts that cost into SQLite's time, as
        // compiling is in ours.
        sqlite3_stmt* st = nullptr;
        const std::string sql = "SELECT count(*) FROM t WHERE " + where;
        // A refused predicate ends the whole run, since there would be no count to compare.
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "sqlite refused: %s\n", sqlite3_errmsg(db));
            std::abort();
        }
        // A failed step gives -1, which can never equal a real count and so shows up as a
        // difference in the table.
        int64_t n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int64(st, 0) : -1;
        sqlite3_finalize(st);
        return n;
    }
};

Lite& TheLite() {
    static Lite kLite;
    return kLite;
}

// ---- The predicates --------------------------------------------------------------------------------------

struct Predicate {
    std::string ours, sqlite;
};

// The quote is a parameter because our expressions are written here with double quotes and
// SQLite's with single ones.
std::string InList(char quote) {
    std::string list;
    for (const auto& c : ListedCities())
        list += (list.empty() ? "" : ", ") + std::string(1, quote) + c + quote;
    return "city in (" + list + ")";
}

const std::map<std::string, Predicate>& Predicates() {
    // The map sorts by key, so the letters a to d set the order of registration and of the printed
    // table. The bound 12.5 is exact in binary as well as in decimal, so a price of 12.50 is
    // excluded on both sides although one holds decimals and the other doubles.
    static const std::map<std::string, Predicate> kPredicates = {
        {"a_in_list", {InList('"'), InList('\'')}},
        {"b_compare", {"price > 12.5 and qty <= 9", "price > 12.5 AND qty <= 9"}},
        {"c_like", {R"(LOWER(String(name)) Like "%ab%")", "lower(name) LIKE '%ab%'"}},
        {"d_dates",
         {R"(order_date >= date("2024-01-01") and order_date < date("2024-04-01"))",
          "order_date >= date('2024-01-01') AND order_date < date('2024-04-01')"}},
    };
    return kPredicates;
}

// Filled by RunOurs() and RunLite() under the same names as the benchmarks, and read by
// PrintRatios().
std::map<std::string, int64_t>& Counts() {
    static std::map<std::string, int64_t> counts;
    return counts;
}

void RunOurs(benchmark::State& state, const std::string& key) {
    Rows& rows = TheRows();
    const std::vector<int64_t>& all = AllRows();
    std::vector<int64_t> passed;
    // Room for every row up front, so that the vector does not grow during the measurement.
    passed.reserve(all.size());
    for (auto _ : state) {
        // Leaves only this iteration's rows in the result and keeps the capacity.
        passed.clear();
        // Compiled in every iteration, so the time covers compiling and selecting together.
        auto compiled = rt::expr::Compile(Predicates().at(key).ours, rows);
        if (!compiled) {
            state.SkipWithError(compiled.error().message.c_str());
            return;
        }
        compiled->Select(rows, all, passed);
        // Keeps the compiler from dropping work whose result is otherwise unused inside the loop.
        benchmark::DoNotOptimize(passed.data());
    }
    state.counters["passed"] = static_cast<double>(passed.size());
    Counts()["ours/" + key] = static_cast<int64_t>(passed.size());
}

void RunLite(benchmark::State& state, const std::string& key) {
    Lite& l = TheLite();
    int64_t n = 0;
    for (auto _ : state) {
        n = l.Count(Predicates().at(key).sqlite);
        benchmark::DoNotOptimize(n);
    }
    state.counters["passed"] = static_cast<double>(n);
    Counts()["sqlite/" + key] = n;
}

void Register() {
    // Registered at run time, because the names come from the map. A predicate added there gets
    // both benchmarks and its line in the table without further changes.
    for (const auto& [key, p] : Predicates()) {
        benchmark::RegisterBenchmark(("ours/" + key).c_str(), RunOurs, key)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(0.5);
        benchmark::RegisterBenchmark(("sqlite/" + key).c_str(), RunLite, key)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(0.5);
    }
}

// Prints the pairs; false when the two engines passed different numbers of rows.
bool PrintRatios(const bench::TimeTable& table) {
    bool agree = true;
    std::printf("\n%-12s %10s %10s %8s %10s  %s\n", "predicate", "ours ms", "sqlite ms", "ratio", "rows", "");
    for (const auto& [key, p] : Predicates()) {
        const auto o = table.Time("ours/" + key), s = table.Time("sqlite/" + key);
        // A predicate that was not run on both sides is left out and does not count as a
        // disagreement.
        if (!o || !s) continue;
        const int64_t ours = Counts()["ours/" + key], lite = Counts()["sqlite/" + key];
        // One difference makes the result false for good, but the remaining lines are still
        // printed. A ratio below 1 means that our side was faster.
        agree = agree && ours == lite;
        std::printf("%-12s %10.2f %10.2f %8.3f %10lld  %s\n", key.c_str(), *o, *s, *o / *s,
                    static_cast<long long>(ours), ours == lite ? "" : "ROW COUNTS DIFFER");
    }
    return agree;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Both sides load their data here, before anything is registered or timed.
    TheRows();
    TheLite();
    Register();
    bench::TimeTable table;
    benchmark::RunSpecifiedBenchmarks(&table);
    // Differing counts give exit code 1, so a script can tell that the times compare unequal work.
    return PrintRatios(table) ? 0 : 1;
}
