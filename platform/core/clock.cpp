// The installed clock and the system clock.
#include "platform/core/clock.h"

#include <chrono>
#include <ctime>

namespace rt {
namespace {
// Hands out the current moment through one shared clock slot, with the system clock standing in
// while the slot is empty. Now and Today look the slot up on each call, so a swap by InstallClock
// shows at once.
std::shared_ptr<const Clock>& Installed() {
    static std::shared_ptr<const Clock> clock;
    return clock;
}
}  // namespace

DateTime SystemClock::Now() const {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count() % 1'000'000;
    // The C library counts years from 1900 and months from 0: 124 and 0 become 2024 and 1.
    auto date = Date::Make(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday).value_or(Date{});
    // A leap second, 60, is held at 59.
    auto time = Time::Make(local.tm_hour, local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec,
                           static_cast<int>(micros < 0 ? 0 : micros))
                    .value_or(Time{});
    return DateTime(date, time);
}

const Clock& CurrentClock() {
    static const SystemClock kSystem;
    const auto& c = Installed();
    return c ? *c : kSystem;
}

std::shared_ptr<const Clock> InstallClock(std::shared_ptr<const Clock> clock) {
    auto previous = std::move(Installed());
    Installed() = std::move(clock);
    return previous;
}

DateTime Now() {
    return CurrentClock().Now();
}
Date Today() {
    return CurrentClock().Now().date();
}

}  // namespace rt
