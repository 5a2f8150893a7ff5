#include <gtest/gtest.h>

#include <QApplication>
#include <QWheelEvent>
#include <QWindow>

#include <chrono>
#include <vector>

#include "lcd/key_queue.h"
#include "lcd/shared_settings.h"
#include "tests/support/qt_application.h"
#include "tests/support/qt_eventually.h"
#include "tests/support/recording_services.h"
#include "tests/support/watchdog.h"
#include "tests/support/x_input.h"
#include "workbench/pages/device_page_classes.h"
#include "workbench/widgets/ctra_button.h"

namespace {

using testing_support::Eventually;

// The LCD6240 page's knobs: knob 2 (on the left) sets the current, knob 1 the voltage.
constexpr int kCurrentLeft = 1161;
constexpr int kCurrentPush = 1162;
constexpr int kCurrentRight = 1163;
constexpr int kVoltagePush = 1165;
constexpr int kVoltageRight = 1166;
constexpr int kF1 = 1156;

std::uint32_t KeysPushed() { return g_KeyWriteIndex.load(); }

// The LCD6240 page shown, its program running from its defaults (4.00 A, 5.00 V).
class KnobWheel : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testing_support::EnsureApplication(); }
    void SetUp() override {
        page.show();
        ASSERT_TRUE(Eventually([this] { return page.programRunning() && g_SetCurrent == 4000 && g_SetVoltage == 5000; }));
    }

    // A wheel event over the middle of key `id`, as the desktop sends it; true when taken.
    bool Wheel(int id, QPoint angle, QPoint pixels = {}, bool inverted = false) {
        CTraButton* key = page.key(id);
        const QPointF inside(key->width() / 2.0, key->height() / 2.0);
        QWheelEvent wheel(inside, key->mapToGlobal(inside), pixels, angle, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, inverted);
        QApplication::sendEvent(key, &wheel);
        return wheel.isAccepted();
    }

    testing_support::Watchdog watchdog{"a knob wheel case", std::chrono::seconds(60)};
    testing_support::SilentTone tone;
    CDialogLCD6240 page{nullptr};
};

// A notch turns the knob one step, as a click on its arrow does; up is the right arrow, as the
// up arrow key turns a knob. A touchpad's fine steps and pixels add up to whole notches.
TEST_F(KnobWheel, ANotchTurnsTheKnobUnderItAsAClickOnItsArrowDoes) {
    page.key(kCurrentRight)->click();
    ASSERT_TRUE(Eventually([] { return g_SetCurrent == 4100; })) << "a click on the arrow: 4.10 A";
    const int step = 100;

    struct Case {
        const char* name;
        int over;
        std::vector<QPoint> angles;  // one event each
        std::vector<QPoint> pixels;  // beside them, the same count; empty: none
        bool inverted;
        int steps;  // of the current, right positive
    };
    const Case cases[] = {
        {"a notch up over the push", kCurrentPush, {{0, 120}}, {}, false, 1},
        {"a notch up over the right arrow", kCurrentRight, {{0, 120}}, {}, false, 1},
        {"a notch down over the left arrow", kCurrentLeft, {{0, -120}}, {}, false, -1},
        {"two notches in one event", kCurrentPush, {{0, 240}}, {}, false, 2},
        {"a touchpad's fine steps", kCurrentPush, {{0, 40}, {0, 40}, {0, 40}}, {}, false, 1},
        {"fine steps there and back", kCurrentPush, {{0, 60}, {0, -60}}, {}, false, 0},
        {"natural scrolling: the desktop reports the turn reversed", kCurrentPush, {{0, -120}}, {}, true, 1},
        {"pixels only", kCurrentPush, {{}, {}, {}}, {{0, 4}, {0, 4}, {0, 2}}, false, 1},
        {"pixels beside the angle count once", kCurrentPush, {{0, -120}}, {{0, -10}}, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = g_SetCurrent;
        const std::uint32_t pushed = KeysPushed();
        for (std::size_t i = 0; i < c.angles.size(); ++i) {
            EXPECT_TRUE(Wheel(c.over, c.angles[i], c.pixels.empty() ? QPoint() : c.pixels[i], c.inverted))
                << "the knob takes the wheel, notch or not";
        }
        EXPECT_EQ(KeysPushed() - pushed, static_cast<std::uint32_t>(std::abs(c.steps))) << "one click a notch";
        EXPECT_TRUE(Eventually([&] { return g_SetCurrent == before + c.steps * step; })) << g_SetCurrent;
    }
    EXPECT_EQ(g_SetVoltage, 5000) << "the other knob stays";
}

TEST_F(KnobWheel, TheOtherKnobTurnsItsOwnSettingAndASoftKeyLeavesTheWheelToThePage) {
    page.key(kVoltageRight)->click();
    ASSERT_TRUE(Eventually([] { return g_SetVoltage > 5000; }));
    const int step = g_SetVoltage - 5000;
    EXPECT_TRUE(Wheel(kVoltagePush, {0, 120}));
    EXPECT_TRUE(Eventually([&] { return g_SetVoltage == 5000 + 2 * step; })) << g_SetVoltage;

    const std::uint32_t pushed = KeysPushed();
    EXPECT_FALSE(Wheel(kF1, {0, 120}));
    EXPECT_EQ(KeysPushed(), pushed);
    EXPECT_EQ(g_SetCurrent, 4000);
}

// Half a notch over one knob and half over the other turn neither.
TEST_F(KnobWheel, FineStepsAddUpOverOneKnobOnly) {
    const std::uint32_t pushed = KeysPushed();
    EXPECT_TRUE(Wheel(kCurrentPush, {0, 60}));
    EXPECT_TRUE(Wheel(kVoltagePush, {0, 60}));
    EXPECT_EQ(KeysPushed(), pushed);
    EXPECT_TRUE(Wheel(kVoltagePush, {0, 60}));
    EXPECT_EQ(KeysPushed(), pushed + 1);
    EXPECT_TRUE(Eventually([] { return g_SetVoltage > 5000; }));
    EXPECT_EQ(g_SetCurrent, 4000);
}

// The wheel as the X server sends it, under the pointer: button 4 is a notch up, 5 one down.
TEST_F(KnobWheel, TheMouseWheelUnderThePointerTurnsTheKnob) {
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) GTEST_SKIP() << "needs an X display";
    page.activateWindow();
    ASSERT_TRUE(Eventually([this] { return page.windowHandle() != nullptr && page.windowHandle()->isExposed(); }));
    CTraButton* knob = page.key(kCurrentPush);
    ASSERT_TRUE(testing_support::XPointerTo(knob->mapToGlobal(knob->rect().center())));
    testing_support::ProcessEventsFor(std::chrono::milliseconds(100));
    ASSERT_TRUE(testing_support::XInput({"click", "4"}));
    EXPECT_TRUE(Eventually([] { return g_SetCurrent == 4100; })) << g_SetCurrent;
    ASSERT_TRUE(testing_support::XInput({"click", "--repeat", "2", "5"}));
    EXPECT_TRUE(Eventually([] { return g_SetCurrent == 3900; })) << g_SetCurrent;
}

}  // namespace
