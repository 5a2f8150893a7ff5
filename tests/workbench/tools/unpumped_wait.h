#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace tool_testing {

// Waits until the condition holds, leaving the event loop alone: what a worker queued to the
// window's thread stays queued. False after a generous bound.
inline bool EventuallyUnpumped(const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < end) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

}  // namespace tool_testing
