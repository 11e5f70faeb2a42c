// The DataWindow engine and SQLite doing the same work on the same million rows, in one run: Filter with four
// predicates (SQLite: the same WHERE into a temporary table of row ids), Sort on a text and on a date column
// (SQLite: ORDER BY), and the value list's distinct-value recipe (InsertRow and SetItem per value into a
// DataStore, Sort, Filter "getrow()=1 or Item <> Item[-1]", RowsDiscard; SQLite: SELECT DISTINCT ... ORDER
// BY in the same order, texts case-folded first and then by bytes) for texts of 1,000 and 200,000 distinct
// values and for dates of 730; and the engine's own road to the same lists (DistinctValues, then only the
// distinct values sorted), whose lists the run compares with SQLite's. Each pair prints both times and
// their ratio; the run ends with the peak memory per million rows.
//
//   build/bench/dw_bench                      # the whole table
//   build/bench/dw_bench --benchmark_filter=Sort
//   build/bench/dw_bench --benchmark_repetitions=5    # the ratios of the medians
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/orders_data.h"
#include "bench/time_table.h"
#include "platform/dw/datawindow.h"
#include "platform/dw/definition.h"

namespace {

using bench::kRows;

// The order of the columns fixes the numbers 1 to 6 that Ours() passes to SetItem, and their names
// are the ones used by Predicate() and the sort criteria, so a column moved or renamed here must
// be changed there too.
constexpr const char* kOrders = R"srd(
table(column=(type=long name=id) column=(type=char(40) name=city) column=(type=number name=price)
 column=(type=long name=qty) column=(type=char(40) name=name) column=(type=date name=order_date))
)srd";

// The shared order book, with a price as a double, and the value-list columns: 1,000 and 200,000 distinct
// values, and the in-list of 5,000 quoted city names.
struct Data {
    // The references below alias the shared order book instead of copying it. They are initialised
    // from this member, and members are initialised in order of declaration, so it has to stay
    // first.
    const bench::OrdersData& orders = bench::Orders();
    const std::vector<std::string>& cities = orders.cities;
    const std::vector<int32_t>& city = orders.city;
    const std::vector<int32_t>& qty = orders.qty;
    const std::vector<int32_t>& day = orders.day;
    const std::vector<std::string>& name = orders.name;
    std::vector<double> price;
    std::vector<std::string> few, many;
    std::string city_list;

    Data() {
        price.resize(kRows);
        // Dividing by 100.0 keeps the fraction: 1251 cents become 12.51. Both engines are given
        // this same double.
        for (int64_t r = 0; r < kRows; ++r)
            price[r] = orders.cents[r] / 100.0;
        // The fixed seed makes the texts the same in each run. The draws are taken in a fixed
        // order, so an extra draw anywhere changes all the values after it.
        std::mt19937_64 rng(20240102);
        std::vector<std::string> many_values(200000);
        // The index at the end keeps the texts distinct even where two draws give the same
        // syllables, as in "abka7" and "abka8".
        for (size_t i = 0; i < many_values.size(); ++i)
            many_values[i] = bench::OrdersData::Word(rng, 2) + std::to_string(i);
        few.resize(kRows);
        many.resize(kRows);
        for (int64_t r = 0; r < kRows; ++r) {
            few[r] = "v" + std::to_string(rng() % 1000);
            // A million draws over 200,000 texts repeat each text about five times on average, and
            // by chance leave some undrawn (roughly 1,300), so the distinct count comes out a
            // little below 200,000.
            many[r] = many_values[rng() % many_values.size()];
        }
        // Takes the cities at 0, 4, 8 and so on up to 19,996, the last multiple that still fits
        // the 20,000 names. The names are made of letters and digits, so no quote inside them
        // needs doubling.
        for (int i = 0; i < 5000; ++i)
            city_list += (i ? ",'" : "'") + cities[static_cast<size_t>(i) * 4] + "'";
    }

    static rt::Date DayDate(int32_t d) { return bench::OrdersData::DayDate(d); }
};

