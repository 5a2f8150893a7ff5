// The mirror window closed, by Alt+F4 or by its menu's Exit, at every step of the box update:
// the update stops there, the window says what it waits for, and it goes only once the
// update's last word, which names the step, has been shown. The steps come from a clean run,
// so a step added to the update is covered here without a new case.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/dialog_sim6240.h"
#include "platform/qt/qt_prompts.h"
#include "platform/qt/worker_window_close.h"
#include "tests/app/mirror_window_bench.h"
#include "tests/app/update_bench.h"
#include "tests/link/code_rom_fixture.h"
#include "tests/support/close_at_step.h"
#include "tests/support/gated_prompts.h"
#include "tests/support/qt_application.h"
#include "tests/support/qt_eventually.h"
#include "tests/support/step_gate.h"
#include "tests/support/watchdog.h"

namespace {

using testing_support::Eventually;
using testing_support::StepGate;

constexpr std::uint16_t kDeviceId = 0xC035;  // its image is small

struct CloseKind {
    const char* name;
    std::function<void(CDialogSim6240&)> close;
};

const CloseKind kCloses[] = {
    {"Alt+F4", [](CDialogSim6240& w) { w.close(); }},
    {"the menu's Exit",
     [](CDialogSim6240& w) {
         QMenu* menu = w.buildContextMenu();
         menu->actions().back()->trigger();
         delete menu;
     }},
};

// The window over a box that runs its application, with an image to send.
struct UpdateCloseBench : window_testing::MirrorWindowBench {
    UpdateCloseBench() : MirrorWindowBench(sim::BusState::Application, kDeviceId) {}
    ~UpdateCloseBench() { testing_support::CloseShownBoxes(); }

    // The box's time follows the wall clock, as the update's sleeps do, and its device changes
    // reach the window as the watcher would bring them.
    void letTimePass() {
        testing_support::CatchUpWithTheWallClock(clock, start_);
        usb->poll();
        for (const platform::DeviceEvent& e : usb->takeEvents()) window->OnDeviceChange(e);
    }
    void startUpdate() {
        window->OnInitDialog();
        window->show();
        ASSERT_TRUE(box->IsBulkReady());
        window->OnUpdate();
        ASSERT_TRUE(window->updateRunning());
    }
    // Lets the box finish whatever it was sent to do (leave, come back, restart).
    void settleTheBox() {
        for (int i = 0; i < 20; ++i) {
            clock.advance(50);
            usb->poll();
            usb->takeEvents();
        }
    }

    box_testing::GeneratedCodeRoms roms;

private:
    const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

std::vector<std::string> CleanUpdateSteps() {
    UpdateCloseBench clean;
    StepGate gate;
    clean.startUpdate();
    EXPECT_TRUE(Eventually([&] {
        clean.letTimePass();
        return !clean.window->updateRunning();
    }));
    EXPECT_EQ(clean.prompts.boxes(), std::vector<std::string>{}) << "the clean update ends without a word";
    return gate.steps();
}

// The close protocol looks again every kCheckMs of real time: a few of its looks pass, with
// the box moving on, before the test looks at what stayed.
void LetTheCloseLook(UpdateCloseBench& b) {
    const auto end = std::chrono::steady_clock::now() + 4 * std::chrono::milliseconds(platform::WorkerWindowClose::kCheckMs);
    while (std::chrono::steady_clock::now() < end) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        b.letTimePass();
    }
}

// The window's boxes shown for real while it lives; recorded again afterwards.
struct RealBoxes {
    explicit RealBoxes(UpdateCloseBench& b) : bench(b), real(b.window.get()) { platform::setPrompts(&real); }
    ~RealBoxes() { platform::setPrompts(&bench.prompts); }
    UpdateCloseBench& bench;
    platform::QtPrompts real;
};

QMessageBox* ShownBox() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(w); box != nullptr && box->isVisible()) return box;
    }
    return nullptr;
}

// The reset and the wait for the restart are what bring the box out of its boot loader: a
// close there waits for them and the update's real end.
bool RunsToItsEnd(const std::string& step) {
    return step == "Resetting the box" || step == "Waiting for the box to restart";
}

