// The whole road of one user through the add-on, beside SQLite in memory doing the same work in the same
// run: rows loaded into a host DataWindow of four columns (an id, distinct in every row; a text of about
// 200,000 distinct values; a text of 1,000; a date of 730), the filter service switched on with a click on
// its check box, and then, each step by the clicks, keys and typed text of a person (tests/support): the
// panel opened for each column; every second value of the text column unchecked and OK pressed, the
// column sorted from its sort row; "Contains..." of its Text Filters menu with "ab" typed into the custom
// filter dialog; Clear Filter; the same OK and sort for the date column, then March from "All Dates in the
// Period...", and Clear Filter; last every second id unchecked and OK. The sizes are 100,000 and 1,000,000
// rows unless --rows names others.
//
// SQLite does each step as the query that gives the same result: SELECT DISTINCT ... ORDER BY x COLLATE
// NOCASE, x for a text panel (ORDER BY x for the dates, kept as "yyyy-mm-dd" texts, and for the ids), and
// for a filter the shown rows into a temporary table WHERE the same condition (x IN (the checked values),
// many LIKE '%ab%', substr(day, 6, 2) = '03', none for a cleared filter) in the order the DataWindow shows
// them, and ORDER BY for a sort. The run checks that both sides listed the same values and showed the same
// rows in the same order, and says so.
//
// Each side runs in a process of its own, so that its peak resident memory is its own: the rows as
// loaded, and the highest point of the whole road.
//
//   build/bench/road_bench                                  # 100,000 and 1,000,000 rows
//   build/bench/road_bench --rows 10000000 --benchmark_repetitions=3
//   build/bench/road_bench --rows 100000,1000000,10000000   # the three sizes, and the growth to 10M
//   perf record -g build/bench/road_bench --rows 1000000 --only ours   # one side alone, for a profiler
#include <benchmark/benchmark.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/orders_data.h"
#include "platform/ui/input.h"
#include "tests/support/road_host.h"
#include "tests/support/user_actions.h"