const Data& TheData() {
    static const Data kData;
    return kData;
}

// ---- Our side ------------------------------------------------------------------------------------------

struct Ours {
    rt::dw::DataStore ds;
    std::vector<uint32_t> primary;  // nothing is filtered, so this is the rows' order

    Ours() {
        auto loaded = rt::dw::LoadDefinition("d_orders", kOrders);
        ds.SetDefinition(loaded.definition);
        const Data& d = TheData();
        for (int64_t r = 0; r < kRows; ++r) {
            int64_t row = ds.InsertRow(0);
            ds.SetItem(row, 1, rt::Value::Long(static_cast<int32_t>(r + 1)));
            ds.SetItem(row, 2, rt::Value::String(d.cities[d.city[r]]));
            ds.SetItem(row, 3, rt::Value::Double(d.price[r]));
            ds.SetItem(row, 4, rt::Value::Long(d.qty[r]));
            ds.SetItem(row, 5, rt::Value::String(d.name[r]));
            ds.SetItem(row, 6, rt::Value::FromDate(Data::DayDate(d.day[r])));
        }
        primary = ds.rows().primary;
    }
    // Back to the order the rows were inserted in.
    void Restore() { ds.rows().ReorderPrimary(primary); }
};

Ours& TheOurs() {
    static Ours kOurs;
    return kOurs;
}

// ---- SQLite's side -------------------------------------------------------------------------------------

struct Lite {
    sqlite3* db = nullptr;

    Lite() {
        sqlite3_open(":memory:", &db);
        // Temporary tables and sorting stay in memory, so SQLite's times hold no disk work for
        // them.
        Exec("PRAGMA temp_store=MEMORY");
        // INTEGER PRIMARY KEY makes id the table's own row key. The text and date columns get no
        // index, so the queries scan the table and sort for themselves. Dates are stored as texts.
        Exec(
            "CREATE TABLE t(id INTEGER PRIMARY KEY, city TEXT, price REAL, qty INTEGER, name TEXT, "
            "order_date TEXT, few TEXT, many TEXT)");
        // One transaction around all the inserts saves a commit per row.
        Exec("BEGIN");
        sqlite3_stmt* ins = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO t VALUES(?,?,?,?,?,?,?,?)", -1, &ins, nullptr);
        const Data& d = TheData();
        for (int64_t r = 0; r < kRows; ++r) {
            std::string date = Data::DayDate(d.day[r]).ToString();
            sqlite3_bind_int64(ins, 1, r + 1);
            // SQLITE_STATIC lets SQLite read the text in place without a copy. That holds because
            // the strings belong to TheData() and do not change while the statement runs.
            sqlite3_bind_text(ins, 2, d.cities[d.city[r]].c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_double(ins, 3, d.price[r]);
            sqlite3_bind_int(ins, 4, d.qty[r]);
            sqlite3_bind_text(ins, 5, d.name[r].c_str(), -1, SQLITE_STATIC);
            // The date text is a local of this loop pass, so SQLite is told to take its own copy.
            sqlite3_bind_text(ins, 6, date.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(ins, 7, d.few[r].c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_text(ins, 8, d.many[r].c_str(), -1, SQLITE_STATIC);
            sqlite3_step(ins);
            // A statement must be reset before new values can be bound to it, so without this the
            // second row's binds would be refused.
            sqlite3_reset(ins);
        }
        // An unfinalised statement would keep sqlite3_close from closing the database.
        sqlite3_finalize(ins);
        Exec("COMMIT");
    }
    ~Lite() { sqlite3_close(db); }
    void Exec(const char* sql) {
        char* error = nullptr;
        // A failure is printed and the run goes on; the caller gets no result to test. The message
        // is allocated by SQLite and has to be released with sqlite3_free.
        if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
            std::fprintf(stderr, "sqlite: %s\n", error ? error : "?");
            sqlite3_free(error);
        }
    }
    // Runs a query and collects the first column of every row (the row ids, in the order asked for).
    // Runs a query and collects the first column of every row as text.
    int64_t Texts(const std::string& sql, std::vector<std::string>& out) {
        // Clearing keeps the capacity, so later iterations with the same vector need not grow it
        // again. A refused query returns -1 and leaves the vector empty.
        out.clear();
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) return -1;
        while (sqlite3_step(st) == SQLITE_ROW) {
            // The pointer from SQLite is valid only until the next step, so the text is copied
            // into a string at once.
            out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        }
        sqlite3_finalize(st);
        return static_cast<int64_t>(out.size());
    }
    // The same loop as Texts(), for whole numbers. FilterLite() also uses it to fetch a single
    // count, which arrives as a vector of one element.
    int64_t Ids(const std::string& sql, std::vector<int64_t>& out) {
        out.clear();
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) return -1;
        while (sqlite3_step(st) == SQLITE_ROW)
            out.push_back(sqlite3_column_int64(st, 0));
        sqlite3_finalize(st);
        return static_cast<int64_t>(out.size());
    }
};

