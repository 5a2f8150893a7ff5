#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

// The one worker thread of a tool window, chosen by an operation code: a start while the code
// is not 0 does nothing; the worker sets it back to 0 when its job ends, whatever the outcome.
// Start and the destructor run on the window's thread.
class ToolWorker {
public:
    ToolWorker() = default;
    ~ToolWorker();
    ToolWorker(const ToolWorker&) = delete;
    ToolWorker& operator=(const ToolWorker&) = delete;

    // False (and the job dropped) while another operation runs or for code 0.
    bool start(int operation, std::function<void()> job);
    int operation() const { return operation_.load(); }
    bool busy() const { return operation_.load() != 0; }
    // Waits for the running job to end.
    void join();
    // Asks the running job to end at its next step; the next start clears it.
    void requestStop() { stop_.store(true); }
    bool stopRequested() const { return stop_.load(); }

private:
    std::atomic<int> operation_{0};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};
