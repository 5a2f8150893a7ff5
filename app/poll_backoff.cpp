#include "app/poll_backoff.h"

#include <algorithm>

bool PollBackoff::due() {
    if (waited_ >= skip_) return true;
    ++waited_;
    return false;
}

void PollBackoff::record(KestrinBox::PollResult result) {
    switch (result) {
        case KestrinBox::PollResult::Read: skip_ = 0; break;
        case KestrinBox::PollResult::Failed: skip_ = std::min(kMaxSkippedTicks, std::max(1, skip_ * 2)); break;
        // Another thread's exchange says nothing about the box: try again on the next tick.
        case KestrinBox::PollResult::Busy: return;
    }
    waited_ = 0;
}
