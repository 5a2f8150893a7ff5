#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "platform/operation_context.h"

namespace testing_support {

// Hears every step an operation names and holds the operation as it enters its step number
// `holdAt` (from 0; -1 holds none) until the test opens the gate, so the test can close a
// window or raise a stop at exactly that step. Installed for its lifetime: the operation must
// have ended before it goes.
class StepGate {
public:
    explicit StepGate(int holdAt = -1) : holdAt_(holdAt) {
        platform::setStepObserver([this](const char* text) { heard(text); });
    }
    ~StepGate() {
        open();
        platform::setStepObserver(nullptr);
    }
    StepGate(const StepGate&) = delete;
    StepGate& operator=(const StepGate&) = delete;

    // Whether the operation has come to the held step; false after a generous bound.
    bool waitReached() {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(20), [this] { return reached_; });
    }
    bool reached() const {
        std::lock_guard lock(mutex_);
        return reached_;
    }
    void open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    std::vector<std::string> steps() const {
        std::lock_guard lock(mutex_);
        return steps_;
    }

private:
    void heard(const char* text) {
        std::unique_lock lock(mutex_);
        steps_.emplace_back(text);
        if (static_cast<int>(steps_.size()) - 1 != holdAt_) return;
        reached_ = true;
        changed_.notify_all();
        changed_.wait(lock, [this] { return open_; });
    }

    const int holdAt_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> steps_;
    bool reached_ = false;
    bool open_ = false;
};

}  // namespace testing_support