Lite& TheLite() {
    static Lite kLite;
    return kLite;
}

// ---- The pairs -----------------------------------------------------------------------------------------

std::string Predicate(int which, bool lite) {
    const Data& d = TheData();
    // The first two predicates read the same in both dialects, so `lite` matters only for the last
    // two.
    switch (which) {
        case 0:
            // 5,000 of the 20,000 cities are listed, so about a quarter of the rows pass.
            return "city in (" + d.city_list + ")";
        case 1:
            // The prices from 12.51 to 24.99 pass, just under half of them, and so do the
            // quantities 0 to 9, half of 20. Together about a quarter of the rows is left.
            return "price > 12.5 and qty <= 9";
        case 2:
            // A name matches when one of its two to four syllables is "ab" or "Ab", since no
            // syllable starts with b and so none can form the pair across a boundary. That is
            // about 41 rows in 100.
            return lite ? "lower(name) like '%ab%'" : "LOWER(String(name)) Like \"%ab%\"";
        default:
            // The range is half open: it takes in 2024-01-01 (day 365) and stops before 2024-04-01
            // (day 456), so 91 of the 730 days pass. SQLite compares texts here, which works
            // because year, month and day stand in that order with fixed widths.
            return lite ? "order_date >= '2024-01-01' and order_date < '2024-04-01'"
                        : "order_date >= date(\"2024-01-01\") and order_date < date(\"2024-04-01\")";
    }
}

void Filter(benchmark::State& state, int which) {
    Ours& o = TheOurs();
    std::string expr = Predicate(which, false);
    for (auto _ : state) {
        state.PauseTiming();
        // Brings back the rows that the previous iteration filtered out, with the clock stopped,
        // so that each pass starts from the full million.
        o.ds.SetFilter("");
        o.ds.Filter();
        state.ResumeTiming();
        // SetFilter is inside the measured time, so the cost of taking in the expression counts,
        // just as SQLite's time includes preparing its statement. If it is refused, Filter() is
        // not called.
        if (o.ds.SetFilter(expr) != 1 || o.ds.Filter() != 1) state.SkipWithError("the filter was refused");
    }
    // Has to be read before the filter is cleared below, or it would be the full row count.
    state.counters["rows"] = static_cast<double>(o.ds.RowCount());
    // The store is shared with the other benchmarks, which expect all rows to be present.
    o.ds.SetFilter("");
    o.ds.Filter();
}

void FilterLite(benchmark::State& state, int which) {
    Lite& l = TheLite();
    // Writing the ids to a table makes SQLite keep the result, as our filter does, instead of only
    // counting it.
    std::string sql = "CREATE TEMP TABLE r AS SELECT id FROM t WHERE " + Predicate(which, true);
    int64_t rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // CREATE would fail if the table still existed. IF EXISTS covers the first pass, and the
        // last pass leaves its table for the count after the loop.
        l.Exec("DROP TABLE IF EXISTS temp.r");
        state.ResumeTiming();
        l.Exec(sql.c_str());
    }
    std::vector<int64_t> count;
    l.Ids("SELECT count(*) FROM temp.r", count);
    if (!count.empty()) rows = count[0];
    state.counters["rows"] = static_cast<double>(rows);
}

