#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <QWidget>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "sim/sim_clock.h"
#include "tests/support/qt_eventually.h"
#include "tests/support/step_gate.h"

namespace testing_support {

// Moves a simulated clock on to the wall clock's time since `start`: for windows whose
// operations sleep for real while the simulated box keeps its own time.
inline void CatchUpWithTheWallClock(sim::SimClock& clock, std::chrono::steady_clock::time_point start) {
    const auto real = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    const auto behind = real.count() - static_cast<long long>(clock.now());
    if (behind > 0) clock.advance(static_cast<std::uint64_t>(behind));
}

// What one close-at-a-step case needs of its window.
struct CloseAtStep {
    QWidget& window;
    StepGate& gate;
    std::string step;                        // the step the gate holds the operation at
    std::function<void()> letTimePass;       // moves the box on and hands its device changes over
    std::function<void()> close;             // the close or exit under test
    std::function<QString()> statusText;     // where the window says what it waits for
};

// Waits for the operation to come to the held step, closes the window there, checks that it
// stays and says what it waits for, lets the operation go on and waits for the window to go.
inline void CloseAtTheHeldStep(const CloseAtStep& c) {
    // The operation's waits need the window's thread: the device changes come through it.
    ASSERT_TRUE(Eventually([&] {
        c.letTimePass();
        return c.gate.reached();
    }));
    c.close();
    QApplication::processEvents();
    EXPECT_TRUE(c.window.isVisible()) << "the window waits for its operation to stop";
    ASSERT_TRUE(Eventually([&] { return c.statusText().contains(QString::fromStdString(c.step)); }))
        << "it says what it waits for: " << c.statusText().toStdString();
    c.gate.open();
    ASSERT_TRUE(Eventually([&] {
        c.letTimePass();
        return !c.window.isVisible();
    })) << "the window goes once the operation has stopped";
}

}  // namespace testing_support
