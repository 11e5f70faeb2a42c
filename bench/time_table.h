// The console reporter the benchmarks share: it prints as Google Benchmark does and keeps each benchmark's
// time by its name (function and arguments, as registered), so that a program can print its pairs with
// their ratio at the end. Run with --benchmark_repetitions=N, a benchmark's time is the median of its
// repetitions; the other aggregates (mean, standard deviation, coefficient of variation) are not times.
//
//   bench::TimeTable table;
//   benchmark::RunSpecifiedBenchmarks(&table);
//   table.Time("Sort/text");            // ms, or nullopt when it did not run
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace bench {

class TimeTable : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            std::string name = r.run_name.function_name;
            if (!r.run_name.args.empty()) name += "/" + r.run_name.args;
            if (r.run_type == Run::RT_Aggregate) {
                if (r.aggregate_name != "median") continue;
                from_median_.insert(name);
            } else if (from_median_.count(name) != 0) {
                continue;
            }
            times_[name] = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The time of `name` in the benchmarks' own unit, or nullopt.
    std::optional<double> Time(const std::string& name) const {
        auto it = times_.find(name);
        if (it == times_.end()) return std::nullopt;
        return it->second;
    }
    const std::map<std::string, double>& times() const { return times_; }

  private:
    std::map<std::string, double> times_;
    std::set<std::string> from_median_;
};

}  // namespace bench