// The names in a pair may differ only by the "Lite" before the slash, because PrintRatios() finds
// the partner that way. The iteration count can become part of a benchmark's name, so keep it
// equal within a pair.
BENCHMARK_CAPTURE(Filter, a_city_in_5000, 0)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(FilterLite, a_city_in_5000, 0)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(Filter, b_price_qty, 1)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(FilterLite, b_price_qty, 1)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(Filter, c_lower_like, 2)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(FilterLite, c_lower_like, 2)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(Filter, d_date_range, 3)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(FilterLite, d_date_range, 3)->Unit(benchmark::kMillisecond)->Iterations(5);

void Sort(benchmark::State& state, const char* criteria) {
    Ours& o = TheOurs();
    for (auto _ : state) {
        state.PauseTiming();
        // Puts the rows back in insertion order, so that no iteration sorts rows that are already
        // sorted. Setting the criteria is also left out of the time here.
        o.Restore();
        o.ds.SetSort(criteria);
        state.ResumeTiming();
        o.ds.Sort();
    }
    state.counters["rows"] = static_cast<double>(o.ds.RowCount());
}

void SortLite(benchmark::State& state, const char* order) {
    Lite& l = TheLite();
    // SQLite hands over its order only by stepping through the rows, so its time includes fetching
    // the million ids into this vector.
    std::vector<int64_t> ids;
    for (auto _ : state)
        l.Ids(std::string("SELECT id FROM t ORDER BY ") + order, ids);
    state.counters["rows"] = static_cast<double>(ids.size());
}

BENCHMARK_CAPTURE(Sort, text, "name A")->Unit(benchmark::kMillisecond)->Iterations(5);
// The second key settles texts that differ only in case: "Abka" comes before "abka", because the
// byte for A is the smaller one.
BENCHMARK_CAPTURE(SortLite, text, "name COLLATE NOCASE, name")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(Sort, date, "order_date A")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(SortLite, date, "order_date")->Unit(benchmark::kMillisecond)->Iterations(5);

// The recipes fill only item and, for dates, dateitem. The other columns are still part of each
// row, so they belong to the cost being measured.
constexpr const char* kValueList = R"srd(
table(column=(type=char(1) name=check initial="1") column=(type=char(256) name=item)
 column=(type=number name=numericitem) column=(type=date name=dateitem) column=(type=datetime name=datetimeitem)
 column=(type=time name=timeitem) column=(type=char(1) name=checkyear initial="1")
 column=(type=char(1) name=checkmonth initial="1"))
)srd";

// The lists each side made, by pair, for the check at the end.
std::map<std::string, std::vector<std::string>>& Lists() {
    // The keys are "ours" or "sqlite", a blank and the column, as in "ours few". Only
    // DistinctOnce() stores our lists; Distinct() reports just its count.
    static std::map<std::string, std::vector<std::string>> lists;
    return lists;
}

// The value list's recipe: every value into a fresh DataStore, sorted, duplicates filtered out and dropped.
// Dates go into the typed column and their text into the item, and are sorted by the typed column.
enum class Values { Few, Many, Dates };

