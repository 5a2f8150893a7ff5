/*
 * Gives one thread at a time the channel, re-entrantly, and lets a longer operation keep its claim
 * while the channel is lent out. depth_ counts the owner's holds and operations_ the nested
 * operations, both under mutex_. Between releaseAll and reacquire other threads can lock(), but
 * their beginOperation waits until the operation ends.
 */
#include "link/internal/hid_channel_guard.h"

bool HidChannelGuard::freeForMeLocked() const { return depth_ == 0 || owner_ == std::this_thread::get_id(); }

void HidChannelGuard::lock() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return freeForMeLocked(); });
    owner_ = std::this_thread::get_id();
    ++depth_;
}

void HidChannelGuard::unlock() {
    std::lock_guard lock(mutex_);
    if (--depth_ == 0) {
        owner_ = {};
        changed_.notify_all();
    }
}

void HidChannelGuard::beginOperation() {
    const auto me = std::this_thread::get_id();
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return freeForMeLocked() && (operations_ == 0 || operationOwner_ == me); });
    owner_ = me;
    ++depth_;
    operationOwner_ = me;
    ++operations_;
}

void HidChannelGuard::endOperation() {
    std::lock_guard lock(mutex_);
    if (--operations_ == 0) operationOwner_ = {};
    if (--depth_ == 0) owner_ = {};
    // Notifies even if depth_ stays above 0, since waiters also depend on operations_.
    changed_.notify_all();
}

bool HidChannelGuard::otherOperationRuns() const {
    std::lock_guard lock(mutex_);
    return operations_ != 0 && operationOwner_ != std::this_thread::get_id();
}

// Returns the number of holds dropped, which reacquire needs to restore the same nesting; 0 means
// the caller held nothing.
int HidChannelGuard::releaseAll() {
    std::lock_guard lock(mutex_);
    if (depth_ == 0 || owner_ != std::this_thread::get_id()) return 0;
    const int depth = depth_;
    depth_ = 0;
    owner_ = {};
    changed_.notify_all();
    return depth;
}

void HidChannelGuard::reacquire(int depth) {
    if (depth == 0) return;
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return depth_ == 0; });
    owner_ = std::this_thread::get_id();
    depth_ = depth;
}
