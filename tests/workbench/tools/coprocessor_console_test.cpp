/*
 * Checks the console's two operations, Set and Poll, directly on a simulated box without a window.
 * Set reads the chip's status (command 0) and work mode (command 1) before it sends the settings
 * block (command 17), so a failure or a stop in the first two keeps the block from going out. The
 * tests compare the recorded commands, waits and message boxes, which together show how far an
 * operation got. A stop is a callable that is asked between steps, so the tests place it by
 * counting frames or asks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "base/byte_order.h"
#include "tests/workbench/tools/shown_end.h"
#include "tests/workbench/tools/tool_bench.h"
#include "workbench/tools/coprocessor_console.h"
#include "workbench/tools/coprocessor_flash.h"
#include "workbench/tools/iap_frame.h"

namespace {

using sim::CoprocessorFault;
using tool_testing::Shown;
using tool_testing::ToolBench;

TEST(ConsoleSet, SendsTheStartBlockAfterTheStatusAndMode) {
    ToolBench b;
    ASSERT_EQ(Shown(ConsoleSet(*b.box, ConsoleSettings{})), 0);
    const auto block = b.ch103.settings();
    EXPECT_EQ(std::vector<std::uint8_t>(block.begin(), block.begin() + 4), (std::vector<std::uint8_t>{0, 1, 1, 0}));
    EXPECT_EQ(ReadU32Le(&block[4]), 9000u);
    EXPECT_EQ(ReadU32Le(&block[8]), 5000u);
    EXPECT_EQ(ReadU32Le(&block[12]), 3000u);
    EXPECT_EQ(b.ch103.commands(), (std::vector<std::uint8_t>{0, 1, 17}));
    // The status wait in the slices a stop can end.
    std::vector<std::uint32_t> waits(10, 10);
    waits.insert(waits.end(), {10, 10});
    EXPECT_EQ(b.sleeper.waits(), waits);
    EXPECT_TRUE(b.boxTexts().empty());
}

TEST(ConsoleSet, TextsThatAreNoNumberAreZero) {
    ConsoleSettings s;
    // The three texts show the parsing rules: no leading number gives 0, leading blanks and
    // trailing letters are ignored so the second gives -42, and 99999999999, which is past 32
    // bits, gives 0 and not the nearest limit.
    s.numberA = "abc";
    s.numberB = "  -42xyz";
    s.numberC = "99999999999";
    s.cvcc = false;
    s.oneTwo = true;
    const auto block = ConsoleSettingsBlock(s);
    // Against the start block's 0, 1, 1, 0, the two switches set above turn byte 0 to 1 and byte 2
    // to 0.
    EXPECT_EQ(block[0], 1);
    EXPECT_EQ(block[2], 0);
    EXPECT_EQ(static_cast<std::int32_t>(ReadU32Le(&block[4])), -42);
    EXPECT_EQ(ReadU32Le(&block[8]), 0u);
    EXPECT_EQ(ReadU32Le(&block[12]), 0u);
}

TEST(ConsoleSet, StopsBeforeTheBlockWhenTheChipIsInIapMode) {
    ToolBench b;
    IapReply reply;
    // The test moves the chip to IAP mode itself, so Set's status read succeeds and its mode read
    // is what refuses.
    ASSERT_EQ(IapExchange(*b.box, kCh103Address, iap_command::kGoIap, {}, 0, 4, 0, reply), IapStep::Ok);
    EXPECT_EQ(Shown(ConsoleSet(*b.box, ConsoleSettings{})), -1);
    EXPECT_EQ(b.boxTexts(), (std::vector<std::string>{"CH103 is not in APP mode"}));
    const auto commands = b.ch103.commands();
    EXPECT_EQ(std::count(commands.begin(), commands.end(), 17), 0);

    // The fault now hits the status read, one step earlier than the mode refusal. The first run's
    // box is still recorded, hence back() below.
    b.ch103.inject({CoprocessorFault::NoReply, 0});
    EXPECT_EQ(Shown(ConsoleSet(*b.box, ConsoleSettings{})), -1);
    EXPECT_EQ(b.boxTexts().back(), "I2C receive failed!");
}

TEST(ConsoleSet, AStopEndsItAtTheNextStepAndSaysWhich) {
    // Stopped once this many request frames have gone out.
    const struct {
        std::size_t framesSent;
        std::vector<std::uint8_t> commands;
        std::vector<std::uint32_t> waits;
        const char* text;
    } cases[] = {{0, {}, {}, "Stopped: Reading the chip's status."},
                 {1, {0}, {}, "Stopped: Reading the chip's status."},
                 {2, {0, 1}, std::vector<std::uint32_t>(10, 10), "Stopped: Reading the chip's work mode."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.framesSent);
        ToolBench b;
        // The answer turns true as soon as a frame is recorded, so the stop is noticed before that
        // frame's wait. That is why one sent frame leaves no waits and two leave only the status
        // read's ten.
        const auto stopped = [&] { return b.ch103.commands().size() >= c.framesSent; };
        EXPECT_EQ(Shown(ConsoleSet(*b.box, ConsoleSettings{}, stopped)), -1);
        EXPECT_EQ(b.ch103.commands(), c.commands);
        EXPECT_EQ(b.sleeper.waits(), c.waits) << "a stopped frame does not sit out its wait";
        EXPECT_EQ(b.boxTexts(), std::vector<std::string>{c.text});
    }
}

TEST(ConsoleSet, AStopDuringTheStatusWaitEndsItBeforeTheRead) {
    ToolBench b;
    // Asked once before the write and once before each 10 ms slice: the third ask stops it.
    int asks = 0;
    EXPECT_EQ(Shown(ConsoleSet(*b.box, ConsoleSettings{}, [&] { return ++asks > 2; })), -1);
    EXPECT_EQ(b.ch103.commands(), (std::vector<std::uint8_t>{0}));
    EXPECT_EQ(b.sleeper.waits(), (std::vector<std::uint32_t>{10}));
    EXPECT_EQ(b.boxTexts(), std::vector<std::string>{"Stopped: Reading the chip's status."});
}

TEST(ConsolePoll, ShowsTheValueOrWhyNot) {
    ToolBench b;
    // An empty result means no poll ran. A poll that ran and failed gives a result with a status
    // text but no value, so a caller can tell the two apart.
    EXPECT_FALSE(ConsolePoll(*b.box, false, false)) << "Read unchecked";
    EXPECT_FALSE(ConsolePoll(*b.box, true, true)) << "Set running";
    EXPECT_TRUE(b.ch103.commands().empty());
    auto r = ConsolePoll(*b.box, true, false);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, "Success!");
    EXPECT_EQ(r->value, "1234");
    // The text follows the stage that failed: no acknowledge is a failed send, no reply is a
    // failed read, and a reply that arrives damaged gives one text whichever part is wrong.
    const struct {
        CoprocessorFault fault;
        const char* status;
    } cases[] = {{CoprocessorFault::NoAck, "Tx failed!"},
                 {CoprocessorFault::NoReply, "Read failed!"},
                 {CoprocessorFault::BadStatus, "Rx Data error!"},
                 {CoprocessorFault::CountByte, "Rx Data error!"}};
    for (const auto& c : cases) {
        b.ch103.inject({c.fault, 16, 3});
        r = ConsolePoll(*b.box, true, false);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, c.status);
        EXPECT_FALSE(r->value);
    }
    // Taken before the stopped poll and compared after it, because the earlier polls already left
    // frames in the record. Equal counts show the stop is asked before anything is sent.
    const auto sent = b.ch103.commands().size();
    const auto stopped = ConsolePoll(*b.box, true, false, [] { return true; });
    ASSERT_TRUE(stopped) << "a stop is told";
    EXPECT_EQ(stopped->status, "Stopped: Reading the console value.");
    EXPECT_FALSE(stopped->value);
    EXPECT_EQ(b.ch103.commands().size(), sent);
    // With the link closed a poll gives no result, the same as with Read unchecked.
    b.box->OpenBulkLink(false);
    EXPECT_FALSE(ConsolePoll(*b.box, true, false));
}

}  // namespace