namespace {

std::vector<int64_t> g_sizes = {100'000, 1'000'000};
// "ours" or "sqlite" to run one side alone (for a profiler); both by default.
std::string g_only;

// ---- The data: a pure function of the row number, so that neither side holds a copy -------------------

constexpr size_t kManyValues = 200'000;
constexpr size_t kFewValues = 1'000;
constexpr int32_t kDays = 730;

uint64_t Mix(uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

struct Values {
    std::vector<std::string> many, few;
    Values() {
        std::mt19937_64 rng(20240102);
        many.reserve(kManyValues);
        for (size_t i = 0; i < kManyValues; ++i)
            many.push_back(bench::OrdersData::Word(rng, 2) + std::to_string(i));
        for (size_t i = 0; i < kFewValues; ++i)
            few.push_back("v" + std::to_string(i * 7919 % 100000));
    }
};

struct Row {
    int32_t id;
    const std::string* many;
    const std::string* few;
    int32_t day;  // days after 2023-01-01
};

Row RowAt(const Values& v, int64_t r) {
    const uint64_t h = Mix(static_cast<uint64_t>(r));
    return {static_cast<int32_t>(r + 1), &v.many[h % kManyValues], &v.few[(h >> 20) % kFewValues],
            static_cast<int32_t>((h >> 40) % kDays)};
}

rt::Date DayDate(int32_t d) {
    return bench::OrdersData::DayDate(d);
}

// ---- What one side reports ------------------------------------------------------------------------------

enum Step {
    kLoad,
    kSwitchOn,
    kOpenMany,
    kOpenFew,
    kOpenDay,
    kOpenId,
    kOkMany,
    kSortMany,
    kDialogOpens,
    kContains,
    kClearMany,
    kOkDay,
    kSortDay,
    kMonth,
    kClearDay,
    kOkId,
    kSteps
};
struct StepInfo {
    const char* name;
    bool peer;  // whether SQLite has the same step
};
constexpr std::array<StepInfo, kSteps> kStepInfo = {{
    {"load the rows", true},
    {"switch on", false},
    {"open text ~200,000", true},
    {"open text 1,000", true},
    {"open date 730", true},
    {"open id (all distinct)", true},
    {"OK text (in-list)", true},
    {"sort text", true},
    {"Contains... dialog opens", false},
    {"contains \"ab\", dialog OK", true},
    {"clear filter text", true},
    {"OK date (in-list)", true},
    {"sort date", true},
    {"month March", true},
    {"clear filter date", true},
    {"OK id (in-list)", true},
}};

// What both sides must agree on: the four lists, and the rows shown after each filter and each sort.
enum Check {
    kListMany,
    kListFew,
    kListDay,
    kListId,
    kRowsOkMany,
    kRowsSortMany,
    kRowsContains,
    kRowsClearMany,
    kRowsOkDay,
    kRowsSortDay,
    kRowsMonth,
    kRowsClearDay,
    kRowsOkId,
    kChecks
};
constexpr std::array<const char*, kChecks> kCheckNames = {
    "text ~200,000 list", "text 1,000 list",      "date list",           "id list",
    "rows after OK text", "rows after sort text", "rows after contains", "rows after clear text",
    "rows after OK date", "rows after sort date", "rows after March",    "rows after clear date",
    "rows after OK id"};

struct Digest {
    uint64_t hash = 1469598103934665603ULL;
    int64_t count = 0;
    void Add(std::string_view s) {
        for (unsigned char c : s)
            hash = (hash ^ c) * 1099511628211ULL;
        hash = (hash ^ 0xff) * 1099511628211ULL;
        ++count;
    }
    void Add(int64_t v) { Add(std::string_view(reinterpret_cast<const char*>(&v), sizeof v)); }
    friend bool operator==(const Digest&, const Digest&) = default;
};

struct SideResult {
    double ms[kSteps] = {};
    double mb[kSteps] = {};  // the highest resident memory during each step, above the side's start
    Digest checks[kChecks];
    int64_t in_list_many = 0, in_list_day = 0, in_list_id = 0;  // values in the three in-lists
    double loaded_mb = 0, peak_mb = 0;
    char error[256] = {};
};

// Resident memory of this process from /proc/self/status ("VmRSS" now, "VmHWM" at its highest since the
// start or the last ResetPeak), in MB.
double StatusMb(const char* key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(key) + ":";
    while (std::getline(in, line)) {
        if (line.rfind(prefix, 0) == 0) return std::strtod(line.c_str() + prefix.size(), nullptr) / 1024.0;
    }
    return 0;
}

// Starts VmHWM again from the memory resident now.
void ResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Times each step and takes the peak of resident memory during it; the peak of the whole side, between
// the steps too, is the highest of all.
class StepClock {
  public:
    explicit StepClock(SideResult& r) : r_(r), base_(StatusMb("VmRSS")) {}
    void Start() {
        Peak();
        ResetPeak();
        t0_ = std::chrono::steady_clock::now();
    }
    void Stop(Step s) {
        r_.ms[s] = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0_).count();
        r_.mb[s] = Peak();
    }
    // The peak since the last Start, above the start of the side.
    double Peak() {
        const double mb = StatusMb("VmHWM") - base_;
        r_.peak_mb = std::max(r_.peak_mb, mb);
        return mb;
    }
    double base() const { return base_; }

  private:
    SideResult& r_;
    double base_;
    std::chrono::steady_clock::time_point t0_;
};

// Runs `side` on `rows` rows in a child process and hands back what it reported; the error field says
// what went wrong.
SideResult RunApart(const std::function<void(int64_t, SideResult&)>& side, int64_t rows) {
    SideResult result;
    int fds[2];
    if (pipe(fds) != 0) {
        std::snprintf(result.error, sizeof result.error, "pipe failed");
        return result;
    }
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        SideResult mine;
        side(rows, mine);
        const char* p = reinterpret_cast<const char*>(&mine);
        size_t left = sizeof mine;
        while (left > 0) {
            const ssize_t n = write(fds[1], p, left);
            if (n <= 0) break;
            p += n;
            left -= static_cast<size_t>(n);
        }
        _exit(0);
    }
    close(fds[1]);
    char* p = reinterpret_cast<char*>(&result);
    size_t got = 0;
    while (got < sizeof result) {
        const ssize_t n = read(fds[0], p + got, sizeof result - got);
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (got != sizeof result) {
        result = SideResult{};
        std::snprintf(result.error, sizeof result.error, "the side's process ended early (status %d)",
                      status);
    }
    return result;
}

// ---- Our side: the add-on on the host of a person's road --------------------------------------------------

constexpr const char* kGrid = R"srd(release 9;
datawindow(units=0 color=1073741824 processing=1 )
header(height=80 color="536870912" ) summary(height=0 ) footer(height=0 ) detail(height=72 )
table(column=(type=long name=id dbname="id" )
 column=(type=char(40) name=many dbname="many" )
 column=(type=char(10) name=few dbname="few" )
 column=(type=date name=day dbname="day" ) )
text(band=header alignment="2" text="Id" x="9" y="4" height="72" width="300" name=id_t )
text(band=header alignment="2" text="Many" x="318" y="4" height="72" width="500" name=many_t )
text(band=header alignment="2" text="Few" x="827" y="4" height="72" width="400" name=few_t )
text(band=header alignment="2" text="Day" x="1236" y="4" height="72" width="400" name=day_t )
column(band=detail id=1 x="9" y="4" height="64" width="300" name=id )
column(band=detail id=2 x="318" y="4" height="64" width="500" name=many )
column(band=detail id=3 x="827" y="4" height="64" width="400" name=few )
column(band=detail id=4 x="1236" y="4" height="64" width="400" format="yyyy-mm-dd" name=day )
)srd";

using vandrelmark::testing::UserRoadHost;

class OurRoad {
  public:
    OurRoad() : host_(kGrid) {}

