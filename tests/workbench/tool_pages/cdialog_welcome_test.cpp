/*
 * Exercises the welcome page: its help toggle, its layout when resized, the device update burn and
 * the memory dump. Tests that need a particular box make their own ToolBench and point
 * g_pWorkbenchBox at it in place of the fixture's. Settings come from Sperrin.ini in the current
 * folder, so the burn and dump tests change folder and write that file before they make the page.
 * Both jobs run on a worker whose end reaches the page through the event loop, so a join alone is
 * not enough before the checks.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include <future>

#include "lcd/screen_control.h"
#include "link/hid_records.h"
#include "tests/support/qt_application.h"
#include "tests/support/qt_eventually.h"
#include "tests/workbench/tools/tool_bench.h"
#include "workbench/crvt_dlg.h"
#include "workbench/tool_pages/cdialog_welcome.h"

namespace {

using testing_support::Eventually;
using tool_testing::ToolBench;

sim::SimHidConfig hidOf(std::uint32_t type, std::uint16_t reportLength) {
    sim::SimHidConfig c;
    c.boxType = type;
    c.reportLength = reportLength;
    c.mode = box_mode::kApplication;
    return c;
}

class WelcomePage : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        testing_support::EnsureApplication();
    }
    WelcomePage() { g_pWorkbenchBox = bench.box.get(); }
    ~WelcomePage() override {
        g_pWorkbenchBox = nullptr;
        // The language is a global that outlives the fixture. Putting 9 back keeps a test that
        // sets 4 from changing the captions and help pages of the tests after it.
        g_WorkbenchLanguage = 9;
    }
    ToolBench bench;
};

TEST_F(WelcomePage, HelpInChineseWithoutAManualShowsTheLocalPageAndToggles) {
    g_WorkbenchLanguage = 4;
    CDialogWelcome page(nullptr);
    EXPECT_EQ(page.helpButton()->text(), QStringLiteral("使用帮助"));
    // isHidden() tells whether the browser itself was hidden; isVisible() would be false either
    // way, as the page is not shown.
    EXPECT_TRUE(page.browser()->isHidden());
    page.OnHelp();
    EXPECT_FALSE(page.browser()->isHidden());
    EXPECT_TRUE(page.browser()->source().toLocalFile().endsWith("web/ch/index.html"));
    page.OnHelp();
    EXPECT_TRUE(page.browser()->isHidden());
    EXPECT_FALSE(page.helpShown());
    page.OnHelp();
    EXPECT_FALSE(page.browser()->isHidden());
}

TEST_F(WelcomePage, EnglishHelpAndCaption) {
    CDialogWelcome page(nullptr);
    EXPECT_EQ(page.helpButton()->text(), "UserManu");
    page.OnHelp();
    EXPECT_TRUE(page.browser()->source().toLocalFile().endsWith("web/en/index.html"));
}

TEST_F(WelcomePage, ResizingKeepsTheBrowsersMarginsAndTheButtonsSizes) {
    CDialogWelcome page(nullptr);
    // Qt holds back resize events for a hidden widget, so the page must be shown for the new size
    // to be laid out at once.
    page.show();
    const QSize start = page.size();
    const WelcomeFrame before = page.frame();
    page.resize(start.width() + 120, start.height() + 80);
    const WelcomeFrame after = page.frame();
    EXPECT_EQ(page.width() - after.browser.right, start.width() - before.browser.right);
    EXPECT_EQ(page.height() - after.browser.bottom, start.height() - before.browser.bottom);
    for (std::size_t i = 0; i < after.buttons.size(); ++i) {
        EXPECT_EQ(after.buttons[i].width(), before.buttons[i].width()) << i;
        EXPECT_EQ(after.buttons[i].height(), before.buttons[i].height()) << i;
        EXPECT_EQ(page.height() - after.buttons[i].bottom, start.height() - before.buttons[i].bottom) << i;
    }
}

// A 0xC100 box on the HID link only, with an image of two pages to burn.
struct ReportBurnBench : ToolBench {
    ReportBurnBench() : ToolBench(false, hidOf(0xC100, 512)) {
        // EXPECT, since the ASSERT macros return from the function and do not compile in a
        // constructor.
        EXPECT_GE(box->HidConnect(), 0);
        files.burnImages[0xC100] = "c100.bin";
        writeImage("c100.bin", 8192);
    }
};

TEST_F(WelcomePage, DeviceUpdateBurnEndsWithItsWordOnTheBarAndAFailureInABox) {
    struct Case {
        bool fails;
        const char* text;
        int position;  // where the burn leaves the bar
    };
    const Case cases[] = {
        {false, "Burn ok!", 0},
        {true, "Burn data failed-6! at:0x00201000", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ReportBurnBench hidBench;
        g_pWorkbenchBox = hidBench.box.get();
        // The fault strikes the second page. The first is burned by then, so the bar stays at 1 of
        // 2 and the address in the message ends in 0x1000, one 4096-byte page on.
        if (c.fails) hidBench.hid.inject({sim::HidFault::BadReply, burn_report::kWritePage, 1});
        // The page reads its developer files from the settings: the bench's are put there.
        testing_support::ScopedCurrentDir here(hidBench.dir.path());
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before the page reads it.
        std::ofstream("Sperrin.ini") << "[Developer]\nImageFolder=" << hidBench.files.imageFolder
                                     << "/\nBurnImageC100=c100.bin\n";
        CDialogWelcome page(nullptr);
        page.OnDeviceUpdate();
        page.join();
        EXPECT_TRUE(Eventually([&] { return page.progress()->format() == QString(c.text); }));
        EXPECT_TRUE(page.progress()->isTextVisible());
        EXPECT_EQ(page.progress()->maximum(), 2);
        EXPECT_EQ(page.progress()->value(), c.position);
        if (c.fails) {
            ASSERT_EQ(hidBench.prompts.boxes().size(), 1u);
            EXPECT_EQ(hidBench.prompts.boxes()[0], c.text);
            EXPECT_EQ(hidBench.prompts.kinds(), std::vector<platform::MessageKind>{platform::MessageKind::Error});
        } else {
            EXPECT_TRUE(hidBench.prompts.boxes().empty());
            EXPECT_EQ(hidBench.hid.flash().size(), 2u);
        }
    }
}

TEST_F(WelcomePage, DeviceUpdateWithNoLinkSaysTheBoxIsNotOnline) {
    ToolBench none(false);
    g_pWorkbenchBox = none.box.get();
    CDialogWelcome page(nullptr);
    // Refused within the call itself, so the message and the idle state can be checked without a
    // join.
    page.OnDeviceUpdate();
    EXPECT_FALSE(page.busy());
    EXPECT_EQ(none.boxTexts(), std::vector<std::string>{"Box is not online"});
}

// Holds the worker at its first sleep until released, then lets the bench's sleeper go on.
class HeldSleeper final : public platform::Sleeper {
public:
    explicit HeldSleeper(platform::Sleeper& next) : next_(next) { platform::setSleeper(this); }
    ~HeldSleeper() override { platform::setSleeper(&next_); }
    void sleepMs(std::uint32_t ms) override {
        // The exchange lets just the first sleep in here. A second set_value on the promise would
        // throw, and later sleeps must pass for the worker to get to its end.
        if (!held_.exchange(true)) {
            reached.set_value();
            release.get_future().wait();
        }
        next_.sleepMs(ms);
    }
    std::promise<void> reached;
    std::promise<void> release;

private:
    platform::Sleeper& next_;
    std::atomic<bool> held_{false};
};

TEST_F(WelcomePage, AnExitEndsADumpAtOnceAndSaysWhatItWaitsFor) {
    // Replies a few simulated milliseconds late: the dump's first wait sleeps, so it is held
    // there however fast the reader delivers.
    sim::SimHidConfig config = hidOf(0x433, 64);
    config.reportDelayMs = 5;
    ToolBench hidBench(false, config);
    ASSERT_GE(hidBench.box->HidConnect(), 0);
    ASSERT_TRUE(hidBench.box->HidGetBoxInfo());
    g_pWorkbenchBox = hidBench.box.get();
    testing_support::ScopedCurrentDir here(hidBench.dir.path());
    std::ofstream("Sperrin.ini") << "[Developer]\nDumpFile=" << hidBench.files.dumpFile << "\n";
    CDialogWelcome page(nullptr);
    EXPECT_FALSE(page.OperationRunning());
    EXPECT_EQ(page.OperationWaitText(), "");
    // Declared after the page and so destroyed before it: the worker must be done with its sleeps
    // by then, which the join below sees to.
    HeldSleeper held(hidBench.sleeper);
    auto reached = held.reached.get_future();
    page.OnDumpSysconfig();
    reached.wait();
    EXPECT_TRUE(page.OperationRunning());
    EXPECT_EQ(page.OperationWaitText(), "Waiting for the memory dump to end: Reading the box memory...");
    page.StopForClose();
    // The stop is asked for while the worker is held, so it is in place when the dump wakes. The
    // release has to come before the join, which would otherwise wait for good.
    held.release.set_value();
    page.join();
    // The dump's end reaches the page on its thread.
    QApplication::processEvents();
    EXPECT_FALSE(page.OperationRunning());
    EXPECT_EQ(hidBench.prompts.boxes(), std::vector<std::string>{"Stopped: Reading the box memory."})
        << "a dump stopped for the exit says where it stopped";
    EXPECT_FALSE(std::filesystem::exists(hidBench.files.dumpFile));
    const auto commands = hidBench.hid.commands();
    // rfind from position 0 can match at the start alone, so this counts the commands that begin
    // with "read ". The bound, with the absent file above, shows that the dump did not run on
    // after the stop.
    EXPECT_LT(std::count_if(commands.begin(), commands.end(), [](const std::string& s) { return s.rfind("read ", 0) == 0; }),
              32);
}

}  // namespace
