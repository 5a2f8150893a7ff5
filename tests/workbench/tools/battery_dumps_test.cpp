/*
 * Runs the battery dumps and the logged Tx test directly, without the page, against a simulated
 * battery. ReadBatteryDump collects the blocks and carries a failure along with them; saving then
 * shows that failure, asks for a file and writes it. RunTxTest makes eight passes of a write and
 * reads, logging as it goes. Faults are injected before the call that is to meet them, and stops
 * are raised at a chosen step or block. The bench's messages, dialogs and writes add up over a
 * test, so later expectations include earlier ones. Two smaller tests cover the worker and the
 * image checksum.
 */
#include <gtest/gtest.h>

#include <future>
#include <string>

#include "link/box_records.h"
#include "tests/workbench/tools/shown_battery_dump.h"
#include "tests/workbench/tools/stop_at_step.h"
#include "tests/workbench/tools/tool_bench.h"
#include "workbench/tools/battery_dumps.h"
#include "workbench/tools/battery_tx_test.h"
#include "platform/tool_worker.h"

namespace {

using sim::SimSmartBattery;

using tool_testing::readFile;
using tool_testing::SaveShownDump;
using tool_testing::Shown;
using tool_testing::ToolBench;

// Reads the dump off the box and saves it, as the page's worker and window do in turn.
int readAndSave(ToolBench& b, int operation) {
    const auto dump = Shown(ReadBatteryDump(*b.box, operation, b.progress));
    return dump ? SaveShownDump(*dump) : -1;
}

TEST(BatteryDump, A1And6CFillTheirPlacesWithZerosBetween) {
    ToolBench b;
    b.prompts.saveAnswer = (b.dir.path() / "a1.bin").string();
    ASSERT_EQ(readAndSave(b, 161), 0);
    const auto file = readFile(b.dir.path() / "a1.bin");
    // 7552 + 2048 = 9600: the first area fills 4096 bytes, zeros reach up to 7552 and the second
    // area follows there.
    ASSERT_EQ(file.size(), 9600u);
    for (std::size_t i = 0; i < 4096; ++i) ASSERT_EQ(file[i], SimSmartBattery::areaByte(0xA1, i)) << i;
    for (std::size_t i = 4096; i < 7552; ++i) ASSERT_EQ(file[i], 0) << i;
    for (std::size_t i = 0; i < 2048; ++i) ASSERT_EQ(file[7552 + i], SimSmartBattery::areaByte(0x6D, i)) << i;
    const auto calls = b.progress.calls();
    // The range counts blocks read, not file bytes, so the zeros between take no part: 4096 / 32 +
    // 2048 / 32 = 128 + 64 = 192.
    EXPECT_EQ(calls.front(), "range 0..192");
    EXPECT_EQ(calls[1], "pos 1");
    EXPECT_EQ(calls[calls.size() - 2], "pos 192") << "the second run's positions stop at the top";
    EXPECT_EQ(calls.back(), "pos 0");
    EXPECT_EQ(b.prompts.dialogs().at(0), (std::pair<std::string, std::string>{"保存数据文件", "BIN (*.bin);;All files (*)"}));
    EXPECT_TRUE(b.boxTexts().empty());
}

TEST(BatteryDump, Area65IsWrittenAs2048BytesZeroPastTheBlocks) {
    ToolBench b;
    b.prompts.saveAnswer = (b.dir.path() / "65.bin").string();
    ASSERT_EQ(readAndSave(b, 101), 0);
    const auto file = readFile(b.dir.path() / "65.bin");
    ASSERT_EQ(file.size(), 2048u);
    // Byte 511 is the last that comes from the battery; the other 1536 are filling.
    EXPECT_EQ(file[511], SimSmartBattery::areaByte(0x66, 511));
    for (std::size_t i = 512; i < file.size(); ++i) ASSERT_EQ(file[i], 0) << i;
}

TEST(BatteryDump, AFailedBlockIsZeroAndSaidBeforeTheDialog) {
    ToolBench b;
    b.battery.inject(sim::BatteryFault::NoReply);  // the first block's read
    const auto dump = Shown(ReadBatteryDump(*b.box, 72, b.progress));
    ASSERT_TRUE(dump);
    // The failure travels inside the dump and is not shown by the read. One block of 32 bytes is
    // lost, and byte 32 shows that the reading went on after it.
    EXPECT_EQ(dump->failure.text, "Reading the data area 0x48: block 0: I2C receive failed!");
    EXPECT_EQ(dump->bytes.size(), 8192u);
    for (std::size_t i = 0; i < 32; ++i) EXPECT_EQ(dump->bytes[i], 0);
    EXPECT_EQ(dump->bytes[32], SimSmartBattery::areaByte(0x49, 32));

    b.battery.inject(sim::BatteryFault::NoReply);
    // With no saveAnswer set the dialog counts as cancelled. The failure is shown all the same,
    // and the one dialog is this call's, as the read above asks nothing.
    EXPECT_EQ(readAndSave(b, 103), -1) << "cancelled";
    EXPECT_EQ(b.boxTexts(), (std::vector<std::string>{"Reading the data area 0x67: block 0: I2C receive failed!"}));
    EXPECT_EQ(b.prompts.dialogs().size(), 1u);
}

TEST(BatteryDump, AFileTheDiskRefusesIsSaidAndFails) {
    // Three ways to fail: a device that opens but takes no data, a folder that does not exist and
    // a path that is itself a folder.
    for (const std::string path : {"/dev/full", "/nonexistent-folder/dump.bin", "."}) {
        ToolBench b;
        b.prompts.saveAnswer = path;
        EXPECT_EQ(readAndSave(b, 101), -1) << path;
        EXPECT_EQ(b.boxTexts(), (std::vector<std::string>{"Saving the dump: Save file failed!"})) << path;
    }
}

// Stops the operation it runs in after `blocks` progress positions.
class StopAfterBlocks final : public ProgressSink {
public:
    StopAfterBlocks(tool_testing::StopAtStep& stop, int blocks) : stop_(stop), blocks_(blocks) {}
    void setRange(int, int) override {}
    void setPosition(int) override {
        // The count is 0 once; later positions go on below it and do not stop again.
        if (--blocks_ == 0) stop_.stopNow();
    }
    void setText(const std::string&) override {}

private:
    tool_testing::StopAtStep& stop_;
    int blocks_;
};

TEST(BatteryDump, AStopBeforeABlockEndsItWithNoDumpAndNoQuestion) {
    ToolBench b;
    // Drops the transfers made so far, so the trace holds the dump's alone.
    b.usb.clearTrace();
    {
        tool_testing::StopAtStep stop(0);
        StopAfterBlocks progress(stop, 3);
        EXPECT_FALSE(Shown(ReadBatteryDump(*b.box, 72, progress)));
    }
    // The third position raises the stop, which takes hold before the fourth block. A block is two
    // exchanges of an OUT and an IN, so 3 * 4 = 12 transfers.
    EXPECT_EQ(b.usb.trace().size(), 3u * 4) << "three blocks of a select and a read, each answered";
    EXPECT_TRUE(b.prompts.dialogs().empty());
    EXPECT_EQ(b.boxTexts(), (std::vector<std::string>{"Reading the data area 0x48: stopped."}));
}

TEST(BatteryTxTest, AStopEndsItBetweenPassesAndAMissingLogIsSaid) {
    ToolBench b;
    const auto log = b.dir.path() / "battery_log.txt";
    {
        // The stop falls at the log step that opens pass 3, after two complete passes: two writes,
        // headings 00 and 01, and no 02.
        tool_testing::StopAtStep stop(std::string("Pass 3 of 8: writing the log"));
        ASSERT_EQ(Shown(RunTxTest(*b.box, log.string())), -1);
    }
    const auto writes = b.battery.writes();
    ASSERT_EQ(writes.size(), 2u);
    const auto bytes = readFile(log);
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_NE(text.find("\xA1\xBE" "64\xA1\xBF:"), std::string::npos) << "the last pass's reads were made";
    EXPECT_EQ(text.find("======================02"), std::string::npos);

    const std::string missing = (b.dir.path() / "no" / "log.txt").string();
    // The log is opened before the battery is written to, hence still two writes at the end.
    EXPECT_EQ(Shown(RunTxTest(*b.box, missing)), -1);
    EXPECT_EQ(b.boxTexts(), (std::vector<std::string>{"Pass 3 of 8: writing the log: stopped.",
                                                       "Opening the log: Cannot open " + missing}));
    EXPECT_EQ(b.battery.writes().size(), 2u);
}

// /dev/full takes the open and the writes, and refuses them at the flush.
TEST(BatteryTxTest, ALogTheDiskRefusesEndsItBeforeAnyWrite) {
    ToolBench b;
    EXPECT_EQ(Shown(RunTxTest(*b.box, "/dev/full")), -1);
    // The pass's heading is put through to the disk before its write to the battery, so a refused
    // log leaves the battery untouched.
    EXPECT_TRUE(b.battery.writes().empty());
    EXPECT_EQ(b.boxTexts(), (std::vector<std::string>{"Pass 1 of 8: writing the log: cannot write /dev/full"}));
    EXPECT_EQ(b.prompts.kinds().back(), platform::MessageKind::Error);
}

TEST(BatteryTxTest, AFailedWriteIsLoggedAndSaidAsFailed) {
    ToolBench b;
    const auto log = b.dir.path() / "battery_log.txt";
    // Strikes the first block write and no later one. The run goes on through the other seven
    // passes, yet its result is -1.
    b.usb.inject({.fault = sim::Fault::Err, .tag = kTagI2c, .subCommand = i2c_command::kSmbusBlockWrite});
    EXPECT_EQ(Shown(RunTxTest(*b.box, log.string())), -1);
    const auto bytes = readFile(log);
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_EQ(text.rfind("======================00===============================\n\xA1\xBE" "61\xA1\xBF:failed\n", 0), 0u);
    std::size_t written = 0;
    for (auto at = text.find("\xA1\xBE" "61\xA1\xBF:20 "); at != std::string::npos;
         at = text.find("\xA1\xBE" "61\xA1\xBF:20 ", at + 1)) {
        ++written;
    }
    EXPECT_EQ(written, 7u) << "the other passes' writes";
    EXPECT_EQ(b.boxTexts(), (std::vector<std::string>{"Pass 1 of 8: writing 0x61: I2C Send failed!"}));
}

TEST(BatteryWorker, ASecondOperationDoesNothingWhileOneRuns) {
    platform::ToolWorker worker;
    std::promise<void> release;
    // A shared future can be copied into the job, which then keeps the worker busy until the
    // promise is fulfilled.
    auto released = release.get_future().share();
    ASSERT_TRUE(worker.start(161, [released] { released.wait(); }));
    bool ran = false;
    EXPECT_FALSE(worker.start(72, [&] { ran = true; }));
    EXPECT_EQ(worker.operation(), 161);
    release.set_value();
    worker.join();
    EXPECT_FALSE(worker.busy());
    // A refused job is dropped, not queued: it has not run even after the first one ended.
    EXPECT_FALSE(ran);
    EXPECT_TRUE(worker.start(72, [&] { ran = true; }));
    worker.join();
    EXPECT_TRUE(ran);
}

TEST(BatteryTxTest, LogsEveryExchangeInGbkAndFailedReadsAsFailed) {
    ToolBench b;
    b.battery.inject(sim::BatteryFault::NoReply);  // the first read, of 0x60
    const auto log = b.dir.path() / "battery_log.txt";
    { std::ofstream(log) << "earlier\n"; }
    ASSERT_EQ(Shown(RunTxTest(*b.box, log.string())), -1);
    EXPECT_EQ(b.boxTexts(), (std::vector<std::string>{"Pass 1 of 8: reading 0x60: I2C receive failed!"}));
    const auto bytes = readFile(log);
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_EQ(text.rfind("earlier\n======================00===============================\n\xA1\xBE" "61\xA1\xBF:20 00 00 ", 0), 0u);
    EXPECT_NE(text.find("\xA1\xBE" "60\xA1\xBF:failed\n"), std::string::npos);
    // Headings count the passes from 00 and messages from 1, so heading 07 belongs to pass 8 of 8.
    EXPECT_NE(text.find("======================07===="), std::string::npos);
    EXPECT_NE(text.find("\xA1\xBE" "60\xA1\xBF:03 5a "), std::string::npos) << "pass 7 runs mode 3";
    EXPECT_EQ(text.find('\r'), std::string::npos);
    std::size_t lines = 0;
    for (const char c : text) lines += c == '\n';
    // The line already there plus six for each of the eight passes: 1 + 48 = 49.
    EXPECT_EQ(lines, 1u + 8 * 6);
    const auto waits = b.sleeper.waits();
    // Two waits to a pass, in the first 3000 ms and then 100 ms.
    EXPECT_EQ(waits.size(), 16u);
    EXPECT_EQ(waits[0], 3000u);
    EXPECT_EQ(waits[1], 100u);
    const auto writes = b.battery.writes();
    ASSERT_EQ(writes.size(), 8u);
    EXPECT_EQ(writes[5].second.size(), 33u);
    EXPECT_EQ(writes[5].second[1], 1);
}

TEST(ImageCrc, ShowsTheSumTheStoredWordAndTheStart) {
    ToolBench b;
    // An empty file gets the same answer as the missing one at the end.
    b.writeImage("img.bin", 0);
    EXPECT_EQ(ImageCrcText((b.dir.path() / "img.bin").string()), "bin file have not correct size!\n");
    {
        // The block closes the stream, so the bytes are in the file before it is read.
        std::ofstream out(b.dir.path() / "img.bin", std::ios::binary);
        // The sum covers what stands before the last four bytes: cbf43926 is the CRC-32 of
        // 123456789. Those four are the stored word, low byte first, so 78 56 34 12 shows as
        // 12345678.
        out << "123456789" << '\x78' << '\x56' << '\x34' << '\x12';
    }
    EXPECT_EQ(ImageCrcText((b.dir.path() / "img.bin").string()), "a:cbf43926 b:12345678 d:00000000");
    EXPECT_EQ(ImageCrcText((b.dir.path() / "missing.bin").string()), "bin file have not correct size!\n");
}

}  // namespace
