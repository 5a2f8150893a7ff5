#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

namespace platform {

// What one running operation is doing and whether its window asked it to stop. A worker owns
// one and installs it on its thread for the job's length (OperationScope); the operation names
// its steps and asks for the stop through the free functions below, so the waits deep in the
// link see the stop of the operation they run in, and nothing else's.
class OperationContext {
public:
    void requestStop() { stop_.store(true); }
    bool stopRequested() const { return stop_.load(); }
    // The step the operation is at, as the window shows it while a close waits.
    std::string step() const;
    // A fresh run: no stop, no step.
    void reset();

private:
    friend void EnterStep(const char* text);
    void setStep(const char* text);

    std::atomic<bool> stop_{false};
    mutable std::mutex stepMutex_;
    std::string step_;
};

// Installs `context` as this thread's operation until it goes; scopes nest.
class OperationScope {
public:
    explicit OperationScope(OperationContext& context);
    ~OperationScope();
    OperationScope(const OperationScope&) = delete;
    OperationScope& operator=(const OperationScope&) = delete;

private:
    OperationContext* outer_;
};

// While one lives, this thread's operation reads as not stopped: a step that must not be cut
// (a block being written) runs to its end, and the stop is seen after it.
class UncutStep {
public:
    UncutStep();
    ~UncutStep();
    UncutStep(const UncutStep&) = delete;
    UncutStep& operator=(const UncutStep&) = delete;
};

// An UncutStep is held on this thread.
bool InUncutStep();

// This thread's operation has been asked to stop; false outside an operation and within an
// UncutStep.
bool StopRequested();

// Names the step this thread's operation has come to. Outside an operation only the observer
// hears of it.
void EnterStep(const char* text);

// Sleeps `ms` in short slices; false, at once, when this thread's operation is asked to stop,
// before or during the sleep. A wait for the box loops on this, so a close ends it.
bool SleepUnlessStopped(std::uint32_t ms);

// Hears every step of every operation, on the operation's thread: a test stops an operation at
// a chosen step through it. Empty: none. Set while no operation runs.
void setStepObserver(std::function<void(const char* text)> observer);

}  // namespace platform
