#include "platform/tool_worker.h"

#include <utility>

namespace platform {

ToolWorker::~ToolWorker() { join(); }

bool ToolWorker::start(int operation, std::function<void()> job) {
    int idle = 0;
    if (operation == 0 || !operation_.compare_exchange_strong(idle, operation)) return false;
    // The last job has cleared the code: its thread is ending, if not gone already.
    join();
    context_.reset();
    thread_ = std::thread([this, job = std::move(job)] {
        {
            OperationScope scope(context_);
            job();
        }
        operation_.store(0);
    });
    return true;
}

void ToolWorker::join() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace platform
