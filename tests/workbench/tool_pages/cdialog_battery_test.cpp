/*
 * Drives the battery page against a simulated box and battery, checking what reaches the battery,
 * the page's fields and the message boxes. The page finds its box through the global
 * g_pWorkbenchBox, which the fixtures set before a test makes its page and clear afterwards.
 * BatteryPage runs at the simulator's own speed; SlowBusPage puts a HeldTransport between box and
 * simulator, so a test can stop the worker inside a transfer, act on the page meanwhile, then let
 * go. Work runs on a worker thread and its results come back through the event loop, so tests wait
 * with Eventually, or join and then process events.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>

#include "tests/support/qt_application.h"
#include "tests/support/qt_eventually.h"
#include "tests/workbench/tools/tool_bench.h"
#include "workbench/crvt_dlg.h"
#include "workbench/tool_pages/cdialog_battery.h"
#include "workbench/tools/battery_dumps.h"
#include "workbench/tools/battery_operations.h"
#include "workbench/tools/battery_tx_test.h"

namespace {

using testing_support::Eventually;
using tool_testing::ToolBench;

// The box's USB side on a slow bus: while held, each OUT transfer waits until released or until
// its time-out passes, then fails with a time-out as libusb does; everything else, and every
// transfer once released, goes to the simulated box unchanged.
class HeldTransport final : public BulkTransport {
public:
    explicit HeldTransport(BulkTransport& inner) : inner_(inner) {}

    // Affects OUT transfers that begin after it; one already passed on to the inner transport runs
    // to its end.
    void hold() {
        std::lock_guard lock(mutex_);
        held_ = true;
    }
    // The flag changes under the mutex, so a transfer between testing it and going to sleep cannot
    // miss the change. The notification follows the unlock, so the woken thread can find the mutex
    // free.
    void release() {
        {
            std::lock_guard lock(mutex_);
            held_ = false;
        }
        changed_.notify_all();
    }
    // True while at least one OUT transfer is inside its wait, which is how a test knows that the
    // worker has got to the bus.
    bool holding() const {
        std::lock_guard lock(mutex_);
        return waiting_ > 0;
    }
    // OUT transfers begun so far.
    int outs() const {
        std::lock_guard lock(mutex_);
        return outs_;
    }

    bool init() override { return inner_.init(); }
    int getDeviceList() override { return inner_.getDeviceList(); }
    std::optional<UsbDeviceDescriptor> deviceDescriptor(std::size_t index) override { return inner_.deviceDescriptor(index); }
    UsbSpeed deviceSpeed(std::size_t index) override { return inner_.deviceSpeed(index); }
    std::optional<UsbDeviceStrings> deviceStrings(std::size_t index) override { return inner_.deviceStrings(index); }
    bool readConfigDescriptor(std::size_t index, std::uint8_t configIndex) override {
        return inner_.readConfigDescriptor(index, configIndex);
    }
    void freeDeviceList() override { inner_.freeDeviceList(); }
    int open(std::uint16_t vendorId, std::uint16_t productId) override { return inner_.open(vendorId, productId); }
    int claimInterface(int interfaceNumber) override { return inner_.claimInterface(interfaceNumber); }
    void close() override { inner_.close(); }
    // Counts the transfer before it waits, so outs() includes one that is still held or that times
    // out. The lock is let go before the inner call, so hold, release and the counters stay usable
    // while the simulator works.
    int bulkOut(std::uint8_t endpoint, const std::uint8_t* data, int length, unsigned timeoutMs) override {
        {
            std::unique_lock lock(mutex_);
            ++outs_;
            ++waiting_;
            // Checked again on each waking, so a spurious one does not let the transfer through.
            // With the bus not held it is true at once and nothing waits.
            const auto released = [this] { return !held_; };
            bool taken = true;
            // A time-out of 0 means no limit in libusb, whereas wait_for with 0 ms would fail at
            // once on a held bus.
            if (timeoutMs == 0) changed_.wait(lock, released);
            else taken = changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), released);
            --waiting_;
            // A transfer that times out is not passed on, so the simulated box sees nothing of it.
            if (!taken) return usb_result::kTimeout;
        }
        return inner_.bulkOut(endpoint, data, length, timeoutMs);
    }
    int bulkIn(std::uint8_t endpoint, std::uint8_t* data, int length, unsigned timeoutMs) override {
        return inner_.bulkIn(endpoint, data, length, timeoutMs);
    }

private:
    BulkTransport& inner_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool held_ = false;
    int waiting_ = 0;
    int outs_ = 0;
};

class BatteryPage : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        testing_support::EnsureApplication();
    }
    // The bench is a member, complete before this body runs and destroyed after the destructor's
    // body, which keeps the global from pointing at a box that is gone.
    BatteryPage() { g_pWorkbenchBox = bench.box.get(); }
    ~BatteryPage() override { g_pWorkbenchBox = nullptr; }
    ToolBench bench;
};

// The page's box on a bus the test can hold.
class SlowBusPage : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        testing_support::EnsureApplication();
    }
    SlowBusPage() {
        // Nothing is held yet, so whatever opening the link sends goes straight through.
        box.OpenBulkLink(true);
        g_pWorkbenchBox = &box;
    }
    ~SlowBusPage() override { g_pWorkbenchBox = nullptr; }
    // Starts what the page is to do with the bus held, and waits until its first OUT waits.
    void startHeld(const std::function<void()>& start) {
        bus.hold();
        start();
        // Without this wait a test could act before the worker has got to the bus, and its outcome
        // would hang on thread timing.
        ASSERT_TRUE(Eventually([&] { return bus.holding(); }));
    }
    // Releases the bus and waits for the page's threads to end and their results to show.
    void releaseAndSettle(CDialogBattery& page) {
        bus.release();
        ASSERT_TRUE(Eventually([&] { return !page.OperationRunning(); }));
        // The worker's end and the arrival of its results are separate steps: this delivers what
        // is still queued for the window's thread.
        QApplication::processEvents();
    }
    // The order of declaration matters: bus refers to bench.usb and box to bus, so they are built
    // in this order and destroyed in reverse.
    ToolBench bench{false};
    HeldTransport bus{bench.usb};
    KestrinBox box{bus, bench.hid};
};

// Searches the page's children by exact caption and gives null when none has it.
QPushButton* buttonCalled(const CDialogBattery& page, const char* caption) {
    for (QPushButton* b : page.findChildren<QPushButton*>()) {
        if (b->text() == caption) return b;
    }
    return nullptr;
}

TEST_F(BatteryPage, ListsTheSixRegistersAndFillsTheirDataOffTheWindowsThread) {
    CDialogBattery page(nullptr);
    QStandardItemModel* rows = page.registerRows();
    ASSERT_EQ(rows->rowCount(), 6);
    const char* ids[] = {"08", "09", "0D", "0F", "10", "17"};
    for (int row = 0; row < 6; ++row) EXPECT_EQ(rows->item(row, 0)->text(), ids[row]);
    EXPECT_EQ(rows->item(0, 1)->text(), "Temperature");
    EXPECT_EQ(rows->item(0, 2)->text(), "");
    // Returns before the data is there and the rows fill later, hence the empty text above and the
    // wait below.
    page.OnReadAllRegisters();
    EXPECT_TRUE(Eventually([&] { return rows->item(0, 2)->text() == " 25"; }));
}

TEST_F(BatteryPage, MonitorRefreshesUntilStopped) {
    CDialogBattery page(nullptr);
    page.monitorButton()->click();
    EXPECT_TRUE(page.monitoring());
    EXPECT_EQ(page.monitorButton()->text(), "Stop");
    // Ticks by hand, so the test does not depend on the timer's interval.
    page.OnTimer();
    EXPECT_TRUE(Eventually([&] { return page.registerRows()->item(0, 2)->text() == " 25"; }));
    page.monitorButton()->click();
    EXPECT_FALSE(page.monitoring());
    EXPECT_EQ(page.monitorButton()->text(), "Monitor");
}

TEST_F(BatteryPage, RxShowsTheBytesAndTxWritesThemWithTheirPec) {
    CDialogBattery page(nullptr);
    page.rxCode()->setEditText("0x16");
    page.OnRx();
    EXPECT_TRUE(Eventually([&] { return page.rxData()->toPlainText() == "c0 00 "; }));
    // Ends the read's thread before the write is asked for, so the two do not overlap.
    page.join();
    page.txCode()->setEditText("44");
    // The 0x prefixes, the comma and the line end are accepted around the digits: this is the two
    // bytes 20 and 01.
    page.txData()->setPlainText("0x20, 0x01\n");
    page.OnTx();
    page.join();
    ASSERT_FALSE(bench.battery.writes().empty());
    const auto [command, bytes] = bench.battery.writes().back();
    EXPECT_EQ(command, 0x44);
    // The battery takes a write only with its PEC right and keeps the payload.
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0x20, 0x01}));
}

TEST_F(BatteryPage, ArrowsStepTheCodeWithinItsRange) {
    CDialogBattery page(nullptr);
    struct Case {
        const char* from;
        int arrow;
        const char* to;
    };
    // The step is hexadecimal, 0a to 0b, and stops at the ends 00 and ff rather than wrapping.
    for (const Case c : {Case{"00", -1, "00"}, Case{"ff", 1, "ff"}, Case{"0a", 1, "0b"}}) {
        page.rxCode()->setEditText(c.from);
        page.findChildren<QPushButton*>(c.arrow < 0 ? "rxDown" : "rxUp").value(0)->click();
        EXPECT_EQ(page.rxCode()->currentText(), c.to) << c.from;
    }
}

// The data fields take no tab: Tab walks on to the next control and Shift+Tab back, the
// text left as it was.
TEST_F(BatteryPage, TabInADataFieldMovesTheFocusOn) {
    CDialogBattery page(nullptr);
    page.show();
    page.activateWindow();
    // A widget has the keyboard focus only in an active window, so the hasFocus() check below
    // would fail without this.
    ASSERT_TRUE(Eventually([&] { return page.isActiveWindow(); }));
    struct Case {
        QPlainTextEdit* field;
        bool back;  // Shift+Tab, which the keyboard sends as Backtab
        QWidget* reached;
    };
    const Case cases[] = {
        {page.txData(), false, buttonCalled(page, "Rx")},
        {page.txData(), true, buttonCalled(page, "*")},
        {page.rxData(), false, buttonCalled(page, "Test")},
        {page.rxData(), true, page.findChild<QPushButton*>("rxUp")},
    };
    for (const Case& c : cases) {
        const std::string name = (c.field == page.txData() ? "Tx" : "Rx") + std::string(c.back ? " back" : "");
        ASSERT_NE(c.reached, nullptr) << name;
        c.field->setPlainText("20 01");
        c.field->moveCursor(QTextCursor::End);
        c.field->setFocus();
        ASSERT_TRUE(c.field->hasFocus()) << name;
        // With its text, as the keyboard sends it: an edit would insert it.
        QKeyEvent tab(QEvent::KeyPress, c.back ? Qt::Key_Backtab : Qt::Key_Tab, c.back ? Qt::ShiftModifier : Qt::NoModifier,
                      QStringLiteral("\t"));
        QApplication::sendEvent(c.field, &tab);
        EXPECT_EQ(page.focusWidget(), c.reached) << name;
        EXPECT_EQ(c.field->toPlainText().toStdString(), "20 01") << name;
    }
}

TEST_F(BatteryPage, TxSaysWhyItWritesNothing) {
    CDialogBattery page(nullptr);
    // One bad word refuses the whole text: 20 is a valid byte, but it is not sent by itself, and
    // the message names the word at fault.
    page.txData()->setPlainText("20 2g");
    page.OnTx();
    page.txData()->clear();
    page.OnTx();
    page.join();
    EXPECT_TRUE(bench.battery.writes().empty());
    EXPECT_EQ(bench.boxTexts(), (std::vector<std::string>{"Not a hex byte: 2g", "No Tx data to send."}));
}

TEST_F(SlowBusPage, ADumpRunsOnTheWorkerAndASecondOperationWaits) {
    CDialogBattery page(nullptr);
    bench.prompts.saveAnswer = (bench.dir.path() / "a1.bin").string();
    startHeld([&] { ASSERT_TRUE(page.StartOperation(battery_operation::kDumpA1)); });
    // Refused, not queued: the single dialog counted at the end shows that it left nothing behind.
    EXPECT_FALSE(page.StartOperation(battery_operation::kDump48));
    releaseAndSettle(page);
    // The worker hands the blocks to the window's thread, which asks for the file.
    EXPECT_TRUE(Eventually([&] { return tool_testing::readFile(bench.dir.path() / "a1.bin").size() == 9600u; }));
    // Tried until it is accepted, since the page may still count the dump as running for a moment
    // after the file is complete.
    EXPECT_TRUE(Eventually([&] { return page.StartOperation(battery_operation::kClearRx); }));
    page.join();
    EXPECT_EQ(bench.prompts.dialogs().size(), 1u);
}

// A dump read to its end just as the workbench closes asks for no file, and says it was not
// saved rather than going unseen.
TEST_F(BatteryPage, ADumpThatEndsAsTheWorkbenchClosesSaysItWasNotSaved) {
    CDialogBattery page(nullptr);
    bench.prompts.saveAnswer = (bench.dir.path() / "a1.bin").string();
    ASSERT_TRUE(page.StartOperation(battery_operation::kDumpA1));
    // The worker has read to its end, but its result still waits for the event loop. Closing
    // before the events are processed is what makes it arrive too late to ask for a file.
    page.join();
    page.StopForClose();
    QApplication::processEvents();
    EXPECT_EQ(bench.boxTexts(), (std::vector<std::string>{kDumpNotSavedText}));
    EXPECT_TRUE(bench.prompts.dialogs().empty());
    EXPECT_FALSE(std::filesystem::exists(bench.dir.path() / "a1.bin"));
}

TEST_F(SlowBusPage, ClicksDuringARefreshWaitTheirTurnAndTheTickIsSkipped) {
    CDialogBattery page(nullptr);
    startHeld([&] { page.OnTimer(); });
    page.txCode()->setEditText("44");
    // A Tx takes its bytes when it is clicked: the field is changed to 07 before the first write
    // is sent, and both writes still go out as entered, the lone digit 5 as 0x05.
    page.txData()->setPlainText("20 01 5");
    page.OnTx();
    page.rxCode()->setEditText("0x16");
    page.OnRx();
    page.txData()->setPlainText("07");
    page.OnTx();
    // Includes the held transfer, which is counted before it waits. Six registers are read with
    // one OUT apiece, so five are left of this refresh; the Rx adds one and the two writes one
    // apiece, 5 + 1 + 2 = 8.
    const int outsBeforeTick = bus.outs();
    page.OnTimer();
    releaseAndSettle(page);
    using Write = std::pair<std::uint8_t, std::vector<std::uint8_t>>;
    EXPECT_EQ(bench.battery.writes(), (std::vector<Write>{{0x44, {0x20, 0x01, 0x05}}, {0x44, {0x07}}}));
    EXPECT_EQ(page.rxData()->toPlainText(), "c0 00 ");
    EXPECT_EQ(page.registerRows()->item(0, 2)->text(), " 25");
    EXPECT_EQ(bus.outs(), outsBeforeTick + 5 + 1 + 2) << "the rest of one refresh, the Rx and both writes: no second refresh";
    EXPECT_TRUE(bench.boxTexts().empty());
}

TEST_F(SlowBusPage, OperationButtonsAreDisabledWhileOneRuns) {
    CDialogBattery page(nullptr);
    bench.prompts.saveAnswer = (bench.dir.path() / "65.bin").string();
    startHeld([&] { buttonCalled(page, "65_CMD_CONFIG")->click(); });
    for (const char* caption : {"Battery Reg Read All", "Test", "Test2", "65_CMD_CONFIG", "A1_6C_CMD_DNVD_SRAM"}) {
        EXPECT_FALSE(buttonCalled(page, caption)->isEnabled()) << caption;
    }
    // Tx is not among the operations that exclude one another, so its button stays usable.
    EXPECT_TRUE(buttonCalled(page, "Tx")->isEnabled());
    releaseAndSettle(page);
    EXPECT_TRUE(Eventually([&] { return buttonCalled(page, "Test")->isEnabled(); }));
    EXPECT_EQ(tool_testing::readFile(bench.dir.path() / "65.bin").size(), 2048u);
}

// What only reads ends at the exchange in flight on an exit, as the transport ends it, writes
// no file, asks nothing and says where it stopped.
TEST_F(SlowBusPage, AnExitStopsTheReadsAtOnce) {
    bench.prompts.saveAnswer = (bench.dir.path() / "dump.bin").string();
    struct Case {
        const char* name;
        std::function<void(CDialogBattery&)> start;
        int outsAfterStop;  // the held exchange's second half, if any
        const char* word;
    };
    const Case cases[] = {
        {"dump", [](CDialogBattery& p) { p.StartOperation(battery_operation::kDump48); }, 1,
         "Reading the data area 0x48: stopped."},
        {"read all", [](CDialogBattery& p) { p.OnReadAllRegisters(); }, 0, "Reading register 0x08: stopped."},
        {"monitor", [](CDialogBattery& p) { p.monitorButton()->click(); p.OnTimer(); }, 0,
         "Reading register 0x08: stopped."},
        {"rx", [](CDialogBattery& p) { p.rxCode()->setEditText("20"); p.OnRx(); }, 0,
         "Reading the length of 0x20: stopped."},
    };
    // The bench is shared by the cases, so its messages add up and the expected list grows by one
    // with each case.
    std::vector<std::string> words;
    for (const Case& c : cases) {
        CDialogBattery page(nullptr);
        startHeld([&] { c.start(page); });
        const int outs = bus.outs();
        // Asking to stop does not break into the held transfer: the page still counts as running,
        // with a text to show, until the bus lets go.
        page.StopForClose();
        EXPECT_TRUE(page.OperationRunning()) << c.name;
        EXPECT_THAT(page.OperationWaitText(), ::testing::StartsWith("Stopping the battery reads")) << c.name;
        releaseAndSettle(page);
        // An upper bound: the dump may still finish the block it is in, a select followed by a
        // read, while the other cases are already in the last OUT they make.
        EXPECT_LE(bus.outs(), outs + c.outsAfterStop) << c.name;
        EXPECT_EQ(page.OperationWaitText(), "") << c.name;
        EXPECT_EQ(page.rxData()->toPlainText(), "") << c.name;
        words.push_back(c.word);
        EXPECT_EQ(bench.boxTexts(), words) << c.name;
    }
    EXPECT_FALSE(std::filesystem::exists(bench.dir.path() / "dump.bin"));
    EXPECT_TRUE(bench.prompts.dialogs().empty());
}

// A refresh that failed has said so; the monitor stops instead of saying it every second.
TEST_F(BatteryPage, AFailedMonitorRefreshSaysSoOnceAndEndsTheMonitor) {
    CDialogBattery page(nullptr);
    page.monitorButton()->click();
    // Spoils one exchange, the read of register 0x08. The refresh goes on after it, so later rows
    // are filled although the monitor then ends.
    bench.battery.inject(sim::BatteryFault::NoReply);
    page.OnTimer();
    EXPECT_TRUE(Eventually([&] { return !page.monitoring(); }));
    EXPECT_EQ(page.monitorButton()->text(), "Monitor");
    EXPECT_EQ(bench.boxTexts(), (std::vector<std::string>{"Reading register 0x08: I2C receive failed!"}));
    EXPECT_EQ(page.registerRows()->item(1, 2)->text(), "12600") << "the rows that were read show";
}

TEST_F(SlowBusPage, AnExitWaitsForATxAndSaysSo) {
    CDialogBattery page(nullptr);
    startHeld([&] { page.OnTimer(); });
    page.txCode()->setEditText("44");
    page.txData()->setPlainText("01 02");
    page.OnTx();
    // The refresh is held here and the Tx waits behind it. The exit drops the reads but keeps the
    // write, so the wait text names the Tx although the refresh is what sits on the bus.
    page.StopForClose();
    EXPECT_EQ(page.OperationWaitText(), "Waiting for the battery write (Tx) to finish.");
    page.rxCode()->setEditText("16");
    page.OnRx();
    releaseAndSettle(page);
    using Write = std::pair<std::uint8_t, std::vector<std::uint8_t>>;
    EXPECT_EQ(bench.battery.writes(), (std::vector<Write>{{0x44, {0x01, 0x02}}}));
    EXPECT_EQ(page.rxData()->toPlainText(), "") << "no read starts once the exit has begun";
    EXPECT_EQ(bench.boxTexts(), (std::vector<std::string>{"Reading register 0x08: stopped."})) << "the refresh, not the Tx";
}

TEST_F(SlowBusPage, AnExitLetsTheLoggedTestEndItsPass) {
    const auto folder = std::filesystem::current_path();
    // The log goes by a bare name into the current folder, so the folder is changed for the run.
    // The inner block destroys the page before the folder is put back.
    std::filesystem::current_path(bench.dir.path());
    {
        CDialogBattery page(nullptr);
        startHeld([&] { page.StartOperation(battery_operation::kTxTest); });
        page.StopForClose();
        EXPECT_THAT(page.OperationWaitText(), ::testing::StartsWith("Waiting for the battery test to finish its pass"));
        releaseAndSettle(page);
    }
    std::filesystem::current_path(folder);
    ASSERT_EQ(bench.battery.writes().size(), 1u);
    const auto bytes = tool_testing::readFile(bench.dir.path() / kBatteryLogName);
    const std::string log(bytes.begin(), bytes.end());
    // The literal is split because a hex escape takes in all the hex digits that follow it: \xBE64
    // would be read as one escape.
    EXPECT_NE(log.find("\xA1\xBE" "64\xA1\xBF:"), std::string::npos) << "the pass's reads were made";
    // Headings count from 00, so 01 would open the second pass. The stop lets the first pass run
    // to its end and goes no further.
    EXPECT_EQ(log.find("======================01"), std::string::npos);
}

}  // namespace