    void Load(const Values& v, int64_t rows) {
        rt::dw::DataWindow& dw = host_.engine();
        for (int64_t r = 0; r < rows; ++r) {
            const Row row = RowAt(v, r);
            const int64_t n = dw.InsertRow(0);
            dw.SetItem(n, 1, rt::Value::Long(row.id));
            dw.SetItem(n, 2, rt::Value::String(*row.many));
            dw.SetItem(n, 3, rt::Value::String(*row.few));
            dw.SetItem(n, 4, rt::Value::FromDate(DayDate(row.day)));
        }
    }

    void SwitchOn() { host_.ClickFilterBox(); }
    void Open(const char* column) { host_.OpenPanel(column); }
    void Cancel() { rt::ui::Click(*host_.panel().cb_cancel); }
    void Ok() { host_.ClickOk(); }
    void Sort() { host_.ClickCommandRow(1); }
    void ClearFilter() { host_.ClickCommandRow(host_.panel().dw_buttons->engine().RowCount() - 1); }

    // Opens `column`'s Text Filters menu and picks "Contains..."; in the dialog "ab" is typed and OK
    // clicked. `pick` runs right before the click on "Contains...", `opened` once the dialog shows, `ok`
    // right before the click on OK.
    void Contains(const char* column, const std::function<void()>& pick, const std::function<void()>& opened,
                  const std::function<void()>& ok) {
        host_.OpenMenu(column);
        pick();
        host_.InDialog([&](vandrelmark::w_vandrelmark_custom& w) {
            opened();
            rt::ui::testing::TypeInto(*w.dw_parm1, "ab");
            ok();
            rt::ui::Click(*w.cb_ok);
        });
        host_.ChooseMenuRow("Contains...");
    }
    // Opens `column`'s Date Filters menu and its month menu; then a click on `month`.
    void PointAtMonth(const char* column) {
        host_.OpenMenu(column);
        host_.PointAtMenuRow("All Dates in the Period...");
    }
    void ChooseMonth(const char* month) { host_.ChooseMonthRow(month); }

