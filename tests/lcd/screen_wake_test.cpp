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
        WaitUnlessScreenWorked();  // serve wakes and notes left by earlier tests
        WaitForScreenWork();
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

TEST_F(ScreenWakeTest, ATakenKeyRunsTheNextPassAtOnce) {
    ASSERT_EQ(PushKey(7), 1);
    ASSERT_EQ(PushKey(8), 1);
    WaitUnlessScreenWorked();  // the pushes woke it
    EXPECT_EQ(PopKey(), 7);
    WaitUnlessScreenWorked();  // no wake left, but the pass took a key
    EXPECT_EQ(PopKey(), 8);
    WaitUnlessScreenWorked();  // uses up the note of the second key
    EXPECT_EQ(PopKey(), 0);
    EXPECT_FALSE(ScreenWorkNoted()) << "an empty queue notes nothing";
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
    std::atomic<bool> ready{false};
    WakeScreen();
    std::thread screen([&] {
        WaitForScreenWork();  // serves every wake so far
        ready = true;
        WaitForScreenWork();
        EXPECT_EQ(PopKey(), 9);
    });
    while (!ready) std::this_thread::yield();
    ASSERT_EQ(PushKey(9), 1);
    screen.join();
}

}  // namespace
