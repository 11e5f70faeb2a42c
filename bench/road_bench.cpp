// The whole road of one user through the add-on, beside SQLite in memory doing the same work in the same
// run: rows loaded into a host DataWindow of four columns (an id, a text of about 200,000 distinct values,
// a text of 1,000 and a date of 730), the filter service switched on, the panel opened for each of the
// three columns, every second value unchecked and OK pressed, the column sorted from its sort row; then
// the same for the date column after the text column's filter is cleared.
//
// SQLite does each step as the query that gives the same result: SELECT DISTINCT ... ORDER BY x COLLATE
// NOCASE, x for a text panel (ORDER BY x for the dates, kept as "yyyy-mm-dd" texts), the shown rows into
// a temporary table WHERE x IN (the same values) in the order the DataWindow shows them, and ORDER BY for
// a sort. The run checks that both sides listed the same values and showed the same rows in the same
// order, and says so.
//
// Each side runs in a process of its own, so that its peak resident memory is its own: the rows as
// loaded, and the highest point of the whole road.
//
//   build/bench/road_bench                               # 1,000,000 rows, one repetition
//   build/bench/road_bench --rows 10000000 --benchmark_repetitions=3
//   perf record -g build/bench/road_bench --only ours      # one side alone, for a profiler
#include <benchmark/benchmark.h>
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
#include "dropdown/u_vandrelmark_dropdown.h"
#include "platform/ui/datawindow_control.h"
#include "service/n_cst_vandrelmark.h"
#include "tests/support/addon_host.h"

namespace {

int64_t g_rows = 1'000'000;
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

enum Step { kLoad, kSwitchOn, kOpenMany, kOpenFew, kOpenDay, kOkMany, kSortMany, kOkDay, kSortDay, kSteps };
constexpr std::array<const char*, kSteps> kStepNames = {
    "load the rows",     "switch on", "open text ~200,000", "open text 1,000", "open date 730",
    "OK text (in-list)", "sort text", "OK date (in-list)",  "sort date"};

// What both sides must agree on: the three lists, and the rows shown after each OK and each sort.
enum Check { kListMany, kListFew, kListDay, kRowsOkMany, kRowsSortMany, kRowsOkDay, kRowsSortDay, kChecks };
constexpr std::array<const char*, kChecks> kCheckNames = {
    "text ~200,000 list",   "text 1,000 list",    "date list",           "rows after OK text",
    "rows after sort text", "rows after OK date", "rows after sort date"};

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
    Digest checks[kChecks];
    int64_t in_list_many = 0, in_list_day = 0;  // values in the two in-lists
    double loaded_mb = 0, peak_mb = 0;
    char error[256] = {};
};

class StepClock {
  public:
    explicit StepClock(SideResult& r) : r_(r) {}
    void Start() { t0_ = std::chrono::steady_clock::now(); }
    void Stop(Step s) {
        r_.ms[s] = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0_).count();
    }

  private:
    SideResult& r_;
    std::chrono::steady_clock::time_point t0_;
};

// Resident memory of this process from /proc/self/status ("VmRSS" now, "VmHWM" at its highest), in MB.
double StatusMb(const char* key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(key) + ":";
    while (std::getline(in, line)) {
        if (line.rfind(prefix, 0) == 0) return std::strtod(line.c_str() + prefix.size(), nullptr) / 1024.0;
    }
    return 0;
}

