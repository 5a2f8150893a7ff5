/*
 * Runs battery jobs one at a time on a worker thread, in the order they were queued. The waiting
 * list, the running kind and the two flags are guarded by mutex_, which is released while a job
 * runs so that callers can still queue, ask or stop. The worker and waitIdle share changed_, so
 * each change wakes all waiters and they test their own condition again.
 */
#include "workbench/tools/battery_exchange_queue.h"

#include <algorithm>
#include <utility>

// The thread uses the other members at once, so thread_ must stay declared last.
BatteryExchangeQueue::BatteryExchangeQueue() : thread_([this] { run(); }) {}

BatteryExchangeQueue::~BatteryExchangeQueue() {
    stopReads();
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

bool BatteryExchangeQueue::queueLocked(Kind kind, std::function<void()>& job) {
    if (kind == Kind::Read && readsStopped_) return false;
    waiting_.push_back({kind, std::move(job)});
    changed_.notify_all();
    return true;
}

bool BatteryExchangeQueue::queue(Kind kind, std::function<void()> job) {
    std::lock_guard lock(mutex_);
    return queueLocked(kind, job);
}

bool BatteryExchangeQueue::startIfIdle(Kind kind, std::function<void()> job) {
    std::lock_guard lock(mutex_);
    if (running_ || !waiting_.empty()) return false;
    return queueLocked(kind, job);
}

void BatteryExchangeQueue::stopReads() {
    std::lock_guard lock(mutex_);
    readsStopped_ = true;
    std::erase_if(waiting_, [](const Entry& e) { return e.kind == Kind::Read; });
    // Asked under mutex_, so the stop can't reach a job that starts later: run resets the context
    // under the same lock.
    if (running_ == Kind::Read) context_.requestStop();
    changed_.notify_all();
}

bool BatteryExchangeQueue::busy() const {
    std::lock_guard lock(mutex_);
    return running_ || !waiting_.empty();
}

bool BatteryExchangeQueue::writing() const {
    std::lock_guard lock(mutex_);
    return running_ == Kind::Write ||
           std::any_of(waiting_.begin(), waiting_.end(), [](const Entry& e) { return e.kind == Kind::Write; });
}

void BatteryExchangeQueue::waitIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !running_ && waiting_.empty(); });
}

// Ends once quit is asked and nothing waits, so the writes asked before are made.
void BatteryExchangeQueue::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return quit_ || !waiting_.empty(); });
        if (waiting_.empty()) return;
        Entry next = std::move(waiting_.front());
        waiting_.pop_front();
        running_ = next.kind;
        context_.reset();
        lock.unlock();
        {
            platform::OperationScope scope(context_);
            next.job();
            // Destroys what the job captured before the queue counts as idle, and outside the
            // lock.
            next.job = nullptr;
        }
        lock.lock();
        running_.reset();
        changed_.notify_all();
    }
}
