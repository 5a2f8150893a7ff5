#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

// Runs the jobs posted to it one at a time, in the order they were posted, on its own thread.
// post never waits for a job, so a UI thread can hand over work that waits on a device.
class OrderedWorker {
public:
    OrderedWorker();
    // Lets the running job finish, drops those not yet started and joins the thread.
    ~OrderedWorker();
    OrderedWorker(const OrderedWorker&) = delete;
    OrderedWorker& operator=(const OrderedWorker&) = delete;

    void post(std::function<void()> job);

private:
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace platform