    rt::dw::DataWindow& List() { return host_.panel().dw_vandrelmark->engine(); }
    void ListDigest(Digest& d) {
        rt::dw::DataWindow& list = List();
        for (int64_t r = 1; r <= list.RowCount(); ++r)
            d.Add(*list.GetItemString(r, "item"));
    }
    // Every second value unchecked, as the user's clicks on the list leave it (and "(Select All)" with it).
    void UncheckEverySecond() {
        rt::dw::DataWindow& list = List();
        for (int64_t r = 2; r <= list.RowCount(); r += 2)
            list.SetItem(r, "check", rt::Value::String("0"));
        host_.panel().cbx_1->Checked = list.RowCount() < 2;
    }
    void ShownDigest(Digest& d) {
        const rt::dw::RowStore& rows = host_.engine().rows();
        for (uint32_t slot : rows.primary)
            d.Add(rows.columns[0].GetInteger(slot));
    }

  private:
    UserRoadHost host_;
};

void RunOurs(int64_t rows, SideResult& r) {
    // A step of the road that does not do what a person sees it do fails a check of tests/support; the
    // first such failure is the side's error.
    ::testing::TestPartResultArray failures;
    const ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &failures);
    const Values values;
    StepClock clock(r);
    OurRoad road;
    clock.Start();
    road.Load(values, rows);
    clock.Stop(kLoad);
    r.loaded_mb = StatusMb("VmRSS") - clock.base();

    clock.Start();
    road.SwitchOn();
    clock.Stop(kSwitchOn);
    const std::array<std::tuple<const char*, Step, Check>, 4> opens = {{{"many", kOpenMany, kListMany},
                                                                        {"few", kOpenFew, kListFew},
                                                                        {"day", kOpenDay, kListDay},
                                                                        {"id", kOpenId, kListId}}};
    for (auto [column, step, check] : opens) {
        clock.Start();
        road.Open(column);
        clock.Stop(step);
        road.ListDigest(r.checks[check]);
        road.Cancel();
    }

    // Every second value unchecked and OK, each timed; what the grid shows after it.
    auto ok = [&](const char* column, int64_t& in_list, Step step, Check after) {
        road.Open(column);
        road.UncheckEverySecond();
        in_list = (road.List().RowCount() + 1) / 2;
        clock.Start();
        road.Ok();
        clock.Stop(step);
        road.ShownDigest(r.checks[after]);
    };
    // A command row of the column's panel, timed.
    auto command = [&](const char* column, void (OurRoad::*row)(), Step step, Check after) {
        road.Open(column);
        clock.Start();
        (road.*row)();
        clock.Stop(step);
        road.ShownDigest(r.checks[after]);
    };
    ok("many", r.in_list_many, kOkMany, kRowsOkMany);
    command("many", &OurRoad::Sort, kSortMany, kRowsSortMany);
    road.Contains(
        "many", [&] { clock.Start(); }, [&] { clock.Stop(kDialogOpens); }, [&] { clock.Start(); });
    clock.Stop(kContains);
    road.ShownDigest(r.checks[kRowsContains]);
    command("many", &OurRoad::ClearFilter, kClearMany, kRowsClearMany);

    ok("day", r.in_list_day, kOkDay, kRowsOkDay);
    command("day", &OurRoad::Sort, kSortDay, kRowsSortDay);
    road.PointAtMonth("day");
    clock.Start();
    road.ChooseMonth("March");
    clock.Stop(kMonth);
    road.ShownDigest(r.checks[kRowsMonth]);
    command("day", &OurRoad::ClearFilter, kClearDay, kRowsClearDay);

    ok("id", r.in_list_id, kOkId, kRowsOkId);
    clock.Peak();
    if (failures.size() > 0)
        std::snprintf(r.error, sizeof r.error, "our road: %s", failures.GetTestPartResult(0).message());
}

// ---- SQLite's side ----------------------------------------------------------------------------------------

class Lite {
  public:
    Lite() {
        sqlite3_open(":memory:", &db_);
        Exec("PRAGMA temp_store=MEMORY");
    }
    ~Lite() { sqlite3_close(db_); }
    Lite(const Lite&) = delete;
    Lite& operator=(const Lite&) = delete;