// Runs `side` in a child process and hands back what it reported; the error field says what went wrong.
SideResult RunApart(const std::function<void(SideResult&)>& side) {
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
        side(mine);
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

// ---- Our side: the add-on on the scripted host ------------------------------------------------------------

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

// Column numbers as the service finds them.
constexpr int kManyColumn = 2, kFewColumn = 3, kDayColumn = 4;

class OurRoad {
  public:
    OurRoad() : host_(rt::ui::testing::AddOnHost::Empty{}, kGrid) { host_.RegisterClasses(); }

    void Load(const Values& v) {
        rt::dw::DataWindow& dw = host_.engine();
        for (int64_t r = 0; r < g_rows; ++r) {
            const Row row = RowAt(v, r);
            const int64_t n = dw.InsertRow(0);
            dw.SetItem(n, 1, rt::Value::Long(row.id));
            dw.SetItem(n, 2, rt::Value::String(*row.many));
            dw.SetItem(n, 3, rt::Value::String(*row.few));
            dw.SetItem(n, 4, rt::Value::FromDate(DayDate(row.day)));
        }
    }

    bool SwitchOn() {
        service_ = rt::ui::Create<vandrelmark::n_cst_vandrelmark>();
        if (service_->of_setdw(&host_.dw()) != 0 || service_->of_setlanguage(0) != 0) return false;
        service_->checked = true;
        service_->ue_clicked();
        return Panel() != nullptr;
    }

    // The user presses column `column`'s header button; the host hands the press to the service.
    void Open(int column) { service_->ue_buttonclicked("button", "b_vandrelmark" + std::to_string(column)); }
    void Cancel() { Panel()->cb_cancel->clicked(); }
    void Ok() { Panel()->cb_ok->clicked(); }
    // A click on a command row: 1 sorts ascending, the next-to-last clears the filter.
    void CommandRow(int64_t row) { Panel()->dw_buttons->clicked(0, 0, row, rt::ui::DwObject{}); }
    void ClearFilter() { CommandRow(Panel()->dw_buttons->engine().RowCount() - 1); }

    rt::dw::DataWindow& List() { return Panel()->dw_vandrelmark->engine(); }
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
        Panel()->cbx_1->Checked = list.RowCount() < 2;
    }
    void ShownDigest(Digest& d) {
        const rt::dw::RowStore& rows = host_.engine().rows();
        for (uint32_t slot : rows.primary)
            d.Add(rows.columns[0].GetInteger(slot));
    }

  private:
    vandrelmark::u_vandrelmark_dropdown* Panel() {
        return dynamic_cast<vandrelmark::u_vandrelmark_dropdown*>(service_->iu_vandrelmark_dropdown.get());
    }

    rt::ui::testing::AddOnHost host_;
    std::shared_ptr<vandrelmark::n_cst_vandrelmark> service_;
};

