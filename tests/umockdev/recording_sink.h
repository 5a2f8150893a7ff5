#pragma once

#include <mutex>
#include <vector>

#include "platform/device_events.h"
#include "tests/umockdev/emulated_bench.h"

namespace emulated {

// Keeps every device event a watcher hands on, for the test thread to look at.
class RecordingSink final : public platform::DeviceEventSink {
public:
    void deviceChanged(const platform::DeviceEvent& event) override {
        std::lock_guard lock(mutex_);
        events_.push_back(event);
    }
    std::vector<platform::DeviceEvent> events() const {
        std::lock_guard lock(mutex_);
        return events_;
    }
    bool waitFor(std::size_t count) const {
        return EmulatedBench::WaitFor([&] { return events().size() >= count; });
    }

private:
    mutable std::mutex mutex_;
    std::vector<platform::DeviceEvent> events_;
};

}  // namespace emulated
