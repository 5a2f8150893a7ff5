#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/operation_context.h"

// The battery page's own exchanges (the monitor's refresh, Rx, Tx) on one thread, in the order
// they were asked: a user's Rx or Tx waits its turn behind what runs and is never dropped; the
// monitor's refresh is skipped while anything runs or waits. Each job runs as the thread's
// operation (platform::OperationScope). Stopping the reads (an exit, a closed page) drops the
// waiting reads, refuses new ones and asks the running one to stop (platform::StopRequested)
// at its next exchange; writes go on and are never asked to stop.
class BatteryExchangeQueue {
public:
    enum class Kind { Read, Write };

    BatteryExchangeQueue();
    // Stops the reads and waits for the writes.
    ~BatteryExchangeQueue();
    BatteryExchangeQueue(const BatteryExchangeQueue&) = delete;
    BatteryExchangeQueue& operator=(const BatteryExchangeQueue&) = delete;

    // False only for a read once the reads are stopped.
    bool queue(Kind kind, std::function<void()> job);
    // Queues the job only when nothing runs or waits.
    bool startIfIdle(Kind kind, std::function<void()> job);
    void stopReads();
    // Something runs or waits.
    bool busy() const;
    // A write runs or waits.
    bool writing() const;
    // Until nothing runs or waits.
    void waitIdle();

private:
    struct Entry {
        Kind kind;
        std::function<void()> job;
    };
    bool queueLocked(Kind kind, std::function<void()>& job);
    void run();

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Entry> waiting_;
    std::optional<Kind> running_;
    // The running job's; reset, with mutex_ held, as each job starts.
    platform::OperationContext context_;
    bool readsStopped_ = false;
    bool quit_ = false;
    std::thread thread_;
};