void RunOurs(SideResult& r) {
    const Values values;
    const double base = StatusMb("VmRSS");
    StepClock clock(r);
    OurRoad road;
    clock.Start();
    road.Load(values);
    clock.Stop(kLoad);
    r.loaded_mb = StatusMb("VmRSS") - base;

    clock.Start();
    const bool on = road.SwitchOn();
    clock.Stop(kSwitchOn);
    if (!on) {
        std::snprintf(r.error, sizeof r.error, "the service did not switch on");
        return;
    }
    const std::array<std::pair<int, Step>, 3> opens = {
        {{kManyColumn, kOpenMany}, {kFewColumn, kOpenFew}, {kDayColumn, kOpenDay}}};
    for (auto [column, step] : opens) {
        clock.Start();
        road.Open(column);
        clock.Stop(step);
        road.ListDigest(r.checks[step - kOpenMany + kListMany]);
        road.Cancel();
    }

    // Every second value unchecked and OK, then the sort row, each timed; what the grid shows after each.
    auto ok_and_sort = [&](int column, int64_t& in_list, Step ok, Check after_ok, Step sort,
                           Check after_sort) {
        road.Open(column);
        road.UncheckEverySecond();
        in_list = (road.List().RowCount() + 1) / 2;
        clock.Start();
        road.Ok();
        clock.Stop(ok);
        road.ShownDigest(r.checks[after_ok]);
        road.Open(column);
        clock.Start();
        road.CommandRow(1);
        clock.Stop(sort);
        road.ShownDigest(r.checks[after_sort]);
    };
    ok_and_sort(kManyColumn, r.in_list_many, kOkMany, kRowsOkMany, kSortMany, kRowsSortMany);
    road.Open(kManyColumn);
    road.ClearFilter();
    ok_and_sort(kDayColumn, r.in_list_day, kOkDay, kRowsOkDay, kSortDay, kRowsSortDay);
    r.peak_mb = StatusMb("VmHWM") - base;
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

    void Load(const Values& v) {
        Exec("CREATE TABLE t(id INTEGER PRIMARY KEY, many TEXT, few TEXT, day TEXT)");
        Exec("BEGIN");
        sqlite3_stmt* ins = nullptr;
        sqlite3_prepare_v2(db_, "INSERT INTO t VALUES(?,?,?,?)", -1, &ins, nullptr);
        for (int64_t r = 0; r < g_rows; ++r) {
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

// 'a','b',... of the values at even positions (those left checked), quotes doubled.
std::string CheckedList(const std::vector<std::string>& values, int64_t& count) {
    std::string list;
    count = 0;
    for (size_t i = 0; i < values.size(); i += 2) {
        if (count++ > 0) list += ',';
        list += '\'';
        for (char c : values[i]) {
            list += c;
            if (c == '\'') list += c;
        }
        list += '\'';
    }
    return list;
}

void RunLite(SideResult& r) {
    const Values values;
    const double base = StatusMb("VmRSS");
    StepClock clock(r);
    Lite lite;
    clock.Start();
    lite.Load(values);
    clock.Stop(kLoad);
    r.loaded_mb = StatusMb("VmRSS") - base;

    const std::array<std::pair<std::string, Step>, 3> opens = {
        {{"SELECT DISTINCT many FROM t ORDER BY many COLLATE NOCASE, many", kOpenMany},
         {"SELECT DISTINCT few FROM t ORDER BY few COLLATE NOCASE, few", kOpenFew},
         {"SELECT DISTINCT day FROM t ORDER BY day", kOpenDay}}};
    std::vector<std::vector<std::string>> lists;
    for (const auto& [sql, step] : opens) {
        clock.Start();
        lists.push_back(lite.Texts(sql));
        clock.Stop(step);
        for (const std::string& s : lists.back())
            r.checks[step - kOpenMany + kListMany].Add(s);
    }
    // The shown rows into a table in the order the DataWindow shows them, then sorted; each timed.
    auto ok_and_sort = [&](const std::string& table, const std::string& in,
                           const std::vector<std::string>& list, int64_t& in_list,
                           const std::string& shown_order, Step ok, Check after_ok,
                           const std::string& sort_order, Step sort, Check after_sort) {
        clock.Start();
        lite.Exec("CREATE TEMP TABLE " + table + " AS SELECT id, many, day FROM t WHERE " + in + " IN (" +
                  CheckedList(list, in_list) + ") ORDER BY " + shown_order);
        clock.Stop(ok);
        for (int64_t id : lite.Ids("SELECT id FROM " + table + " ORDER BY rowid"))
            r.checks[after_ok].Add(id);
        clock.Start();
        const std::vector<int64_t> ids = lite.Ids("SELECT id FROM " + table + " ORDER BY " + sort_order);
        clock.Stop(sort);
        for (int64_t id : ids)
            r.checks[after_sort].Add(id);
    };
    ok_and_sort("f", "many", lists[0], r.in_list_many, "id", kOkMany, kRowsOkMany,
                "many COLLATE NOCASE, many, id", kSortMany, kRowsSortMany);
    // The text column's filter cleared: the DataWindow keeps its sort by that column.
    ok_and_sort("g", "day", lists[2], r.in_list_day, "many COLLATE NOCASE, many, id", kOkDay, kRowsOkDay,
                "day, many COLLATE NOCASE, many, id", kSortDay, kRowsSortDay);
    r.peak_mb = StatusMb("VmHWM") - base;
    if (!lite.error().empty()) std::snprintf(r.error, sizeof r.error, "sqlite: %s", lite.error().c_str());
}

// ---- The run ----------------------------------------------------------------------------------------------

struct Repetition {
    SideResult ours, lite;
};
std::vector<Repetition>& Repetitions() {
    static std::vector<Repetition> runs;
    return runs;
}

void Road(benchmark::State& state) {
    for (auto _ : state) {
        Repetition rep;
        if (g_only != "ours") rep.lite = RunApart(RunLite);
        if (g_only != "sqlite") rep.ours = RunApart(RunOurs);
        double total = 0;
        for (double ms : rep.ours.ms)
            total += ms;
        state.SetIterationTime(total / 1000.0);
        if (rep.ours.error[0] || rep.lite.error[0]) {
            state.SkipWithError(rep.ours.error[0] ? rep.ours.error : rep.lite.error);
        }
        Repetitions().push_back(rep);
    }
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Prints the medians over the repetitions: each step's times and the median of the ratios of one
// repetition, the memory, and whether the two sides agreed. False when they did not.
bool PrintTable() {
    const auto& reps = Repetitions();
    if (reps.empty()) return false;
    auto column = [&](auto pick) {
        std::vector<double> v;
        for (const Repetition& rep : reps)
            v.push_back(pick(rep));
        return Median(v);
    };
    std::printf("\nthe road on %lld rows, medians of %zu repetition(s)\n", static_cast<long long>(g_rows),
                reps.size());
    std::printf("%-26s %12s %12s %8s\n", "step", "ours ms", "sqlite ms", "ratio");
    for (int s = 0; s < kSteps; ++s) {
        const double ours = column([s](const Repetition& r) { return r.ours.ms[s]; });
        if (s == kSwitchOn) {
            std::printf("%-26s %12.1f %12s %8s\n", kStepNames[s], ours, "-", "-");
            continue;
        }
        const double lite = column([s](const Repetition& r) { return r.lite.ms[s]; });
        const double ratio = column([s](const Repetition& r) { return r.ours.ms[s] / r.lite.ms[s]; });
        std::printf("%-26s %12.1f %12.1f %8.2f\n", kStepNames[s], ours, lite, ratio);
    }
    std::printf("%-26s %12s %12s %8s\n", "resident memory", "ours MB", "sqlite MB", "ratio");
    const double loaded_ours = column([](const Repetition& r) { return r.ours.loaded_mb; });
    const double loaded_lite = column([](const Repetition& r) { return r.lite.loaded_mb; });
    const double peak_ours = column([](const Repetition& r) { return r.ours.peak_mb; });
    const double peak_lite = column([](const Repetition& r) { return r.lite.peak_mb; });
    std::printf("%-26s %12.1f %12.1f %8.2f\n", "rows loaded", loaded_ours, loaded_lite,
                loaded_ours / loaded_lite);
    std::printf("%-26s %12.1f %12.1f %8.2f\n", "peak of the road", peak_ours, peak_lite,
                peak_ours / peak_lite);

    if (!g_only.empty()) {
        std::printf("only %s ran: nothing compared\n", g_only.c_str());
        return true;
    }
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
        if (rep.ours.in_list_many != rep.lite.in_list_many || rep.ours.in_list_day != rep.lite.in_list_day)
            agree = false;
    }
    const SideResult& first = reps.front().ours;
    std::printf(
        "lists of %lld, %lld and %lld values; in-lists of %lld and %lld values; shown rows %lld, %lld\n",
        static_cast<long long>(first.checks[kListMany].count),
        static_cast<long long>(first.checks[kListFew].count),
        static_cast<long long>(first.checks[kListDay].count), static_cast<long long>(first.in_list_many),
        static_cast<long long>(first.in_list_day), static_cast<long long>(first.checks[kRowsOkMany].count),
        static_cast<long long>(first.checks[kRowsOkDay].count));
    std::printf("%s\n", agree ? "both sides listed the same values and showed the same rows in the same order"
                              : "THE SIDES DISAGREE");
    return agree;
}

// Takes "--rows N" and "--only ours|sqlite" (or "--rows=N", "--only=...") out of the arguments; false for
// a bad number or side.
bool TakeOptions(int& argc, char** argv) {
    int out = 1;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        std::string value;
        if (a == "--only" && i + 1 < argc) {
            g_only = argv[++i];
        } else if (a.rfind("--only=", 0) == 0) {
            g_only = a.substr(7);
        }
        if (!g_only.empty() && g_only != "ours" && g_only != "sqlite") return false;
        if (a == "--only" || a.rfind("--only=", 0) == 0) continue;
        if (a == "--rows" && i + 1 < argc) {
            value = argv[++i];
        } else if (a.rfind("--rows=", 0) == 0) {
            value = a.substr(7);
        } else {
            argv[out++] = argv[i];
            continue;
        }
        char* end = nullptr;
        const long long n = std::strtoll(value.c_str(), &end, 10);
        if (end == value.c_str() || *end != '\0' || n < 1 || n > 100'000'000) return false;
        g_rows = n;
    }
    argc = out;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (!TakeOptions(argc, argv)) {
        std::fprintf(
            stderr, "road_bench: --rows takes a whole number from 1 to 100,000,000, --only ours or sqlite\n");
        return 2;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("road", Road)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    const bool agree = PrintTable();
    benchmark::Shutdown();
    return agree ? 0 : 1;
}
