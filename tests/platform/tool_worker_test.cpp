/*
 * Checks how a stop request and a step name pass between the owner of a job and the thread that
 * runs it. The job names its step with EnterStep and notices a stop through StopRequested or
 * SleepUnlessStopped, which look at the operation of the calling thread. The owner reads the step
 * and asks for the stop from outside, then joins before it checks what the job left behind. The
 * OperationContext tests exercise the same functions without a worker, by entering a context on
 * the test's own thread.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/operation_context.h"
#include "platform/sleep.h"
#include "platform/tool_worker.h"
#include "tests/support/recording_services.h"

namespace {

// A stop reaches the waits of the job it was asked of, on the worker's thread, and no other thread's.
TEST(ToolWorker, AStopReachesTheWaitsOfItsOwnJobOnly) {
    platform::ToolWorker worker;
    std::atomic<bool> inWait{false};
    std::atomic<bool> waitEnded{false};
    // Starts true, so the check at the end passes only if the sleep really returned false.
    std::atomic<bool> sleptWhole{true};
    ASSERT_TRUE(worker.start(3, [&] {
        platform::EnterStep("waiting for the box");
        inWait = true;
        // A full minute, so that the join comes back soon only if the stop cuts the sleep short.
        sleptWhole = platform::SleepUnlessStopped(60'000);
        waitEnded = true;
    }));
    while (!inWait) std::this_thread::yield();
    // The job sets inWait after it enters the step, so the step is already in place once the loop
    // above ends.
    EXPECT_EQ(worker.step(), "waiting for the box");
    EXPECT_FALSE(platform::StopRequested()) << "the window's thread runs no operation";
    worker.requestStop();
    EXPECT_FALSE(platform::StopRequested());
    worker.join();
    EXPECT_TRUE(waitEnded);
    EXPECT_FALSE(sleptWhole);
    EXPECT_FALSE(worker.busy());
}

TEST(ToolWorker, TheNextStartBeginsWithNoStopAndNoStep) {
    platform::ToolWorker worker;
    ASSERT_TRUE(worker.start(1, [] { platform::EnterStep("first"); }));
    // The first job may have ended by now; either way its stop must not carry over to the second.
    worker.requestStop();
    worker.join();
    // Starts true, so the second job must both run and see no stop for the check to pass.
    std::atomic<bool> stoppedAtStart{true};
    ASSERT_TRUE(worker.start(2, [&] { stoppedAtStart = platform::StopRequested(); }));
    worker.join();
    EXPECT_FALSE(stoppedAtStart);
    EXPECT_EQ(worker.step(), "");
}

TEST(ToolWorker, AStartWhileBusyOrForCodeZeroIsRefused) {
    platform::ToolWorker worker;
    std::atomic<bool> release{false};
    EXPECT_FALSE(worker.start(0, [] {}));
    ASSERT_TRUE(worker.start(5, [&] {
        while (!release) std::this_thread::yield();
    }));
    bool second = false;
    // A refused job is dropped, not queued: after the join second is still false. It can be a
    // plain bool because the job never runs.
    EXPECT_FALSE(worker.start(6, [&] { second = true; }));
    EXPECT_EQ(worker.operation(), 5);
    release = true;
    worker.join();
    EXPECT_FALSE(second);
}

// The simulated sleeps keep their length when nothing stops them, and a stop already raised
// sleeps nothing at all.
TEST(OperationContext, SleepUnlessStoppedSleepsInSlicesAndNotAtAllOnceStopped) {
    testing_support::RecordingSleeper sleeps;
    platform::OperationContext context;
    platform::OperationScope scope(context);
    EXPECT_TRUE(platform::SleepUnlessStopped(20));
    EXPECT_TRUE(platform::SleepUnlessStopped(120));
    // 20 fits in one slice; 120 is slept as 50, 50 and 20.
    EXPECT_EQ(sleeps.sleeps(), (std::vector<std::uint32_t>{20, 50, 50, 20}));
    context.requestStop();
    EXPECT_FALSE(platform::SleepUnlessStopped(500));
    EXPECT_EQ(sleeps.sleeps().size(), 4u);
}

TEST(OperationContext, TheObserverHearsEveryStepAndScopesNest) {
    std::vector<std::string> heard;
    platform::setStepObserver([&](const char* text) { heard.emplace_back(text); });
    // No scope is open here, yet the observer still hears the step.
    platform::EnterStep("outside");
    platform::OperationContext outer;
    platform::OperationContext inner;
    {
        platform::OperationScope a(outer);
        {
            platform::OperationScope b(inner);
            // StopRequested asks the innermost scope, so the stop shows until b ends and outer
            // then answers for itself.
            inner.requestStop();
            platform::EnterStep("inner");
            EXPECT_TRUE(platform::StopRequested());
        }
        EXPECT_FALSE(platform::StopRequested());
        platform::EnterStep("outer");
    }
    // The observer refers to the local heard, so it must be taken out before the test returns.
    platform::setStepObserver(nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"outside", "inner", "outer"}));
    EXPECT_EQ(inner.step(), "inner");
    EXPECT_EQ(outer.step(), "outer");
}

}  // namespace
