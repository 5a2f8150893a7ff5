/*
 * Checks how the queue of battery exchanges treats a stop of its reads: a running read sees it
 * through platform::StopRequested, a write does not. Two promises hold a job mid-run, so the stop
 * is raised while that job is known to run, and waitIdle comes before any captured result is read.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <future>

#include "platform/operation_context.h"
#include "workbench/tools/battery_exchange_queue.h"

namespace {

using Kind = BatteryExchangeQueue::Kind;

// Stopping the reads reaches the read that runs, as its operation's stop, and never a write:
// an exit lets a write finish.
TEST(BatteryExchangeQueue, StoppingTheReadsStopsTheRunningReadNotAWrite) {
    for (const Kind kind : {Kind::Read, Kind::Write}) {
        BatteryExchangeQueue queue;
        std::promise<void> running;
        std::promise<void> release;
        std::atomic<bool> stopped{false};
        // A shared future can be copied, so the lambda holding it can be too; a plain one would
        // make it move-only.
        ASSERT_TRUE(queue.queue(kind, [&, go = release.get_future().share()] {
            running.set_value();
            go.wait();
            stopped = platform::StopRequested();
        }));
        running.get_future().wait();
        queue.stopReads();
        release.set_value();
        queue.waitIdle();
        EXPECT_EQ(stopped.load(), kind == Kind::Read) << (kind == Kind::Read ? "read" : "write");
        EXPECT_FALSE(queue.queue(Kind::Read, [] {})) << "no read once stopped";
    }
}

TEST(BatteryExchangeQueue, AJobAfterAStoppedOneStartsUnstopped) {
    BatteryExchangeQueue queue;
    std::promise<void> running;
    std::promise<void> release;
    ASSERT_TRUE(queue.queue(Kind::Read, [&, go = release.get_future().share()] {
        running.set_value();
        go.wait();
    }));
    running.get_future().wait();
    // Starts true, so the last check also fails if the write never runs.
    std::atomic<bool> writeStopped{true};
    ASSERT_TRUE(queue.queue(Kind::Write, [&] { writeStopped = platform::StopRequested(); }));
    queue.stopReads();
    release.set_value();
    queue.waitIdle();
    EXPECT_FALSE(writeStopped.load());
}

}  // namespace