    bool Exec(const std::string& sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            error_ = error ? error : "?";
            sqlite3_free(error);
            return false;
        }
        return true;
    }

    void Load(const Values& v, int64_t rows) {
        Exec("CREATE TABLE t(id INTEGER PRIMARY KEY, many TEXT, few TEXT, day TEXT)");
        Exec("BEGIN");
        sqlite3_stmt* ins = nullptr;
        sqlite3_prepare_v2(db_, "INSERT INTO t VALUES(?,?,?,?)", -1, &ins, nullptr);
        for (int64_t r = 0; r < rows; ++r) {
            const Row row = RowAt(v, r);
            const std::string day = DayDate(row.day).ToString();
            sqlite3_bind_int(ins, 1, row.id);
            sqlite3_bind_text(ins, 2, row.many->c_str(), static_cast<int>(row.many->size()), SQLITE_STATIC);
            sqlite3_bind_text(ins, 3, row.few->c_str(), static_cast<int>(row.few->size()), SQLITE_STATIC);
            sqlite3_bind_text(ins, 4, day.c_str(), static_cast<int>(day.size()), SQLITE_TRANSIENT);
            sqlite3_step(ins);
            sqlite3_reset(ins);
        }
        sqlite3_finalize(ins);
        Exec("COMMIT");
    }

    // The first column of every row of `sql`, as texts or as whole numbers.
    std::vector<std::string> Texts(const std::string& sql) {
        return Rows<std::string>(sql, [](sqlite3_stmt* st) {
            return std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        });
    }
    std::vector<int64_t> Ids(const std::string& sql) {
        return Rows<int64_t>(sql, [](sqlite3_stmt* st) { return sqlite3_column_int64(st, 0); });
    }
    const std::string& error() const { return error_; }

  private:
    template <class T, class Read>
    std::vector<T> Rows(const std::string& sql, Read read) {
        std::vector<T> out;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
            error_ = sqlite3_errmsg(db_);
            return out;
        }
        while (sqlite3_step(st) == SQLITE_ROW)
            out.push_back(read(st));
        sqlite3_finalize(st);
        return out;
    }

    sqlite3* db_ = nullptr;
    std::string error_;
};

// The values at even positions (those left checked), comma-separated: texts quoted with their quotes
// doubled, numbers as they are.
std::string CheckedList(const std::vector<std::string>& values, bool quoted, int64_t& count) {
    std::string list;
    count = 0;
    for (size_t i = 0; i < values.size(); i += 2) {
        if (count++ > 0) list += ',';
        if (!quoted) {
            list += values[i];
            continue;
        }
        list += '\'';
        for (char c : values[i]) {
            list += c;
            if (c == '\'') list += c;
        }
        list += '\'';
    }
    return list;
}