void Distinct(benchmark::State& state, Values which) {
    const Data& d = TheData();
    auto def = rt::dw::LoadDefinition("d_values", kValueList).definition;
    const bool dates = which == Values::Dates;
    int64_t distinct = 0;
    for (auto _ : state) {
        // A new store for each pass, inside the measured time, so building, filling and freeing it
        // are all counted.
        rt::dw::DataStore ds;
        ds.SetDefinition(def);
        for (int64_t r = 0; r < kRows; ++r) {
            int64_t row = ds.InsertRow(0);
            if (dates) {
                const rt::Date day = Data::DayDate(d.day[r]);
                ds.SetItem(row, "dateitem", rt::Value::FromDate(day));
                ds.SetItem(row, "Item", rt::Value::String(day.ToString()));
            } else {
                ds.SetItem(row, "Item", rt::Value::String(which == Values::Many ? d.many[r] : d.few[r]));
            }
        }
        // Sorting must come before the filter, which compares a row only with its neighbour and so
        // finds duplicates only when they are adjacent.
        ds.SetSort(dates ? "dateitem" : "item");
        ds.Sort();
        // With a, a, b sorted, row 1 passes by getrow()=1 as it has no row before it, row 2 equals
        // its predecessor and drops out, and row 3 passes.
        ds.SetFilter("getrow()=1 or Item <> Item[-1]");
        ds.Filter();
        // Filtering only moves the duplicates to the filter buffer; this drops them for good. The
        // test avoids asking for the range 1 to 0 when there were none.
        if (ds.FilteredCount() > 0) ds.RowsDiscard(1, ds.FilteredCount(), rt::dw::Buffer::Filter);
        distinct = ds.RowCount();
    }
    state.counters["distinct"] = static_cast<double>(distinct);
}

void DistinctLite(benchmark::State& state, Values which) {
    Lite& l = TheLite();
    const std::string sql = which == Values::Dates ? "SELECT DISTINCT order_date FROM t ORDER BY order_date"
                            : which == Values::Many
                                ? "SELECT DISTINCT many FROM t ORDER BY many COLLATE NOCASE, many"
                                : "SELECT DISTINCT few FROM t ORDER BY few COLLATE NOCASE, few";
    std::vector<std::string> out;
    for (auto _ : state)
        l.Texts(sql, out);
    state.counters["distinct"] = static_cast<double>(out.size());
    // The key must end in the same column name that DistinctOnce() uses, or the final comparison
    // skips the pair.
    Lists()[std::string("sqlite ") + (which == Values::Dates  ? "day"
                                      : which == Values::Many ? "many"
                                                              : "few")] = out;
}

// The engine's own road beside the same SQLite queries.
void DistinctOnceLite(benchmark::State& state, Values which) {
    // Runs the same queries under another name, so that DistinctOnce has the partner PrintRatios()
    // looks for.
    DistinctLite(state, which);
}

// The same values as columns of a DataStore, for the engine's own road to the list: DistinctValues reads
// each distinct value once, in the order the values first appear; only those go into the value list's
// store, which is then sorted (what the add-on's panel does).
struct Hosted {
    rt::dw::DataStore ds;
    Hosted() {
        ds.SetDefinition(
            rt::dw::LoadDefinition("d_hosted",
                                   "table(column=(type=char(10) name=few) column=(type=char(20) name=many) "
                                   "column=(type=date name=day))")
                .definition);
        const Data& d = TheData();
        // The values are collected per column first, so that SetItems can write a whole column in
        // one call. The vectors are gone after loading but can raise the peak memory of the run.
        std::vector<rt::Value> few, many, days;
        for (int64_t r = 0; r < kRows; ++r) {
            few.push_back(rt::Value::String(d.few[r]));
            many.push_back(rt::Value::String(d.many[r]));
            days.push_back(rt::Value::FromDate(Data::DayDate(d.day[r])));
        }
        const int64_t first = ds.AppendRows(kRows);
        ds.SetItems(first, "few", few);
        ds.SetItems(first, "many", many);
        ds.SetItems(first, "day", days);
    }
};

