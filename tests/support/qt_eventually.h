#pragma once

#include <QApplication>

#include <chrono>
#include <functional>

namespace testing_support {

// Pumps the event loop until the condition holds; false after a generous bound.
inline bool Eventually(const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < end) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        if (condition()) return true;
    }
    return false;
}

}  // namespace testing_support
