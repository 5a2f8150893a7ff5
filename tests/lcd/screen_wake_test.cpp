#include "lcd/screen_wake.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "lcd/key_queue.h"

namespace {

// With no limit, a lost wake would hang the test instead of passing after the limit.
class ScreenWakeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearKeyQueue();
        WaitForScreenWork();  // serve wakes left by earlier tests
        SetScreenWaitLimit(std::chrono::hours(1));
    }
    void TearDown() override {
        ClearKeyQueue();
        SetScreenWaitLimit(kDefaultScreenWaitLimit);
    }
};

TEST_F(ScreenWakeTest, AWakeBeforeTheWaitIsNotLost) {
    WakeScreen();
    WaitForScreenWork();
}

TEST_F(ScreenWakeTest, APendingKeyEndsEveryWaitUntilItIsPopped) {
    ASSERT_EQ(PushKey(7), 1);
    WaitForScreenWork();
    WaitForScreenWork();
    EXPECT_EQ(PopKey(), 7);
}

TEST_F(ScreenWakeTest, APassThatWorkedDoesNotWaitAndTheNoteIsUsedUp) {
    NoteScreenWork();
    EXPECT_TRUE(ScreenWorkNoted());
    WaitUnlessScreenWorked();
    EXPECT_FALSE(ScreenWorkNoted());
    WakeScreen();
    WaitUnlessScreenWorked();  // waits, and the wake ends it
}

TEST_F(ScreenWakeTest, AWakeFromAnotherThreadEndsTheWait) {
    std::atomic<bool> waited{false};
    std::thread screen([&] {
        WaitForScreenWork();  // the wake count this thread has served starts at 0
        WaitForScreenWork();
        waited = true;
    });
    while (!waited) {
        WakeScreen();
        std::this_thread::yield();
    }
    screen.join();
}

TEST_F(ScreenWakeTest, AKeyPushedFromAnotherThreadEndsTheWait) {
    std::thread screen([] {
        WaitForScreenWork();
        WaitForScreenWork();
        EXPECT_NE(PopKey(), 0);
    });
    ASSERT_EQ(PushKey(9), 1);
    screen.join();
}

}  // namespace