void RunLite(int64_t rows, SideResult& r) {
    const Values values;
    StepClock clock(r);
    Lite lite;
    clock.Start();
    lite.Load(values, rows);
    clock.Stop(kLoad);
    r.loaded_mb = StatusMb("VmRSS") - clock.base();

    const std::array<std::tuple<std::string, Step, Check>, 4> opens = {
        {{"SELECT DISTINCT many FROM t ORDER BY many COLLATE NOCASE, many", kOpenMany, kListMany},
         {"SELECT DISTINCT few FROM t ORDER BY few COLLATE NOCASE, few", kOpenFew, kListFew},
         {"SELECT DISTINCT day FROM t ORDER BY day", kOpenDay, kListDay},
         {"SELECT DISTINCT id FROM t ORDER BY id", kOpenId, kListId}}};
    std::vector<std::vector<std::string>> lists;
    for (const auto& [sql, step, check] : opens) {
        clock.Start();
        lists.push_back(lite.Texts(sql));
        clock.Stop(step);
        for (const std::string& s : lists.back())
            r.checks[check].Add(s);
    }
    // The shown rows into a new table in the order the DataWindow shows them, timed; its ids in that order.
    // The table of the rows shown before goes, as the grid keeps only the rows it shows now.
    int tables = 0;
    auto shown = [&](const std::string& where, const std::string& order, Step step, Check after) {
        const std::string table = "shown" + std::to_string(++tables);
        clock.Start();
        lite.Exec("CREATE TEMP TABLE " + table + " AS SELECT id, many, day FROM t" +
                  (where.empty() ? "" : " WHERE " + where) + " ORDER BY " + order);
        clock.Stop(step);
        if (tables > 1) lite.Exec("DROP TABLE shown" + std::to_string(tables - 1));
        for (int64_t id : lite.Ids("SELECT id FROM " + table + " ORDER BY rowid"))
            r.checks[after].Add(id);
        return table;
    };
    // The shown rows of `table` sorted, timed.
    auto sort = [&](const std::string& table, const std::string& order, Step step, Check after) {
        clock.Start();
        const std::vector<int64_t> ids = lite.Ids("SELECT id FROM " + table + " ORDER BY " + order);
        clock.Stop(step);
        for (int64_t id : ids)
            r.checks[after].Add(id);
    };
    const std::string by_id = "id";
    const std::string by_many = "many COLLATE NOCASE, many, id";
    const std::string by_day = "day, many COLLATE NOCASE, many, id";
    const std::string ok_many =
        shown("many IN (" + CheckedList(lists[0], true, r.in_list_many) + ")", by_id, kOkMany, kRowsOkMany);
    sort(ok_many, by_many, kSortMany, kRowsSortMany);
    shown("many LIKE '%ab%'", by_many, kContains, kRowsContains);
    shown("", by_many, kClearMany, kRowsClearMany);
    // The text column's filter cleared: the DataWindow keeps its sort by that column.
    const std::string ok_day =
        shown("day IN (" + CheckedList(lists[2], true, r.in_list_day) + ")", by_many, kOkDay, kRowsOkDay);
    sort(ok_day, by_day, kSortDay, kRowsSortDay);
    shown("substr(day, 6, 2) = '03'", by_day, kMonth, kRowsMonth);
    shown("", by_day, kClearDay, kRowsClearDay);
    shown("id IN (" + CheckedList(lists[3], false, r.in_list_id) + ")", by_day, kOkId, kRowsOkId);
    clock.Peak();
    if (!lite.error().empty()) std::snprintf(r.error, sizeof r.error, "sqlite: %s", lite.error().c_str());
}

// ---- The run ----------------------------------------------------------------------------------------------

struct Repetition {
    SideResult ours, lite;
};
// The repetitions of each size, in the order of g_sizes.
std::vector<std::vector<Repetition>>& Repetitions() {
    static std::vector<std::vector<Repetition>> runs(g_sizes.size());
    return runs;
}

