#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include "platform/sleep.h"

namespace sim {

// Simulated milliseconds: advanced by the simulated sleeps and by each simulated transfer,
// never by the wall clock.
class SimClock {
public:
    std::uint64_t now() const { return nowMs_.load(); }
    void advance(std::uint64_t ms) { nowMs_.fetch_add(ms); }

private:
    std::atomic<std::uint64_t> nowMs_{0};
};

// Installed for its lifetime: every sleep advances the clock instead of waiting. The pacer
// runs on every sleep (it lets the simulated device's reader catch up); the hook runs on
// sleeps that are not already inside the hook (it plays the device-change handling).
class SimSleeper final : public platform::Sleeper {
public:
    explicit SimSleeper(SimClock& clock) : clock_(clock) { platform::setSleeper(this); }
    ~SimSleeper() override { platform::setSleeper(nullptr); }
    SimSleeper(const SimSleeper&) = delete;
    SimSleeper& operator=(const SimSleeper&) = delete;

    void sleepMs(std::uint32_t ms) override;
    // Set before the code under test runs.
    void setPacer(std::function<void()> pacer) { pacer_ = std::move(pacer); }
    void setHook(std::function<void()> hook) { hook_ = std::move(hook); }
    std::uint64_t sleptMs() const { return slept_.load(); }

private:
    SimClock& clock_;
    std::function<void()> pacer_;
    std::function<void()> hook_;
    std::atomic<std::uint64_t> slept_{0};
};

}  // namespace sim
