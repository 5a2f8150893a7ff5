/*
 * Covers the framing used to talk to the chips' boot loaders and the two flash operations built on
 * it, FlashCh103 and Flash030. A flash checks the image and the link, brings the chip into IAP
 * mode, unlocks, erases, programs page by page and finally sends run. Flash030 also switches the
 * I2C bus with sys command 5, value 1 before the work and 0 after it, including when the work
 * fails. The tests read the simulated chip's flash, commands and waits, and the boxes shown. A
 * failure after the chip has entered IAP must add the hint to run the update again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "base/byte_order.h"
#include "platform/operation_context.h"
#include "tests/workbench/tools/shown_end.h"
#include "tests/workbench/tools/tool_bench.h"
#include "workbench/tools/coprocessor_flash.h"
#include "workbench/tools/iap_frame.h"

namespace {

using sim::CoprocessorFault;
using tool_testing::Shown;
using tool_testing::ToolBench;

// Follows the failure text on a new line when the chip has been left in its loader. The tests
// compare the whole box text, so a missing or an unneeded hint fails them.
constexpr const char* kInIap = "The device stays in its boot loader: run the update again.";

TEST(IapFrame, PacksTheLengthChecksumCommandAndPayload) {
    std::uint8_t out[16]{};
    const std::uint8_t address[] = {0x00, 0x44, 0x00, 0x08};
    // The length 0x05 counts the command and the four payload bytes. The checksum is the sum of
    // those same bytes, 05 + 00 + 44 + 00 + 08 = 0x51, and leaves the length out. With the two
    // header bytes the frame is 7 long.
    ASSERT_EQ(PackIapFrame(out, 5, address), 7u);
    EXPECT_EQ(std::vector<std::uint8_t>(out, out + 7), (std::vector<std::uint8_t>{0x05, 0x51, 0x05, 0x00, 0x44, 0x00, 0x08}));
    // Six bytes are one too few for this frame. The answer is then 0, not the size of a shortened
    // frame.
    EXPECT_EQ(PackIapFrame(std::span(out).first(6), 5, address), 0u) << "no room";
}

TEST(IapFrame, ChecksTheLengthAgainstTheReadAndTheChecksum) {
    struct Case {
        std::vector<std::uint8_t> reply;
        int result;
    };
    // A reply is length, checksum, then the counted bytes, of which one is the status. In the
    // third case 00 + 01 + 81 + 12 = 0x94 matches, so the result is the length 4 and three bytes
    // remain as data. A length of 1 with nothing after the header is refused, as is a length of 5
    // with only two bytes there.
    const Case cases[] = {
        {{0x01, 0x00, 0x00}, 1},
        {{0x02, 0x01, 0x00, 0x01}, 2},
        {{0x04, 0x94, 0x00, 0x01, 0x81, 0x12}, 4},
        {{0x02, 0x02, 0x00, 0x01}, -1},  // checksum
        {{0x00, 0x00, 0x00}, -1},        // length 0
        {{0x05, 0x01, 0x00, 0x01}, -1},  // length past the read
        {{0x01, 0x00}, -1},              // no status
    };
    for (const auto& c : cases) {
        IapReply reply;
        EXPECT_EQ(CheckIapFrame(c.reply, reply), c.result);
        if (c.result > 0) {
            EXPECT_EQ(reply.data.size(), static_cast<std::size_t>(c.result - 1));
        }
    }
}

TEST(FlashCh103, PadsTheImageToPagesAndProgramsEachChunk) {
    ToolBench b;
    const auto image = b.writeImage("T113_6240_APP.bin", 1500);
    ASSERT_EQ(Shown(FlashCh103(*b.box, b.files, b.progress)), 0);
    EXPECT_EQ(b.boxTexts(), (std::vector<std::string>{"ok!"}));
    const auto flash = b.ch103.flash();
    // This compares only the image's own 1500 bytes. The padding up to 2048 is checked separately
    // on the next line.
    EXPECT_TRUE(std::equal(image.begin(), image.end(), flash.begin()));
    EXPECT_TRUE(std::all_of(flash.begin() + 1500, flash.begin() + 2048, [](std::uint8_t v) { return v == 0xFF; }));
    const auto commands = b.ch103.commands();
    // 1500 bytes round up to 2048, two pages of 1024. That gives two erases (5), 2048 / 16 = 128
    // chunks (7) and two page ends (8).
    EXPECT_EQ(std::count(commands.begin(), commands.end(), 5), 2);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), 7), 128);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), 8), 2);
    EXPECT_EQ(commands.front(), 0);
    // Run is the last frame, and the chip being back in application mode shows that it took
    // effect.
    EXPECT_EQ(commands.back(), 3);
    EXPECT_TRUE(b.ch103.applicationMode());
    const auto waits = b.sleeper.waits();
    // Status, mode, go to IAP, the settle, status, mode, unlock, two erases; a wait a stop may
    // end is slept in slices, an erase's and a page's whole.
    std::vector<std::uint32_t> opening;
    const auto add = [&opening](std::size_t count, std::uint32_t ms) { opening.insert(opening.end(), count, ms); };
    add(10, 10);
    add(2, 10);
    add(10, 50);
    add(10, 10);
    add(2, 10);
    add(2, 100);
    // Must hold before the next lines: they copy opening.size() entries from waits and then index
    // the one after them.
    ASSERT_GT(waits.size(), opening.size());
    EXPECT_EQ(std::vector<std::uint32_t>(waits.begin(), waits.begin() + static_cast<std::ptrdiff_t>(opening.size())),
              opening);
    EXPECT_EQ(waits[opening.size()], 5u) << "the first chunk";
    // The wait before the run, in slices, and the run's own.
    EXPECT_EQ(std::vector<std::uint32_t>(waits.end() - 3, waits.end()), (std::vector<std::uint32_t>{50, 50, 5}));
    const auto calls = b.progress.calls();
    // The first range is in bytes of the padded image, so the end of its first page shows as
    // position 1024.
    EXPECT_EQ(calls[0], "range 0..2048");
    EXPECT_NE(std::find(calls.begin(), calls.end(), "pos 1024"), calls.end());
    EXPECT_EQ(calls.back(), "pos 2");
}

TEST(FlashCh103, AChipInIapModeStartsAtTheUnlock) {
    ToolBench b;
    b.writeImage("T113_6240_APP.bin", 16);
    IapReply reply;
    ASSERT_EQ(IapExchange(*b.box, kCh103Address, iap_command::kGoIap, {}, 0, 4, 0, reply), IapStep::Ok);
    ASSERT_EQ(Shown(FlashCh103(*b.box, b.files, b.progress)), 0);
    const auto commands = b.ch103.commands();
    // The first recorded command is the test's own move to IAP, so the comparison starts after it.
    // Status and mode are followed directly by the unlock (4), with no second move to IAP.
    EXPECT_EQ(std::vector<std::uint8_t>(commands.begin() + 1, commands.begin() + 4), (std::vector<std::uint8_t>{0, 1, 4}));
}

TEST(FlashCh103, FailuresSayTheirStepAndStop) {
    struct Case {
        CoprocessorFault fault;
        std::uint8_t command;
        const char* text;
        bool inIap;  // the chip is left in its programmer
    };
    // The texts single out the failing step: a refused send says "Sending cmd failed!" for a chunk
    // (7) and carries a [FLASH] prefix for a page end (8). The last case fails at run, after the
    // whole image is written, and still counts as a failure.
    const Case cases[] = {
        {CoprocessorFault::BadStatus, 7, "program failed!\n addr32:08004000", true},
        {CoprocessorFault::NoReply, 7, "Get program ack failed!\n addr32:08004000", true},
        {CoprocessorFault::NoAck, 7, "Sending cmd failed!\n addr32:08004000", true},
        {CoprocessorFault::NoAck, 8, "[FLASH]Sending cmd failed!\n addr32:08004000", true},
        {CoprocessorFault::BadChecksum, 4, "CH103 unlock failed1!", true},
        {CoprocessorFault::NoReply, 4, "I2C receive failed!", true},
        {CoprocessorFault::BadStatus, 5, "ch103 erase flash failed!", true},
        // The first work-mode read: the chip still runs its application.
        {CoprocessorFault::ShortFrame, 1, "I2C receive data error!", false},
        {CoprocessorFault::CountByte, 1, "I2C receive data error!", false},
        {CoprocessorFault::NoAck, 3, "I2C Send failed!", true},  // run not sent: no "ok!"
    };
    for (const auto& c : cases) {
        ToolBench b;
        b.writeImage("T113_6240_APP.bin", 100);
        b.ch103.inject({c.fault, c.command, 1});
        EXPECT_EQ(Shown(FlashCh103(*b.box, b.files, b.progress)), -1) << c.text;
        // The whole list is compared, so a failure must show exactly one box: no "ok!" and no
        // second message.
        const std::string word = c.inIap ? std::string(c.text) + "\n" + kInIap : c.text;
        EXPECT_EQ(b.boxTexts(), (std::vector<std::string>{word}));
    }
}

// A stop while a page is written lets the page end and stops before the next; one before the
// chip is sent to IAP leaves it in its application.
TEST(FlashCh103, AStopEndsItAtTheNextSafeStepAndSaysWhere) {
    struct Case {
        const char* stopAt;
        std::string text;
        std::size_t programFrames;  // chunks and page ends sent
        bool application;
    };
    // The second case asks for the stop as page 0 begins, yet all its 1024 / 16 = 64 chunks and
    // its page end still go out. The 1500-byte image has a second page, and none of that is sent.
    const Case cases[] = {
        {"Reading the chip's work mode", "Stopped: Reading the chip's work mode.", 0, true},
        {"Writing page 0", std::string("Stopped: Writing page 0.\n") + kInIap, 64 + 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stopAt);
        ToolBench b;
        b.writeImage("T113_6240_APP.bin", 1500);
        platform::OperationContext operation;
        // FlashCh103 is given no stop callable here. The request reaches it through the operation
        // that this scope makes current, so the scope must be alive during the call.
        const platform::OperationScope scope(operation);
        platform::setStepObserver([&](const char* step) {
            if (std::string(step) == c.stopAt) operation.requestStop();
        });
        EXPECT_EQ(Shown(FlashCh103(*b.box, b.files, b.progress)), -1);
        // The observer refers to operation and c by reference, so it has to be taken out before
        // this round's locals end.
        platform::setStepObserver({});
        EXPECT_EQ(b.boxTexts(), std::vector<std::string>{c.text});
        const auto commands = b.ch103.commands();
        EXPECT_EQ(static_cast<std::size_t>(std::count_if(commands.begin(), commands.end(),
                                                         [](std::uint8_t f) { return f == 7 || f == 8; })),
                  c.programFrames);
        EXPECT_EQ(b.ch103.applicationMode(), c.application);
    }
}

TEST(FlashCh103, RefusesMissingAndOversizedImagesAndRunsOnlyWithTheBulkLink) {
    // An empty image and one that is a single byte over 60 KiB. Both are turned down before a
    // frame is sent, so the chip stays untouched.
    for (const std::size_t length : {std::size_t{0}, std::size_t{60 * 1024 + 1}}) {
        ToolBench b;
        b.writeImage("T113_6240_APP.bin", length);
        EXPECT_EQ(Shown(FlashCh103(*b.box, b.files, b.progress)), -1);
        EXPECT_EQ(b.boxTexts(), (std::vector<std::string>{"bin file have not correct size!\n"}));
        EXPECT_TRUE(b.ch103.commands().empty());
    }
    // The image is valid here, so the closed link is the only reason left to refuse.
    ToolBench closed(false);
    closed.writeImage("T113_6240_APP.bin", 100);
    EXPECT_EQ(Shown(FlashCh103(*closed.box, closed.files, closed.progress)), -1);
    EXPECT_EQ(closed.boxTexts(), std::vector<std::string>{"Box is not online"});
}

// Collects, in sending order, the value of each sys command 5 in the USB trace, read little-endian
// from byte 24 of the packet. A result of {1, 0} therefore proves that both switches were sent and
// that the one back came last.
std::vector<std::uint32_t> sysCommand5Values(const ToolBench& b) {
    std::vector<std::uint32_t> values;
    for (const auto& e : b.usb.trace()) {
        if (e.text == "OUT sys 5") values.push_back(ReadU32Le(&e.bytes[24]));
    }
    return values;
}

TEST(Flash030, ChipId0181ProgramsFrom0x5000BetweenCommand5OneAndZero) {
    ToolBench b;
    b.files.chipImages[0x0181] = "chip0181.bin";
    const auto image = b.writeImage("chip0181.bin", 3000);
    ASSERT_EQ(Shown(Flash030(*b.box, b.files, b.progress)), 0);
    EXPECT_EQ(b.boxTexts(), (std::vector<std::string>{"ok!"}));
    EXPECT_TRUE(std::equal(image.begin(), image.end(), b.c030.flash().begin()));
    EXPECT_EQ(sysCommand5Values(b), (std::vector<std::uint32_t>{1, 0}));
    const auto commands = b.c030.commands();
    EXPECT_EQ(std::count(commands.begin(), commands.end(), 9), 1);
    const auto waits = b.sleeper.waits();
    // The run is followed by 200 ms of waiting, slept as twenty slices of 10 ms.
    EXPECT_EQ(std::vector<std::uint32_t>(waits.end() - 20, waits.end()), std::vector<std::uint32_t>(20, 10))
        << "the run's settle, in slices";
    // 3000 bytes round up to 3072, three pages of 64 chunks with 2 ms after each chunk. The 50 ms
    // waits are one for each page end plus ten slices of the settle.
    EXPECT_EQ(std::count(waits.begin(), waits.end(), 2u), 3 * 64);
    EXPECT_EQ(std::count(waits.begin(), waits.end(), 50u), 3 + 10) << "three page ends and the settle's slices";
}

TEST(Flash030, FailuresStillEndWithCommand5Zero) {
    // The chip answers with ID 0x0099, for which the test sets no image. The flash ends at the ID
    // check, before the loader is entered, so the text carries no hint, but the bus is still
    // switched back.
    ToolBench b(true, ToolBench::absentHid(), {.address = 0x25, .chipId = 0x0099});
    EXPECT_EQ(Shown(Flash030(*b.box, b.files, b.progress)), -1);
    EXPECT_EQ(b.boxTexts(), (std::vector<std::string>{"CPU ID error!"}));
    EXPECT_EQ(sysCommand5Values(b), (std::vector<std::uint32_t>{1, 0}));

    ToolBench f;
    f.files.chipImages[0x0181] = "chip0181.bin";
    f.writeImage("chip0181.bin", 100);
    // A refused command 9 comes when the chip is already in its loader, so this failure does carry
    // the hint.
    f.c030.inject({CoprocessorFault::BadStatus, 9});
    EXPECT_EQ(Shown(Flash030(*f.box, f.files, f.progress)), -1);
    EXPECT_EQ(f.boxTexts(), (std::vector<std::string>{std::string("CH103 unlock failed5!\n") + kInIap}));
    EXPECT_EQ(sysCommand5Values(f), (std::vector<std::uint32_t>{1, 0}));

    ToolBench run;
    run.files.chipImages[0x0181] = "chip0181.bin";
    run.writeImage("chip0181.bin", 100);
    run.c030.inject({CoprocessorFault::NoAck, 3});
    EXPECT_EQ(Shown(Flash030(*run.box, run.files, run.progress)), -1);
    EXPECT_EQ(run.boxTexts(), (std::vector<std::string>{std::string("I2C Send failed!\n") + kInIap}))
        << "no \"ok!\" when run was not sent";
    EXPECT_EQ(sysCommand5Values(run), (std::vector<std::uint32_t>{1, 0}));
}

// A refused switch of the I2C bus either way is a failure that says which, never silence.
TEST(Flash030, ASwitchOfTheBusThatIsRefusedSaysWhich) {
    struct Case {
        const char* refusedAt;
        const char* text;
        bool flashed;
    };
    // When the switch to the chip is refused, no frame may reach it. When the switch back is
    // refused the chip has already been flashed, yet the result is still -1 and "ok!" is not
    // shown.
    const Case cases[] = {
        {"Switching the I2C bus to the 030", "Switching the I2C bus to the 030 failed!", false},
        {"Switching the I2C bus back", "Switching the I2C bus back from the 030 failed!", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusedAt);
        ToolBench b;
        b.files.chipImages[0x0181] = "chip0181.bin";
        b.writeImage("chip0181.bin", 100);
        // Command 5 is sent twice in a flash, so a fault set at the start would hit the first one.
        // Setting it when the named step is announced picks the send that is to fail.
        platform::setStepObserver([&](const char* step) {
            if (std::string(step) == c.refusedAt) b.usb.inject({.fault = sim::Fault::Err, .tag = kTagSys, .subCommand = 5});
        });
        EXPECT_EQ(Shown(Flash030(*b.box, b.files, b.progress)), -1);
        platform::setStepObserver({});
        EXPECT_EQ(b.boxTexts(), std::vector<std::string>{c.text});
        EXPECT_EQ(b.c030.commands().empty(), !c.flashed);
    }
}

TEST(Flash030, WithoutTheBulkLinkOnlyBoxType0x436FlashesOverHid) {
    sim::SimHidConfig hid;
    hid.boxType = 0x436;
    ToolBench b(false, hid);
    // The box type decides whether a flash over HID is allowed, so the box is connected and its
    // type read before the flash.
    ASSERT_GE(b.box->HidConnect(), 0);
    ASSERT_TRUE(b.box->HidGetBoxInfo());
    b.files.chipImages[0x0181] = "chip0181.bin";
    const auto image = b.writeImage("chip0181.bin", 1024);
    ASSERT_EQ(Shown(Flash030(*b.box, b.files, b.progress)), 0);
    EXPECT_TRUE(std::equal(image.begin(), image.end(), b.c030.flash().begin()));
    // No command 5 goes out over USB in this case: the bus switch belongs to the path over the
    // bulk link.
    EXPECT_TRUE(sysCommand5Values(b).empty());

    hid.boxType = 0x433;
    ToolBench other(false, hid);
    ASSERT_GE(other.box->HidConnect(), 0);
    ASSERT_TRUE(other.box->HidGetBoxInfo());
    EXPECT_EQ(Shown(Flash030(*other.box, other.files, other.progress)), -1);
    EXPECT_TRUE(other.c030.commands().empty());
    EXPECT_EQ(other.boxTexts(), std::vector<std::string>{"device is not supported!"});

    // With neither link the text is about the box being offline, not about an unsupported type.
    ToolBench none(false);
    EXPECT_EQ(Shown(Flash030(*none.box, none.files, none.progress)), -1);
    EXPECT_EQ(none.boxTexts(), std::vector<std::string>{"Box is not online"});
}

}  // namespace
