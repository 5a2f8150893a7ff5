/*
 * Checks that posting returns while an earlier job is still blocked, and that the jobs then run in
 * posting order.
 */
#include "platform/ordered_worker.h"

#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <vector>

namespace {

TEST(OrderedWorker, RunsTheJobsOneAtATimeInTheOrderPostedWithoutThePosterWaiting) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::promise<void> allDone;
    std::mutex mutex;
    std::vector<int> ran;
    const auto record = [&](int job) {
        std::lock_guard lock(mutex);
        ran.push_back(job);
    };
    {
        platform::OrderedWorker worker;
        worker.post([&] {
            // Holds the worker until release is set, which happens after the last post; if post
            // ran a job inline, the test would hang here.
            released.wait();
            record(1);
        });
        // The first job still waits: these posts return all the same.
        for (int job = 2; job <= 5; ++job) worker.post([&record, job] { record(job); });
        // Queued last, so with jobs run in order its signal means that 1 to 5 are already
        // recorded.
        worker.post([&] { allDone.set_value(); });
        release.set_value();
        allDone.get_future().wait();
    }
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4, 5}));
}

}  // namespace
