// Grids of many columns, as a host loads a wide file: the grid's definition read into a registry (a header
// text and a column object per column), a DataStore made on it, every object laid out (its band and
// rectangle), and one row stored and read back in every column; beside SQLite creating a table of as many
// columns, storing the row and reading it back. SQLite takes at most 2,000 columns, so the pairs stop
// there; our side goes on to 20,000, and the run prints our time per column at each width: the same time
// per column at every width is a load that grows linearly with the columns.
//
//   build/bench/wide_bench
//   build/bench/wide_bench --benchmark_repetitions=5    # the medians
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/time_table.h"
#include "platform/dw/datawindow.h"
#include "platform/dw/registry.h"

namespace {

constexpr int kWidths[] = {1000, 2000, 10000, 20000};
constexpr int kLiteLimit = 2000;  // SQLite's most columns in a table

std::string GridText(int columns) {
    std::string table = "table(", objects;
    for (int i = 0; i < columns; ++i) {
        const std::string name = "c" + std::to_string(i), x = std::to_string(9 + 310 * i);
        table += "column=(type=long name=" + name + " dbname=\"" + name + "\" )\n";
        objects += "text(band=header alignment=\"2\" text=\"" + name + "\" x=\"" + x +
                   "\" y=\"4\" height=\"64\" width=\"300\" name=" + name + "_t )\n";
        objects += "column(band=detail id=" + std::to_string(i + 1) + " x=\"" + x +
                   "\" y=\"4\" height=\"64\" width=\"300\" format=\"[general]\" name=" + name + " )\n";
    }
    return "release 9;\ndatawindow(units=0 )\nheader(height=80 )\ndetail(height=72 )\n" + table + ")\n" +
           objects;
}

void Wide(benchmark::State& state) {
    const int columns = static_cast<int>(state.range(0));
    const std::string text = GridText(columns);
    for (auto _ : state) {
        rt::dw::ObjectRegistry registry;
        if (registry.Register("d_wide", text)) {
            state.SkipWithError("the grid's definition does not read");
            return;
        }
        rt::dw::DataStore grid;
        grid.SetDataObject("d_wide", registry);
        int64_t laid_out = 0;
        for (const std::string& name : grid.ObjectsInBand("")) {
            auto rect = grid.ObjectRect(name);
            laid_out += rect ? rect->width : 0;
        }
        const int64_t row = grid.InsertRow(0);
        for (int i = 0; i < columns; ++i)
            grid.SetItem(row, i + 1, rt::Value::Long(i));
        int64_t sum = 0;
        for (int i = 0; i < columns; ++i)
            sum += static_cast<int64_t>(*grid.GetItemNumber(row, "c" + std::to_string(i)));
        if (laid_out != int64_t{600} * columns || sum != int64_t{columns} * (columns - 1) / 2) {
            state.SkipWithError("the grid lost columns");
            return;
        }
    }
}

void WideLite(benchmark::State& state) {
    const int columns = static_cast<int>(state.range(0));
    std::string create = "CREATE TABLE w(", insert = "INSERT INTO w VALUES(";
    for (int i = 0; i < columns; ++i) {
        create += (i ? ", c" : "c") + std::to_string(i) + " INTEGER";
        insert += i ? ",?" : "?";
    }
    create += ")";
    insert += ")";
    for (auto _ : state) {
        sqlite3* db = nullptr;
        sqlite3_open(":memory:", &db);
        sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, insert.c_str(), -1, &st, nullptr);
        for (int i = 0; i < columns; ++i)
            sqlite3_bind_int(st, i + 1, i);
        sqlite3_step(st);
        sqlite3_finalize(st);
        sqlite3_prepare_v2(db, "SELECT * FROM w", -1, &st, nullptr);
        int64_t sum = 0;
        if (sqlite3_step(st) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(st); ++i)
                sum += sqlite3_column_int64(st, i);
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
        if (sum != int64_t{columns} * (columns - 1) / 2) {
            state.SkipWithError("sqlite lost columns");
            return;
        }
    }
}

void Register() {
    for (int columns : kWidths) {
        benchmark::RegisterBenchmark("Wide", Wide)->Arg(columns)->Unit(benchmark::kMillisecond);
        if (columns <= kLiteLimit) {
            benchmark::RegisterBenchmark("WideLite", WideLite)->Arg(columns)->Unit(benchmark::kMillisecond);
        }
    }
}

void PrintTable(const bench::TimeTable& table) {
    std::printf("\n%-10s %12s %12s %8s %16s\n", "columns", "ours ms", "sqlite ms", "ratio", "ours us/column");
    for (int columns : kWidths) {
        const std::string arg = "/" + std::to_string(columns);
        const auto ours = table.Time("Wide" + arg);
        if (!ours) continue;
        const auto lite = table.Time("WideLite" + arg);
        if (lite) {
            std::printf("%-10d %12.1f %12.1f %8.2f %16.2f\n", columns, *ours, *lite, *ours / *lite,
                        *ours * 1000 / columns);
        } else {
            std::printf("%-10d %12.1f %12s %8s %16.2f\n", columns, *ours, "-", "-", *ours * 1000 / columns);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Register();
    bench::TimeTable table;
    benchmark::RunSpecifiedBenchmarks(&table);
    PrintTable(table);
    benchmark::Shutdown();
    return 0;
}
