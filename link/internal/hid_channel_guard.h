#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

// The one sender of the HID channel: held for a whole command (write and reply) and for all
// the frames of an operation. Re-entrant for the thread that holds it. An operation may give
// the channel away for a wait (the box leaving and coming back, when another thread reconnects
// it) and still counts as running; a second operation waits until the first has ended.
class HidChannelGuard {
public:
    void lock();
    void unlock();
    void beginOperation();
    void endOperation();
    // True when an operation runs that the calling thread did not begin.
    bool otherOperationRuns() const;
    // Lets every other thread in until the returned depth is handed back to reacquire.
    int releaseAll();
    void reacquire(int depth);

private:
    bool freeForMeLocked() const;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::thread::id owner_;
    int depth_ = 0;
    std::thread::id operationOwner_;
    int operations_ = 0;
};

// Gives the channel away for its lifetime, when the calling thread holds it.
class HidChannelRelease {
public:
    explicit HidChannelRelease(HidChannelGuard& guard) : guard_(guard), depth_(guard.releaseAll()) {}
    ~HidChannelRelease() { guard_.reacquire(depth_); }
    HidChannelRelease(const HidChannelRelease&) = delete;
    HidChannelRelease& operator=(const HidChannelRelease&) = delete;

private:
    HidChannelGuard& guard_;
    int depth_;
};
