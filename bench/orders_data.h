// The deterministic order book that the benchmarks load into our engine and into SQLite alike: a million
// rows of a city (one of 20,000 names), a quantity, a price in cents, an order day and a name made of
// syllables (some of which hold "ab" in either case, for the like predicate).
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/core/datetime.h"

namespace bench {

inline constexpr int64_t kRows = 1'000'000;

struct OrdersData {
    std::vector<std::string> cities;  // the distinct city names
    std::vector<int32_t> city;        // an index into cities
    std::vector<int32_t> qty;         // 0 to 19
    std::vector<int32_t> cents;       // 0.00 to 24.99
    std::vector<int32_t> day;         // days after 2023-01-01, up to two years
    std::vector<std::string> name;

    // A word of `parts` syllables drawn from `rng`.
    static std::string Word(std::mt19937_64& rng, int parts) {
        static const char* const kSyllables[] = {"ab", "ka", "Lo", "ri", "to", "Ne",
                                                 "sa", "vi", "mu", "de", "Ab", "or"};
        std::string w;
        for (int i = 0; i < parts; ++i)
            w += kSyllables[rng() % 12];
        return w;
    }
    static rt::Date DayDate(int32_t d) { return *rt::Date::Make(2023, 1, 1)->AddDays(d); }

    OrdersData() {
        std::mt19937_64 rng(20240101);
        for (int i = 0; i < 20000; ++i)
            cities.push_back(Word(rng, 3) + std::to_string(i));
        city.resize(kRows);
        qty.resize(kRows);
        cents.resize(kRows);
        day.resize(kRows);
        name.resize(kRows);
        for (int64_t r = 0; r < kRows; ++r) {
            city[r] = static_cast<int32_t>(rng() % cities.size());
            qty[r] = static_cast<int32_t>(rng() % 20);
            cents[r] = static_cast<int32_t>(rng() % 2500);
            day[r] = static_cast<int32_t>(rng() % 730);
            name[r] = Word(rng, 2 + static_cast<int>(rng() % 3));
        }
    }
};

// The one data set, built at first use.
inline const OrdersData& Orders() {
    static const OrdersData kData;
    return kData;
}

}  // namespace bench