void Road(benchmark::State& state) {
    const size_t size = static_cast<size_t>(state.range(0));
    const int64_t rows = g_sizes[size];
    for (auto _ : state) {
        Repetition rep;
        if (g_only != "ours") rep.lite = RunApart(RunLite, rows);
        if (g_only != "sqlite") rep.ours = RunApart(RunOurs, rows);
        double total = 0;
        for (double ms : rep.ours.ms)
            total += ms;
        state.SetIterationTime(total / 1000.0);
        if (rep.ours.error[0] || rep.lite.error[0]) {
            state.SkipWithError(rep.ours.error[0] ? rep.ours.error : rep.lite.error);
        }
        Repetitions()[size].push_back(rep);
    }
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The median over `reps` of what `pick` takes from one repetition.
template <class Pick>
double MedianOf(const std::vector<Repetition>& reps, Pick pick) {
    std::vector<double> v;
    for (const Repetition& rep : reps)
        v.push_back(pick(rep));
    return Median(v);
}

// Whether the two sides of every repetition agreed; prints what differed.
bool Agree(const std::vector<Repetition>& reps) {
    bool agree = true;
    for (size_t i = 0; i < reps.size(); ++i) {
        const Repetition& rep = reps[i];
        if (rep.ours.error[0] || rep.lite.error[0]) {
            std::printf("repetition %zu failed: %s%s\n", i + 1, rep.ours.error, rep.lite.error);
            agree = false;
            continue;
        }
        for (int c = 0; c < kChecks; ++c) {
            if (!(rep.ours.checks[c] == rep.lite.checks[c])) {
                std::printf("repetition %zu: the %s differs (ours %lld, sqlite %lld)\n", i + 1,
                            kCheckNames[c], static_cast<long long>(rep.ours.checks[c].count),
                            static_cast<long long>(rep.lite.checks[c].count));
                agree = false;
            }
        }
        if (rep.ours.in_list_many != rep.lite.in_list_many || rep.ours.in_list_day != rep.lite.in_list_day ||
            rep.ours.in_list_id != rep.lite.in_list_id) {
            std::printf("repetition %zu: the in-lists differ\n", i + 1);
            agree = false;
        }
    }
    return agree;
}

// Prints one size's medians: each step's times and the median of the ratios of one repetition, the
// memory, and whether the two sides agreed. False when they did not.
bool PrintSize(int64_t rows, const std::vector<Repetition>& reps) {
    if (reps.empty()) return false;
    std::printf("\nthe road on %lld rows, medians of %zu repetition(s)\n", static_cast<long long>(rows),
                reps.size());
    std::printf("%-28s %10s %10s %7s %10s %10s\n", "step", "ours ms", "sqlite ms", "ratio", "ours MB",
                "sqlite MB");
    for (int s = 0; s < kSteps; ++s) {
        const double ours = MedianOf(reps, [s](const Repetition& r) { return r.ours.ms[s]; });
        const double ours_mb = MedianOf(reps, [s](const Repetition& r) { return r.ours.mb[s]; });
        if (!kStepInfo[s].peer) {
            std::printf("%-28s %10.1f %10s %7s %10.1f %10s\n", kStepInfo[s].name, ours, "-", "-", ours_mb,
                        "-");
            continue;
        }
        const double lite = MedianOf(reps, [s](const Repetition& r) { return r.lite.ms[s]; });
        const double lite_mb = MedianOf(reps, [s](const Repetition& r) { return r.lite.mb[s]; });
        const double ratio = MedianOf(reps, [s](const Repetition& r) { return r.ours.ms[s] / r.lite.ms[s]; });
        std::printf("%-28s %10.1f %10.1f %7.2f %10.1f %10.1f\n", kStepInfo[s].name, ours, lite, ratio,
                    ours_mb, lite_mb);
    }
    std::printf("%-28s %10s %10s %7s\n", "resident memory", "ours MB", "sqlite MB", "ratio");
    const double loaded_ours = MedianOf(reps, [](const Repetition& r) { return r.ours.loaded_mb; });
    const double loaded_lite = MedianOf(reps, [](const Repetition& r) { return r.lite.loaded_mb; });
    const double peak_ours = MedianOf(reps, [](const Repetition& r) { return r.ours.peak_mb; });
    const double peak_lite = MedianOf(reps, [](const Repetition& r) { return r.lite.peak_mb; });
    std::printf("%-28s %10.1f %10.1f %7.2f\n", "rows loaded", loaded_ours, loaded_lite,
                loaded_ours / loaded_lite);
    std::printf("%-28s %10.1f %10.1f %7.2f\n", "peak of the road", peak_ours, peak_lite,
                peak_ours / peak_lite);

    if (!g_only.empty()) {
        std::printf("only %s ran: nothing compared\n", g_only.c_str());
        return true;
    }
    const bool agree = Agree(reps);
    const SideResult& first = reps.front().ours;
    std::printf("lists of %lld, %lld, %lld and %lld values; in-lists of %lld, %lld and %lld values\n",
                static_cast<long long>(first.checks[kListMany].count),
                static_cast<long long>(first.checks[kListFew].count),
                static_cast<long long>(first.checks[kListDay].count),
                static_cast<long long>(first.checks[kListId].count),
                static_cast<long long>(first.in_list_many), static_cast<long long>(first.in_list_day),
                static_cast<long long>(first.in_list_id));
    std::printf("shown rows after OK text %lld, contains %lld, OK date %lld, March %lld, OK id %lld\n",
                static_cast<long long>(first.checks[kRowsOkMany].count),
                static_cast<long long>(first.checks[kRowsContains].count),
                static_cast<long long>(first.checks[kRowsOkDay].count),
                static_cast<long long>(first.checks[kRowsMonth].count),
                static_cast<long long>(first.checks[kRowsOkId].count));
    std::printf("%s\n", agree ? "both sides listed the same values and showed the same rows in the same order"
                              : "THE SIDES DISAGREE");
    return agree;
}

// For each pair of sizes ten times apart: how many times longer each step of ours took on the larger.
void PrintGrowth() {
    const auto& runs = Repetitions();
    for (size_t a = 0; a < g_sizes.size(); ++a) {
        for (size_t b = 0; b < g_sizes.size(); ++b) {
            if (g_sizes[b] != 10 * g_sizes[a] || runs[a].empty() || runs[b].empty()) continue;
            std::printf("\nfrom %lld to %lld rows, ours\n", static_cast<long long>(g_sizes[a]),
                        static_cast<long long>(g_sizes[b]));
            std::printf("%-28s %12s\n", "step", "times longer");
            for (int s = 0; s < kSteps; ++s) {
                const double small = MedianOf(runs[a], [s](const Repetition& r) { return r.ours.ms[s]; });
                const double large = MedianOf(runs[b], [s](const Repetition& r) { return r.ours.ms[s]; });
                std::printf("%-28s %12.1f\n", kStepInfo[s].name, large / small);
            }
        }
    }
}

// Reads "N" or "N,M,..." into the sizes; false for anything but whole numbers from 1 to 100,000,000.
bool TakeSizes(const std::string& text) {
    std::vector<int64_t> sizes;
    size_t at = 0;
    while (at <= text.size()) {
        const size_t comma = std::min(text.find(',', at), text.size());
        const std::string one = text.substr(at, comma - at);
        char* end = nullptr;
        const long long n = std::strtoll(one.c_str(), &end, 10);
        if (one.empty() || *end != '\0' || n < 1 || n > 100'000'000) return false;
        sizes.push_back(n);
        at = comma + 1;
    }
    g_sizes = sizes;
    return true;
}

// Takes "--rows N[,M...]" and "--only ours|sqlite" (or "--rows=...", "--only=...") out of the arguments;
// false for a bad size or side.
bool TakeOptions(int& argc, char** argv) {
    int out = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        std::string value;
        const bool only = a == "--only" || a.rfind("--only=", 0) == 0;
        const bool rows = a == "--rows" || a.rfind("--rows=", 0) == 0;
        if (!only && !rows) {
            argv[out++] = argv[i];
            continue;
        }
        if (a.find('=') != std::string::npos) {
            value = a.substr(a.find('=') + 1);
        } else if (i + 1 < argc) {
            value = argv[++i];
        }
        if (only) {
            g_only = value;
            if (g_only != "ours" && g_only != "sqlite") return false;
        } else if (!TakeSizes(value)) {
            return false;
        }
    }
    argc = out;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (!TakeOptions(argc, argv)) {
        std::fprintf(stderr,
                     "road_bench: --rows takes whole numbers from 1 to 100,000,000 separated by commas, "
                     "--only ours or sqlite\n");
        return 2;
    }
    benchmark::Initialize(&argc, argv);
    for (size_t i = 0; i < g_sizes.size(); ++i) {
        benchmark::RegisterBenchmark(("road/" + std::to_string(g_sizes[i])).c_str(), Road)
            ->Arg(static_cast<int64_t>(i))
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    bool agree = true;
    for (size_t i = 0; i < g_sizes.size(); ++i)
        agree = PrintSize(g_sizes[i], Repetitions()[i]) && agree;
    PrintGrowth();
    benchmark::Shutdown();
    return agree ? 0 : 1;
}
