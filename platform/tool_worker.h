#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "platform/operation_context.h"

namespace platform {

// The one worker thread of a window, chosen by an operation code: a start while the code is
// not 0 does nothing; the worker sets it back to 0 when its job ends, whatever the outcome.
// The job runs as the worker's operation (see OperationContext), so a stop reaches every wait
// inside it. Start and the destructor run on the window's thread.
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
    // Asks the running job to end at its next safe step; the next start clears it.
    void requestStop() { context_.requestStop(); }
    bool stopRequested() const { return context_.stopRequested(); }
    // The step the running job has named last; empty before its first.
    std::string step() const { return context_.step(); }

private:
    std::atomic<int> operation_{0};
    OperationContext context_;
    std::thread thread_;
};

}  // namespace platform
