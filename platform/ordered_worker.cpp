/*
 * Passes jobs from posting threads to one worker thread through a queue and a stop flag under one
 * mutex.
 */
#include "platform/ordered_worker.h"

#include <utility>

namespace platform {

// thread_ is declared last, so run() starts with the other members already built.
OrderedWorker::OrderedWorker() : thread_(&OrderedWorker::run, this) {}

OrderedWorker::~OrderedWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    thread_.join();
}

void OrderedWorker::post(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_all();
}

void OrderedWorker::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        // Checked before the queue, so stopping wins over waiting jobs.
        if (stopping_) return;
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        // Unlocked while the job runs, so post goes through meanwhile, even from the job itself.
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace platform
