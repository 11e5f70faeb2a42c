// Where the runtime's Today() and Now() come from. The runtime context installs a clock; tests install a
// fixed one so that relative dates are repeatable.
#pragma once

#include <memory>

#include "platform/core/datetime.h"

namespace rt {

class Clock {
  public:
    virtual ~Clock() = default;
    virtual DateTime Now() const = 0;
};

// The machine's local time.
class SystemClock : public Clock {
  public:
    DateTime Now() const override;
};

// Always the same moment.
class FixedClock : public Clock {
  public:
    explicit FixedClock(DateTime now) : now_(now) {}
    DateTime Now() const override { return now_; }
    void Set(DateTime now) { now_ = now; }

  private:
    DateTime now_;
};

// The clock in force; the system clock until one is installed.
const Clock& CurrentClock();
// Installs `clock` (nullptr: back to the system clock) and returns the one it replaces.
std::shared_ptr<const Clock> InstallClock(std::shared_ptr<const Clock> clock);

// Installs a clock for the lifetime of the object (tests).
class ScopedClock {
  public:
    explicit ScopedClock(std::shared_ptr<const Clock> clock) : previous_(InstallClock(std::move(clock))) {}
    ~ScopedClock() { InstallClock(std::move(previous_)); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

  private:
    std::shared_ptr<const Clock> previous_;
};

DateTime Now();
Date Today();

}  // namespace rt
