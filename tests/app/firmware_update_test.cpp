/*
 * Runs whole firmware updates against a simulated USB box and checks what each run leaves behind.
 * A test builds an UpdateBench, arms faults on its `usb` or sets its hooks, calls `update()`, and
 * then reads the result code, the message boxes, the packet trace, the bytes the box took and the
 * changes to the window's poll. Faults have to be armed before `update()`, because the whole
 * sequence from information read to reset runs inside that call. The later tests put image files
 * in a temporary folder and check when such a file is sent in place of the built-in image.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "base/byte_order.h"
#include "base/whole_file.h"
#include "tests/app/update_bench.h"
#include "tests/support/temp_dir.h"

namespace {

using sim::Fault;
using update_testing::boxConfig;
using update_testing::LeftInBootLoader;
using update_testing::MaybeLeftInBootLoader;
using update_testing::padded;
using update_testing::UpdateBench;
using Boxes = std::vector<std::string>;
using Kinds = std::vector<platform::MessageKind>;
constexpr auto kError = platform::MessageKind::Error;

// The progress calls of a complete download. The first 10 positions belong to the steps before the
// blocks, then each block adds one: 4 blocks give range 0..14, positions 0 and 10, then 11 to 14.
// The last position equals the end of the range, so a download that stops early ends on a lower
// one.
std::vector<std::string> progressOf(int blocks) {
    std::vector<std::string> calls{"range 0.." + std::to_string(blocks + 10), "pos 0", "pos 10"};
    for (int i = 0; i < blocks; ++i) calls.push_back("pos " + std::to_string(11 + i));
    return calls;
}

// Compares the whole cache and stops at the first byte that differs. The cache is a global, not
// part of the bench: a completed update is expected to leave 0xFF throughout, a failed one 0.
bool displayCacheIs(std::uint8_t value) {
    for (std::size_t i = 0; i < DisplayCache::kSize; ++i) {
        if (g_DisplayCache.byte(i) != value) return false;
    }
    return true;
}

TEST(FirmwareUpdate, FromTheApplicationThroughTheBootLoaderAndBack) {
    UpdateBench b;
    ASSERT_EQ(b.update(), 0);

    std::vector<std::string> expected = {
        "OUT sys 4", "IN ok 64",  // the update's information read
        "OUT sys 0", "IN ok 64",  // enter the boot loader
        "IN timeout",             // the drain of the reopened link
        "OUT sys 4", "IN ok 64",  // the window's arrival handling
        "OUT sys 4", "IN ok 64",  // the update's read after the return
        "OUT sys 2", "IN ok 64",
    };
    // 13,296 bytes padded to 16,384: 16 blocks of 1024 bytes.
    for (int block = 0; block < 16; ++block) {
        // The folded trace joins a run of data packets into one entry. A block of 1024 bytes
        // travels as 16 packets of 64 bytes and is answered once, so the 16 blocks add 32 entries
        // here.
        expected.push_back("OUT data x16");
        expected.push_back("IN ok 64");
    }
    expected.push_back("OUT sys 3");
    expected.push_back("IN ok 64");
    // The update waits for the box to leave; it is back during the last settle and the
    // window's arrival handling reads it.
    expected.push_back("IN timeout");
    expected.push_back("OUT sys 4");
    expected.push_back("IN ok 64");
    EXPECT_EQ(b.foldedTrace(), expected);
    // Entry 9 is the download header, "OUT sys 2": nine entries come before it in the list above,
    // and no data packets, so the index is the same in the unfolded trace. Its length field has to
    // carry the padded 16,384 and not the stored 13,296.
    EXPECT_EQ(ReadU32Le(&b.usb.trace()[9].bytes[bulk_packet::kLength]), 16384u);
    EXPECT_EQ(b.usb.downloaded(), padded(b.roms.image(241), 16384));
    EXPECT_EQ(b.window.progress.calls(), progressOf(16));
    EXPECT_TRUE(b.prompts.boxes().empty());
    EXPECT_EQ(b.window.pollChanges, (std::vector<bool>{false, true}));
    EXPECT_TRUE(displayCacheIs(0xFF));

    // The reset brings the box back running its application.
    for (int i = 0; i < 10 && !b.box->IsBulkOpen(); ++i) platform::sleepMs(50);
    // Both loops wait up to 10 times 50 ms and stop early once their condition holds. Running out
    // of tries is no failure in itself; the check after the loops decides.
    for (int i = 0; i < 10 && b.usb.state() != sim::BusState::Application; ++i) platform::sleepMs(50);
    EXPECT_EQ(b.usb.state(), sim::BusState::Application);
}

// With the box already in its boot loader the update goes from the information read straight to
// the download header, with no enter command and no wait for a return. The reset at the end is
// still sent.
TEST(FirmwareUpdate, ABoxInItsBootLoaderIsDownloadedAtOnce) {
    UpdateBench b(boxConfig(sim::BusState::BootLoader));
    ASSERT_EQ(b.update(), 0);
    const auto trace = b.foldedTrace();
    // Has to stop the test on a short trace, since `trace.begin() + 4` below would otherwise run
    // past the end.
    ASSERT_GE(trace.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(trace.begin(), trace.begin() + 4),
              (std::vector<std::string>{"OUT sys 4", "IN ok 64", "OUT sys 2", "IN ok 64"}));
    EXPECT_FALSE(b.sent("OUT sys 0"));
    EXPECT_TRUE(b.sent("OUT sys 3"));
    EXPECT_TRUE(b.prompts.boxes().empty());
}

// Each case gets a bench of its own and arms one fault, either at once or from `onArrival` when
// the fault is meant for the read after the return. An information fault armed at once would hit
// the first read instead and end with "Index box failed!".
TEST(FirmwareUpdate, EachFailingStageHasItsOwnMessage) {
    struct Case {
        const char* name;
        std::function<void(UpdateBench&)> arrange;
        std::string message;
        int result;
        bool downloads;
    };
    // Failures after which the box is still on the bus running its application.
    const std::set<std::string> stillThere = {"first information read", "enter boot loader refused",
                                              "enter boot loader transfer error", "never leaves"};
    const Case cases[] = {
        {"first information read", [](UpdateBench& b) { b.usb.inject({Fault::Err, kTagSys, sys_command::kInfo}); },
         "Index box failed!", -1, false},
        {"enter boot loader refused",
         [](UpdateBench& b) { b.usb.inject({Fault::Err, kTagSys, sys_command::kEnterIap}); },
         MaybeLeftInBootLoader("Box going to iap failed!"), -2, false},
        {"enter boot loader transfer error",
         [](UpdateBench& b) { b.usb.inject({Fault::TransferError, kTagSys, sys_command::kEnterIap}); },
         MaybeLeftInBootLoader("Box going to iap failed!"), -2, false},
        {"never leaves", [](UpdateBench& b) { b.usb.inject({Fault::NeverLeave}); }, "Box going to iap failed!!",
         -2, false},
        {"never returns", [](UpdateBench& b) { b.usb.inject({Fault::NeverReturn}); },
         MaybeLeftInBootLoader("Box going to iap failed!"), -2, false},
        {"information after the return",
         [](UpdateBench& b) { b.onArrival = [&b] { b.usb.inject({Fault::Err, kTagSys, sys_command::kInfo}); }; },
         MaybeLeftInBootLoader("Update box failed when going iap3!"), -1, false},
        {"back still in the application",
         [](UpdateBench& b) {
             // The watcher reports the box gone and back while it stayed on the bus.
             b.usb.inject({Fault::NeverLeave});
             // A departure and an arrival, both with the application's product id. The update
             // therefore believes the box came back, reads it, and finds it is not in its boot
             // loader, which has the iap4 message of its own.
             b.addedEvents = {{false, box_usb::kVendorId, box_usb::kApplicationProduct},
                             {true, box_usb::kVendorId, box_usb::kApplicationProduct}};
         },
         "Update box failed when going iap4!", -1, false},
        {"reset refused", [](UpdateBench& b) { b.usb.inject({Fault::Err, kTagSys, sys_command::kReset}); },
         MaybeLeftInBootLoader("Reset box failed!"), -2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UpdateBench b;
        c.arrange(b);
        EXPECT_EQ(b.update(), c.result);
        EXPECT_EQ(b.prompts.boxes(), (Boxes{c.message}));
        EXPECT_EQ(b.prompts.kinds(), Kinds{kError});
        // "OUT sys 2" is the download header. Only the refused reset comes after it, so that is
        // the one case with `downloads` set.
        EXPECT_EQ(b.sent("OUT sys 2"), c.downloads);
        // Once the box has left, the poll stays off until the screen thread turns it on again;
        // before that no screen ends, so the update turns it on itself.
        const bool left = stillThere.count(c.name) == 0;
        // `left` is looked up by the case's name, so renaming a case means renaming it in
        // `stillThere` too. "back still in the application" is left out of that set on purpose:
        // the box stayed on the bus, but its reported departure counts as leaving, and the poll
        // stays off.
        EXPECT_EQ(b.window.pollChanges, (left ? std::vector<bool>{false} : std::vector<bool>{false, true}));
        EXPECT_TRUE(displayCacheIs(0));
    }
}

TEST(FirmwareUpdate, GoesThroughAnArrivalWhoseFirstOpensAreRefused) {
    for (const int code : {usb_result::kAccess, usb_result::kNotFound, usb_result::kBusy}) {
        SCOPED_TRACE(code);
        UpdateBench b;
        // The boot loader's arrival, and again the application's after the reset.
        b.usb.inject({.fault = Fault::RefusedAfterArrival, .refusals = 2, .code = code});
        // The first injection covers the boot loader's arrival. This one is armed only once that
        // arrival has been handled, so its two refusals fall on the application's arrival after
        // the reset.
        b.onArrival = [&b, code] { b.usb.inject({.fault = Fault::RefusedAfterArrival, .refusals = 2, .code = code}); };
        ASSERT_EQ(b.update(), 0);
        EXPECT_TRUE(b.prompts.boxes().empty());
        EXPECT_EQ(b.usb.downloaded(), padded(b.roms.image(241), 16384));
        EXPECT_TRUE(b.noticeLines.empty()) << "an access granted on a later try needs no udev advice";
    }
}

// With no delay the link is closed and open again by the next check, so the update never sees it
// closed. It has to recognise the departure in another way, or it would wait until it gave up with
// "Box going to iap failed!!".
TEST(FirmwareUpdate, GoesThroughDeparturesAndArrivalsReportedInOnePass) {
    sim::SimBoxConfig config = boxConfig(sim::BusState::Application);
    config.returnDelayMs = 0;  // back before the watcher's next look
    UpdateBench b(config);
    ASSERT_EQ(b.update(), 0);
    EXPECT_TRUE(b.prompts.boxes().empty());
    EXPECT_EQ(b.passesGoneAndBack, 2) << "enter-boot-loader and reset: closed and reopened between two checks";
    EXPECT_EQ(b.usb.downloaded(), padded(b.roms.image(241), 16384));
    EXPECT_TRUE(b.sent("OUT sys 3"));
}

// The image is looked up before the box is told to enter its boot loader. A device id without an
// image therefore costs one information read, and the box is not stranded there.
TEST(FirmwareUpdate, WithoutAnImageTheBoxStaysWhereItWas) {
    for (const sim::BusState state : {sim::BusState::Application, sim::BusState::BootLoader}) {
        SCOPED_TRACE(state == sim::BusState::Application ? "application" : "boot loader");
        UpdateBench b(boxConfig(state, 0x1234));
        EXPECT_EQ(b.update(), -1);
        EXPECT_EQ(b.prompts.boxes(), (Boxes{"Load source code failed!"}));
        EXPECT_EQ(b.prompts.kinds(), Kinds{kError});
        EXPECT_EQ(b.foldedTrace(), (std::vector<std::string>{"OUT sys 4", "IN ok 64"})) << "only the information read";
        EXPECT_EQ(b.usb.state(), state);
        EXPECT_TRUE(b.box->IsBulkReady());
        EXPECT_EQ(b.window.pollChanges, (std::vector<bool>{false, true})) << "the readings go on";
    }
}

TEST(FirmwareUpdate, ABuiltInImageWithoutMemoryIsSaidBeforeTheFailedLoad) {
    UpdateBench b;
    box_testing::OverlongCodeRom overlong;
    if (!overlong.reserved()) GTEST_SKIP() << "no address space for a 4 GiB image";
    EXPECT_EQ(b.update(), -1);
    // The order matters: the allocation reports first, then the update reports the failed load. An
    // overlong developer file, tested further down, gives only the first of the two.
    EXPECT_EQ(b.prompts.boxes(), (Boxes{"Can't malloc enough memory for code rom,Abort!", "Load source code failed!"}));
    EXPECT_EQ(b.prompts.kinds(), (Kinds{kError, kError}));
    EXPECT_FALSE(b.sent("OUT sys 0"));
}

// The two ids lead to different images: 0x341F to 232 and 0xC035 to 241. Finding 241 in the box
// shows that the id read after the return decides, not the one the application reported.
TEST(FirmwareUpdate, TheBootLoadersDeviceIdChoosesTheImage) {
    sim::SimBoxConfig config = boxConfig(sim::BusState::Application, 0x341F);
    config.bootLoaderDeviceId = 0xC035;
    UpdateBench b(config);
    ASSERT_EQ(b.update(), 0);
    EXPECT_TRUE(b.prompts.boxes().empty());
    EXPECT_EQ(b.usb.downloaded(), padded(b.roms.image(241), 16384));
}

TEST(FirmwareUpdate, AFailedDownloadIsNotResetAndCanBeTriedAgain) {
    UpdateBench b;
    b.usb.inject({Fault::Err, 0, 0, true, 2});
    EXPECT_EQ(b.update(), -2);
    EXPECT_EQ(b.prompts.boxes(), (Boxes{LeftInBootLoader("Download firmware failed!")}));
    EXPECT_FALSE(b.sent("OUT sys 3"));
    EXPECT_EQ(b.usb.state(), sim::BusState::BootLoader);
    EXPECT_EQ(b.window.pollChanges, std::vector<bool>{false});

    // The first update sent "OUT sys 0" to enter the boot loader. Without clearing the trace, the
    // check that the second update does not send it would fail.
    b.usb.clearTrace();
    EXPECT_EQ(b.update(), 0);
    EXPECT_FALSE(b.sent("OUT sys 0"));
    EXPECT_TRUE(b.sent("OUT sys 3"));
    // The second try sends the image again from its start; the blocks accepted before the failure
    // are not built upon.
    EXPECT_EQ(b.usb.downloaded(), padded(b.roms.image(241), 16384));
}

TEST(FirmwareUpdate, UnpluggedDuringTheDownload) {
    UpdateBench b;
    b.usb.inject({Fault::UnplugInDownload, 0, 0, false, 20});
    EXPECT_EQ(b.update(), -2);
    EXPECT_EQ(b.prompts.boxes(), (Boxes{LeftInBootLoader("Download firmware failed!")}));
    EXPECT_FALSE(b.sent("OUT sys 3"));
    // At 16 packets to a block, packet 20 falls in the second block. Only the first block was
    // acknowledged, which moved the progress from 10 to 11.
    EXPECT_EQ(b.window.progress.calls().back(), "pos 11");
    b.deviceChanges();
    EXPECT_FALSE(b.box->IsBulkOpen());
}

// Developer image files, with the box already in its boot loader.
struct DeveloperBench : UpdateBench {
    // The default block size of 256 keeps the test files small. `dir` is a member, so the folder
    // exists by the time this body hands its path to the window.
    explicit DeveloperBench(std::uint16_t deviceId = 0x341F, std::uint16_t blockSize = 256)
        : UpdateBench(boxConfig(sim::BusState::BootLoader, deviceId, blockSize)) {
        window.folder = dir.path().string();
    }
    std::string file(const char* name) const { return (dir.path() / name).string(); }
    testing_support::TempDir dir;
};

// The pattern repeats after 241 bytes, which does not line up with 256-byte blocks: block 0 starts
// with 0, block 1 with 15, block 2 with 30. A block that is swapped or sent twice therefore shows
// up in the comparison.
std::vector<std::uint8_t> fileBytes(std::size_t length) {
    std::vector<std::uint8_t> v(length);
    for (std::size_t i = 0; i < length; ++i) v[i] = static_cast<std::uint8_t>(i % 241);
    return v;
}

// 1000 bytes fill three blocks of 256 and part of a fourth, so 1024 bytes are sent and the
// progress counts four blocks.
TEST(FirmwareUpdateDeveloperFile, IsPaddedToWholeBlocks) {
    DeveloperBench b;
    const auto bytes = fileBytes(1000);
    ASSERT_EQ(WriteWholeFile(b.file("mv6240_app.bin"), bytes), 1000u);
    ASSERT_EQ(b.update(), 0);
    EXPECT_EQ(b.usb.downloaded(), padded(bytes, 1024));
    EXPECT_EQ(b.window.progress.calls(), progressOf(4));
}

TEST(FirmwareUpdateDeveloperFile, EachDeviceHasItsOwnFileName) {
    const std::pair<std::uint16_t, const char*> files[] = {
        {0x403B, "bqn5214d_app.bin"}, {0x341E, "lcd6240_app.bin"}, {0x341F, "mv6240_app.bin"}};
    for (const auto& [deviceId, name] : files) {
        SCOPED_TRACE(name);
        DeveloperBench b(deviceId);
        const auto bytes = fileBytes(512);
        ASSERT_EQ(WriteWholeFile(b.file(name), bytes), 512u);
        ASSERT_EQ(b.update(), 0);
        // 512 bytes are exactly two blocks, so nothing is padded and the download can be compared
        // with the file itself.
        EXPECT_EQ(b.usb.downloaded(), bytes);
    }
}

// Each row takes away one condition for using the file. In "no folder set" the file is written all
// the same and only the window's folder is cleared; in "no file" the folder holds a file, but
// under another device's name.
TEST(FirmwareUpdateDeveloperFile, TheBuiltInImageWhenNoFileApplies) {
    struct Case {
        const char* name;
        std::uint16_t deviceId;
        const char* fileName;
        std::size_t fileLength;
        bool folderSet;
        int resourceId;
    };
    const Case cases[] = {
        {"no folder set", 0x341F, "mv6240_app.bin", 1000, false, 232},
        {"empty file", 0x341F, "mv6240_app.bin", 0, true, 232},
        {"no file", 0x341E, "mv6240_app.bin", 1000, true, 191},
        {"a device without a developer file", 0xC035, "mv6240_app.bin", 1000, true, 241},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeveloperBench b(c.deviceId, 1024);
        if (!c.folderSet) b.window.folder.clear();
        const auto bytes = fileBytes(c.fileLength);
        ASSERT_EQ(WriteWholeFile(b.file(c.fileName), bytes), c.fileLength);
        ASSERT_EQ(b.update(), 0);
        const auto& stored = b.roms.image(c.resourceId);
        const auto downloaded = b.usb.downloaded();
        // The download is padded and so may be longer than the stored image; only its beginning is
        // compared. This check must come first, because `std::equal` is given no end for the
        // second range and would read past a shorter download.
        ASSERT_GE(downloaded.size(), stored.size());
        EXPECT_TRUE(std::equal(stored.begin(), stored.end(), downloaded.begin()));
    }
}

TEST(FirmwareUpdateDeveloperFile, ALengthPastTheImageLengthIsRefusedWithoutOverflow) {
    DeveloperBench b;
    // Sparse: 0xFFFFFF01 bytes padded to 256-byte blocks would be 2^32.
    ASSERT_EQ(WriteWholeFile(b.file("mv6240_app.bin"), {}), 0u);
    // 0xFFFFFF01 is one byte more than 0xFFFFFF00, the largest multiple of 256 that fits in 32
    // bits. Rounding up gives 0x100000000, which would wrap to 0 in a 32-bit length, so the size
    // has to be refused before the download starts.
    std::filesystem::resize_file(b.file("mv6240_app.bin"), 0xFFFFFF01u);
    EXPECT_EQ(b.update(), -1);
    EXPECT_EQ(b.prompts.boxes(), (Boxes{"Can't malloc enough memory for code rom,Abort!"}));
    EXPECT_FALSE(b.sent("OUT sys 2"));
}

TEST(FirmwareUpdateDeveloperFile, AFileThatReadsShortIsNotSent) {
    // A sysfs attribute reports 4096 bytes and reads only its short text.
    const std::filesystem::path shortFile = "/sys/kernel/address_bits";
    if (GetFileLength(shortFile.string()) != 4096) GTEST_SKIP() << "no sysfs attribute to read";
    DeveloperBench b;
    std::filesystem::create_symlink(shortFile, b.file("mv6240_app.bin"));
    EXPECT_EQ(b.update(), -1);
    // A file that reads short ends the update, whereas an empty file gives way to the built-in
    // image.
    EXPECT_EQ(b.prompts.boxes(), (Boxes{"Load source code failed!"}));
    EXPECT_FALSE(b.sent("OUT sys 2"));
}

}  // namespace
