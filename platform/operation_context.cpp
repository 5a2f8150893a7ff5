/*
 * Lets code deep inside an operation reach its OperationContext through a thread-local pointer
 * instead of a parameter. The stop flag is atomic and the step text is under a mutex, so another
 * thread can request a stop and read the step.
 */
#include "platform/operation_context.h"

#include <algorithm>
#include <utility>

#include "platform/sleep.h"

namespace platform {
namespace {

// The waits step by 10 to 50 ms: they sleep as before, and a longer sleep is cut into these.
constexpr std::uint32_t kSleepSliceMs = 50;

thread_local OperationContext* t_current = nullptr;
thread_local int t_uncut = 0;
std::function<void(const char*)> g_stepObserver;

}  // namespace

std::string OperationContext::step() const {
    std::lock_guard lock(stepMutex_);
    return step_;
}

void OperationContext::setStep(const char* text) {
    std::lock_guard lock(stepMutex_);
    step_ = text;
}

void OperationContext::reset() {
    stop_.store(false);
    std::lock_guard lock(stepMutex_);
    step_.clear();
}

// Remembers the context it replaces, so leaving a nested scope brings the outer operation back.
OperationScope::OperationScope(OperationContext& context) : outer_(t_current) { t_current = &context; }

OperationScope::~OperationScope() { t_current = outer_; }

// A count rather than a flag, so the end of an inner step does not expose an outer one to the
// stop.
UncutStep::UncutStep() { ++t_uncut; }

UncutStep::~UncutStep() { --t_uncut; }

bool InUncutStep() { return t_uncut != 0; }

bool StopRequested() { return t_uncut == 0 && t_current != nullptr && t_current->stopRequested(); }

void EnterStep(const char* text) {
    if (t_current != nullptr) t_current->setStep(text);
    if (g_stepObserver) g_stepObserver(text);
}

bool SleepUnlessStopped(std::uint32_t ms) {
    // 120 ms is slept as 50, 50 and 20, with a check before each slice; the final check catches a
    // stop during the last one.
    while (ms > 0) {
        if (StopRequested()) return false;
        const std::uint32_t slice = std::min(ms, kSleepSliceMs);
        sleepMs(slice);
        ms -= slice;
    }
    return !StopRequested();
}

void setStepObserver(std::function<void(const char* text)> observer) { g_stepObserver = std::move(observer); }

}  // namespace platform
