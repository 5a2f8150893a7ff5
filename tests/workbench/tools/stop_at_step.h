#pragma once

#include <string>

#include "platform/operation_context.h"

namespace tool_testing {

// Runs what follows as an operation on this thread, asked to stop as it enters its n-th step
// (from 1) or the step of that text, or when the test says so. One at a time: it owns the
// step observer.
class StopAtStep {
public:
    explicit StopAtStep(int n) : scope_(context_) {
        platform::setStepObserver([this, n](const char*) {
            if (++steps_ == n) context_.requestStop();
        });
    }
    explicit StopAtStep(std::string text) : scope_(context_) {
        platform::setStepObserver([this, text = std::move(text)](const char* step) {
            ++steps_;
            if (step == text) context_.requestStop();
        });
    }
    ~StopAtStep() { platform::setStepObserver(nullptr); }
    StopAtStep(const StopAtStep&) = delete;
    StopAtStep& operator=(const StopAtStep&) = delete;
    void stopNow() { context_.requestStop(); }
    int steps() const { return steps_; }

private:
    platform::OperationContext context_;
    platform::OperationScope scope_;
    int steps_ = 0;
};

}  // namespace tool_testing