// With the real message boxes, so that the close protocol's own checks of what is on the
// screen run as they do for a user.
TEST(MirrorCloseMatrix, AClosingAtEveryStepStopsThereAndShowsWhereBeforeTheWindowGoes) {
    testing_support::EnsureApplication();
    testing_support::Watchdog watchdog{"closing the mirror at every step of its update", std::chrono::seconds(240)};
    const std::vector<std::string> steps = CleanUpdateSteps();
    ASSERT_GE(steps.size(), 6u) << "the update names its steps";
    for (std::size_t k = 0; k < steps.size(); ++k) {
        for (const CloseKind& kind : kCloses) {
            SCOPED_TRACE(std::string(kind.name) + " at step " + std::to_string(k) + ", " + steps[k]);
            UpdateCloseBench c;
            const RealBoxes real(c);
            StepGate gate(static_cast<int>(k));
            c.startUpdate();
            ASSERT_TRUE(Eventually([&] {
                c.letTimePass();
                return gate.reached();
            }));
            kind.close(*c.window);
            QApplication::processEvents();
            EXPECT_TRUE(c.window->isVisible()) << "the window waits for its update to stop";
            const QString waitText = QString::fromStdString("Closing when the update stops: " + steps[k] + "...");
            ASSERT_TRUE(Eventually([&] { return c.window->statusText() == waitText; }))
                << "it says what it waits for: " << c.window->statusText().toStdString();
            gate.open();
            QMessageBox* shown = nullptr;
            ASSERT_TRUE(Eventually([&] {
                c.letTimePass();
                shown = ShownBox();
                return shown != nullptr || !c.window->isVisible();
            })) << "the update ends";
            const std::vector<std::string> heard = gate.steps();
            ASSERT_GE(heard.size(), k + 1);
            const std::string& last = heard.back();
            EXPECT_EQ(shown == nullptr, RunsToItsEnd(steps[k]))
                << "a close that cuts the update ends with a word; one at the restart waits for it";
            if (shown == nullptr) {
                c.settleTheBox();
                EXPECT_EQ(c.usb->state(), sim::BusState::Application) << "a success shows no box";
                continue;
            }
            EXPECT_LE(heard.size(), k + 3) << "a stop goes on no further than the step that must not be cut";
            LetTheCloseLook(c);
            EXPECT_TRUE(c.window->isVisible()) << "the window stays while its last word is shown";
            std::string word = shown->text().toStdString();
            shown->accept();
            ASSERT_TRUE(Eventually([&] {
                c.letTimePass();
                return !c.window->isVisible();
            })) << "the window goes once its last word has been read";
            EXPECT_EQ(ShownBox(), nullptr) << "one word";
            c.settleTheBox();
            const update_testing::BootLoaderAdvice advice = update_testing::TakeAdvice(word);
            EXPECT_EQ(word, "Update stopped: " + last + ".") << "the word names the step";
            if (c.usb->state() == sim::BusState::BootLoader) {
                EXPECT_NE(advice, update_testing::BootLoaderAdvice::None) << "the box is left in its boot loader unsaid";
            }
            if (advice == update_testing::BootLoaderAdvice::Left) {
                EXPECT_EQ(c.usb->state(), sim::BusState::BootLoader);
            }
        }
    }
}

// The update's last word is on the screen before the window goes, and the window goes when it
// has been read.
TEST(MirrorCloseMatrix, TheWindowGoesOnlyOnceTheUpdatesLastWordHasBeenRead) {
    testing_support::EnsureApplication();
    testing_support::Watchdog watchdog{"reading the update's last word", std::chrono::seconds(60)};
    UpdateCloseBench b;
    auto& window = b.window;
    const RealBoxes real(b);
    StepGate gate(0);
    b.startUpdate();
    ASSERT_TRUE(gate.waitReached());
    window->close();
    gate.open();
    QMessageBox* shown = nullptr;
    ASSERT_TRUE(Eventually([&] {
        b.letTimePass();
        shown = ShownBox();
        return shown != nullptr;
    }));
    EXPECT_EQ(shown->text().toStdString(), "Update stopped: Reading the box information.");
    LetTheCloseLook(b);
    EXPECT_TRUE(window->isVisible()) << "the window stays while its last word is shown";
    shown->accept();
    EXPECT_TRUE(Eventually([&] { return !window->isVisible(); }));
}

}  // namespace