void DistinctOnce(benchmark::State& state, Values which) {
    // Built by the first DistinctOnce benchmark, before its loop, and only read afterwards, so all
    // three kinds share one load.
    static const Hosted hosted;
    auto def = rt::dw::LoadDefinition("d_values", kValueList).definition;
    const bool dates = which == Values::Dates;
    const char* column = dates ? "day" : which == Values::Many ? "many" : "few";
    std::vector<std::string> list;
    for (auto _ : state) {
        auto distinct = hosted.ds.DistinctValues(column);
        std::vector<rt::Value> items, typed;
        // Runs over the distinct values only, about 1,000 instead of a million for "few". For
        // dates both vectors grow together, so the text and the typed date at one index end up in
        // the same row.
        for (const rt::Value& v : distinct->values) {
            items.push_back(rt::Value::String(dates ? v.date().ToString() : v.str()));
            if (dates) typed.push_back(v);
        }
        rt::dw::DataStore ds;
        ds.SetDefinition(def);
        const int64_t first = ds.AppendRows(static_cast<int64_t>(items.size()));
        if (dates) ds.SetItems(first, "dateitem", typed);
        ds.SetItems(first, "item", items);
        // No filter step follows, since no duplicate ever entered this store.
        ds.SetSort(dates ? "dateitem" : "item");
        ds.Sort();
        // Reading the list back serves only the comparison, so it is not timed. Each pass replaces
        // the list of the one before.
        state.PauseTiming();
        list.clear();
        for (int64_t r = 1; r <= ds.RowCount(); ++r)
            list.push_back(*ds.GetItemString(r, "item"));
        // Resumed before the body ends, so freeing the store and the values is still measured, as
        // it is in Distinct().
        state.ResumeTiming();
    }
    state.counters["distinct"] = static_cast<double>(list.size());
    // Moves the list away, so its size has to be taken before this line.
    Lists()[std::string("ours ") + column] = std::move(list);
}

BENCHMARK_CAPTURE(Distinct, values_1000, Values::Few)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(DistinctLite, values_1000, Values::Few)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(Distinct, values_200000, Values::Many)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(DistinctLite, values_200000, Values::Many)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(Distinct, dates_730, Values::Dates)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(DistinctLite, dates_730, Values::Dates)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(DistinctOnce, values_1000, Values::Few)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(DistinctOnceLite, values_1000, Values::Few)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(DistinctOnce, values_200000, Values::Many)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(DistinctOnceLite, values_200000, Values::Many)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(DistinctOnce, dates_730, Values::Dates)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(DistinctOnceLite, dates_730, Values::Dates)->Unit(benchmark::kMillisecond)->Iterations(3);

// Prints each pair ("Sort/text" and "SortLite/text") with its ratio, then the peak memory.
void PrintRatios(const bench::TimeTable& table) {
    std::printf("\n%-28s %12s %12s %8s\n", "work (1,000,000 rows)", "ours ms", "sqlite ms", "ratio");
    for (const auto& [name, ours] : table.times()) {
        const size_t slash = name.find('/');
        if (slash == std::string::npos || name.substr(0, slash).ends_with("Lite")) continue;
        const auto peer = table.Time(name.substr(0, slash) + "Lite" + name.substr(slash));
        if (!peer) continue;
        std::printf("%-28s %12.1f %12.1f %8.2f\n", name.c_str(), ours, *peer, ours / *peer);
    }
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    size_t bytes = 0;
    const rt::dw::RowStore& rows = TheOurs().ds.rows();
    for (const rt::Column& c : rows.columns)
        bytes += c.MemoryBytes();
    bytes += rows.primary.capacity() * sizeof(uint32_t) + rows.status.capacity() * sizeof(rt::dw::RowStatus) +
             rows.in_primary.capacity() * sizeof(uint64_t);
    for (const char* column : {"few", "many", "day"}) {
        const auto ours = Lists().find(std::string("ours ") + column);
        const auto lite = Lists().find(std::string("sqlite ") + column);
        if (ours == Lists().end() || lite == Lists().end()) continue;
        std::printf("distinct %-5s %s\n", column,
                    ours->second == lite->second ? "the same list on both sides" : "THE LISTS DIFFER");
    }
    std::printf("\npeak resident memory of the run: %.1f MB; our rows: %.1f MB per million rows\n",
                static_cast<double>(u.ru_maxrss) / 1024.0,
                static_cast<double>(bytes) / 1e6 * 1e6 / static_cast<double>(kRows));
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::TimeTable table;
    // The table acts as the reporter and gathers the times during the run, so the ratios can be
    // printed only afterwards.
    benchmark::RunSpecifiedBenchmarks(&table);
    PrintRatios(table);
    benchmark::Shutdown();
    return 0;
}
