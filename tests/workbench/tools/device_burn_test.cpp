/*
 * Tests the burning of a box's own firmware, the dump of its memory, the choice of update by link,
 * and the developer settings that name the files. A burn has two stages: LoadDeviceImage puts a
 * padded image into the box object, and BurnDeviceImage sends it in the sequence that fits the box
 * type, reporting to the progress sink and, on failure, in one error box. A dump reads all its
 * blocks before it writes the file, so a failed or stopped read leaves no partial one. HID
 * operations hold the channel from their first exchange to their last.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <future>
#include <vector>

#include "link/hid_records.h"
#include "tests/workbench/tools/shown_end.h"
#include "tests/workbench/tools/tool_bench.h"
#include "workbench/tools/device_burn.h"
#include "workbench/tools/device_update_choice.h"
#include "workbench/tools/memory_dump.h"

namespace {

using sim::HidFault;
using sim::SimHidBox;
using tool_testing::readFile;
using tool_testing::Shown;
using tool_testing::ToolBench;

sim::SimHidConfig hidOf(std::uint32_t type, std::uint16_t reportLength = 64) {
    sim::SimHidConfig c;
    c.boxType = type;
    c.reportLength = reportLength;
    c.mode = box_mode::kBootLoader;
    return c;
}

// A HID-only box, connected and with its type read.
struct HidBench : ToolBench {
    // The checks are EXPECT because an ASSERT returns from its function and cannot be used in a
    // constructor. The box information is read only with 64-byte reports; the tests with 512-byte
    // reports work without that exchange.
    explicit HidBench(std::uint32_t type, std::uint16_t reportLength = 64) : ToolBench(false, hidOf(type, reportLength)) {
        EXPECT_GE(box->HidConnect(), 0);
        if (reportLength == 64) {
            EXPECT_TRUE(box->HidGetBoxInfo());
        }
    }
};

TEST(BurnReports512, SendsEachPageAsAHeadAndEightDataReports) {
    HidBench b(0xC100, 512);
    b.files.burnImages[0xC100] = "c100.bin";
    const auto image = b.writeImage("c100.bin", 8000);
    ASSERT_TRUE(LoadDeviceImage(*b.box, b.files).ok());
    // 8000 bytes are padded to two pages of 4096, which explains the two writes at 0x200000 and
    // 0x201000 and the 192 bytes of 0xFF at the end.
    ASSERT_EQ(b.box->FirmwareImage().size(), 8192u);
    ASSERT_EQ(Shown(BurnDeviceImage(*b.box, b.progress)), 0);
    EXPECT_EQ(b.hid.commands(), (std::vector<std::string>{"hello512", "write512 0x200000", "write512 0x201000", "finish512",
                                                          "run512"}));
    const auto flash = b.hid.flash();
    ASSERT_EQ(flash.size(), 2u);
    // The simulated flash is keyed by page address, so the pages are joined in address order
    // before they are compared with the image.
    std::vector<std::uint8_t> burned = flash.at(0x200000);
    const auto& second = flash.at(0x201000);
    burned.insert(burned.end(), second.begin(), second.end());
    ASSERT_EQ(burned.size(), 8192u) << "the eighth data report carries the page's last 284 bytes";
    EXPECT_TRUE(std::equal(image.begin(), image.end(), burned.begin()));
    EXPECT_TRUE(std::all_of(burned.begin() + 8000, burned.end(), [](std::uint8_t v) { return v == 0xFF; }));
    // The range counts pages. After the second page the bar goes back to 0 for the finish step,
    // and the closing text is set last.
    EXPECT_EQ(b.progress.calls(),
              (std::vector<std::string>{"range 0..2", "pos 0", "pos 1", "pos 2", "pos 0", "text Burn ok!"}));
    EXPECT_TRUE(b.boxTexts().empty()) << "a success says so on the bar, with no box";
}

// Sees, at every step of the progress, whether the burn holds the HID channel.
class ChannelWatch final : public ProgressSink {
public:
    explicit ChannelWatch(const KestrinBox& box) : box_(box) {}
    void setRange(int, int) override { note(); }
    void setPosition(int) override { note(); }
    void setText(const std::string&) override {}
    // A sink that was never called would have no free samples either, so at least one held sample
    // is required.
    bool heldThroughout() const { return seen_ > 0 && free_ == 0; }

private:
    // The conditional yields one of the two counters itself, not a copy, so the increment lands in
    // the member.
    void note() { ++(box_.HidOperationRuns() ? seen_ : free_); }
    const KestrinBox& box_;
    int seen_ = 0;
    int free_ = 0;
};

TEST(BurnReports512, HoldsTheHidChannelForAllItsFrames) {
    HidBench b(0xC100, 512);
    // The image is set directly, so the burn has three pages to send without any file or loading
    // step.
    b.box->SetFirmwareImage(std::vector<std::uint8_t>(3 * burn_report::kPageBytes, 0x3C));
    ChannelWatch watch(*b.box);
    EXPECT_EQ(BurnReports512(*b.box, watch).code, 0);
    EXPECT_TRUE(watch.heldThroughout());
    EXPECT_FALSE(b.box->HidOperationRuns()) << "let go at the end";
}

TEST(BurnReports512, EachFailureSaysItsStep) {
    struct Case {
        HidFault fault;
        std::uint8_t command;
        int occurrence;
        int result;
        const char* text;
        const char* bar;  // the progress calls after the range
        bool linkKept;
    };
    // Occurrences count from 0, so occurrence 1 of the page write is the second page: the text
    // names 0x00201000 and the bar has reached 1. A wrong reply gives -4 and no reply gives -3,
    // for a page as for the finish. The finish comes after the bar has gone back to 0, so its
    // failures end in a second "pos 0".
    const Case cases[] = {
        {HidFault::BadReply, burn_report::kWritePage, 1, -4, "Burn data failed-6! at:0x00201000", "pos 0,pos 1", true},
        {HidFault::NoReply, burn_report::kWritePage, 0, -3, "Burn data failed-5! at:0x00200000", "pos 0", true},
        {HidFault::WriteFails, burn_report::kWritePage, 1, -1, "Send command to write chip failed!", "pos 0,pos 1", true},
        {HidFault::WriteFails, SimHidBox::kBurnDataReport, 3, -2, "Can't send data to box!", "pos 0", true},
        {HidFault::BadReply, burn_report::kFinish, 0, -4, "Burn data failed-7! at:0x00000000", "pos 0,pos 1,pos 2,pos 0",
         true},
        {HidFault::NoReply, burn_report::kFinish, 0, -3, "The box did not answer the finish command!",
         "pos 0,pos 1,pos 2,pos 0", true},
        // A finish or run that cannot be sent loses the link (flag clear, mode -2).
        {HidFault::WriteFails, burn_report::kFinish, 0, -2, "Send finish command failed!", "pos 0,pos 1,pos 2,pos 0", false},
        {HidFault::WriteFails, burn_report::kRun, 0, -2, "Send run command failed!", "pos 0,pos 1,pos 2,pos 0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        HidBench b(0xC100, 512);
        b.files.burnImages[0xC100] = "c100.bin";
        b.writeImage("c100.bin", 8192);
        ASSERT_TRUE(LoadDeviceImage(*b.box, b.files).ok());
        b.hid.inject({c.fault, c.command, c.occurrence});
        EXPECT_EQ(Shown(BurnDeviceImage(*b.box, b.progress)), c.result);
        ASSERT_EQ(b.prompts.boxes().size(), 1u) << "one box says how it failed";
        EXPECT_EQ(b.prompts.boxes()[0], c.text);
        EXPECT_EQ(b.prompts.kinds(), std::vector<platform::MessageKind>{platform::MessageKind::Error});
        std::string bar;
        // Only the position calls are joined. The range call is left out, and the closing text is
        // checked on its own below.
        for (const auto& call : b.progress.calls()) {
            if (call.rfind("pos", 0) == 0) bar += (bar.empty() ? "" : ",") + call;
        }
        EXPECT_EQ(bar, c.bar) << "the bar stays where the burn stopped";
        EXPECT_EQ(b.progress.calls().back(), std::string("text ") + c.text);
        EXPECT_EQ(b.box->IsHidConnected(), c.linkKept);
        if (!c.linkKept) {
            EXPECT_EQ(b.box->HidMode(), -2);
        }
    }
}

TEST(ReportBurnEnd, ShowsTheTextOnTheBarAndAFailureInOneErrorBox) {
    struct Case {
        OperationEnd result;
        const char* text;
        bool box;
    };
    // A text that is given is shown as it stands. An empty one is replaced by a text made from the
    // code: -3 gives "Burn failed with result -3!" and 0 gives "Burn ok!". A box appears only for
    // a negative code.
    const Case cases[] = {
        {{-7, "Burn data failed-7! at:0x08004000"}, "Burn data failed-7! at:0x08004000", true},
        {{-3, ""}, "Burn failed with result -3!", true},
        {{0, "Program done"}, "Program done", false},
        {{0, ""}, "Burn ok!", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        testing_support::RecordingPrompts prompts;
        box_testing::RecordingProgress progress;
        EXPECT_EQ(Shown(ReportBurnEnd(c.result, progress)), c.result.code);
        EXPECT_EQ(progress.calls(), std::vector<std::string>{std::string("text ") + c.text});
        if (c.box) {
            ASSERT_EQ(prompts.boxes().size(), 1u);
            EXPECT_EQ(prompts.boxes()[0], c.text);
            EXPECT_EQ(prompts.kinds(), std::vector<platform::MessageKind>{platform::MessageKind::Error});
        } else {
            EXPECT_TRUE(prompts.boxes().empty());
        }
    }
}

TEST(LoadDeviceImage, PadsDeveloperFilesByTypeAndFallsBackToTheBuiltInImage) {
    struct Case {
        std::uint32_t type;
        std::size_t padded;
    };
    // The same 100-byte file grows to the block size of its type: 1024 bytes for 0x102 and 4096
    // for 0x403.
    for (const auto& c : {Case{0x102, 1024}, Case{0x403, 4096}}) {
        HidBench b(c.type);
        b.files.burnImages[c.type] = "dev.bin";
        b.writeImage("dev.bin", 100);
        ASSERT_TRUE(LoadDeviceImage(*b.box, b.files).ok());
        EXPECT_EQ(b.box->FirmwareImage().size(), c.padded);
    }
    HidBench none(0x403);
    EXPECT_NE(Shown(LoadDeviceImage(*none.box, none.files)), 0) << "no file and no built-in image";
    EXPECT_EQ(none.boxTexts(), (std::vector<std::string>{"Load source code failed!"}));
    // The refusal depends on the type: with no file set, 0xC100 reports a wrong size, while 0x403
    // above reports that loading failed.
    HidBench c100(0xC100, 512);
    EXPECT_NE(Shown(LoadDeviceImage(*c100.box, c100.files)), 0);
    EXPECT_EQ(c100.boxTexts(), (std::vector<std::string>{"bin file have not correct size!\n"}));
}

TEST(BurnDeviceImage, ChoosesTheSequenceAndStartByBoxType) {
    struct Case {
        std::uint32_t type;
        const char* firstErase;
    };
    // Each address is where the image starts for that type, so the first erase shows which start
    // was chosen.
    const Case cases[] = {{0x102, "erase 0x8005000"}, {0x433, "erase 0x8006000"}, {0x113, "erase 0x8004000"}};
    for (const auto& c : cases) {
        HidBench b(c.type);
        b.box->SetFirmwareImage(std::vector<std::uint8_t>(2048, 0x5A));
        // The result is left unchecked on purpose: this test is only about where the first erase
        // goes.
        Shown(BurnDeviceImage(*b.box, b.progress));
        const auto commands = b.hid.commands();
        const auto erase = std::find_if(commands.begin(), commands.end(), [](const std::string& s) { return s.rfind("erase", 0) == 0; });
        ASSERT_NE(erase, commands.end()) << c.type;
        // A prefix test, so anything the recorded entry holds after the address does not matter.
        EXPECT_EQ(erase->rfind(c.firstErase, 0), 0u) << *erase;
    }
}

TEST(DumpBoxMemory, BulkWritesTheBytesSysOneRead) {
    ToolBench b;
    std::vector<std::uint8_t> memory(4096);
    for (std::size_t i = 0; i < memory.size(); ++i) memory[i] = static_cast<std::uint8_t>(i ^ 0x5A);
    // The bulk path reads 4096 bytes from 0x78000, so the pattern fills exactly that range and the
    // file must match it byte for byte.
    b.usb.setMemory(0x78000, memory);
    ASSERT_EQ(Shown(DumpBoxMemory(*b.box, b.files.dumpFile)), 0);
    EXPECT_EQ(readFile(b.files.dumpFile), memory);
    EXPECT_EQ(b.boxTexts(), std::vector<std::string>{"ok!"});
}

// Each way a dump cannot be made says why, and writes nothing.
TEST(DumpBoxMemory, WithoutAFileOrALinkSaysWhy) {
    ToolBench b;
    // The link is up here, so the empty path is the only cause of the refusal.
    EXPECT_EQ(Shown(DumpBoxMemory(*b.box, "")), -1) << "no dump file set";
    EXPECT_EQ(b.boxTexts(), std::vector<std::string>{"No dump file: set DumpFile in [Developer] of Sperrin.ini."});

    ToolBench none(false);
    EXPECT_EQ(Shown(DumpBoxMemory(*none.box, none.files.dumpFile)), -1);
    EXPECT_EQ(none.boxTexts(), std::vector<std::string>{"Box is not online"});
    EXPECT_TRUE(readFile(none.files.dumpFile).empty());

    ToolBench unreadable;
    // The fault hits sys command 1, the request that fetches the memory. The dump file must not
    // hold anything afterwards.
    unreadable.usb.inject({.fault = sim::Fault::Err, .tag = kTagSys, .subCommand = 1});
    EXPECT_EQ(Shown(DumpBoxMemory(*unreadable.box, unreadable.files.dumpFile)), -1);
    EXPECT_EQ(unreadable.boxTexts(), std::vector<std::string>{"Reading data buffer fail!"});
    EXPECT_TRUE(readFile(unreadable.files.dumpFile).empty());
}

TEST(DumpBoxMemory, HidReads32BlocksOrSaysWhy) {
    HidBench b(0x433);
    std::vector<std::uint8_t> memory(1024);
    for (std::size_t i = 0; i < memory.size(); ++i) memory[i] = static_cast<std::uint8_t>(i * 5);
    // The dump covers 1024 bytes in 32 reads of 32. The last read starts at 0x803F800 + 31 * 32 =
    // 0x803FBE0.
    b.hid.setMemory(0x0803F800, memory);
    ASSERT_EQ(Shown(DumpBoxMemory(*b.box, b.files.dumpFile)), 0);
    EXPECT_EQ(readFile(b.files.dumpFile), memory);
    const auto commands = b.hid.commands();
    EXPECT_EQ(std::count_if(commands.begin(), commands.end(), [](const std::string& s) { return s.rfind("read ", 0) == 0; }), 32);
    EXPECT_EQ(commands.back(), "read 0x803FBE0");

    HidBench late(0x102);
    // Occurrence 5 is the sixth read, so five blocks have already arrived when the dump fails.
    // They are discarded, not written.
    late.hid.inject({HidFault::NoReply, hid_command::kReadMemory, 5});
    EXPECT_EQ(Shown(DumpBoxMemory(*late.box, late.files.dumpFile)), -1);
    EXPECT_EQ(late.boxTexts(), (std::vector<std::string>{"Reading data buffer fail!"}));
    EXPECT_TRUE(readFile(late.files.dumpFile).empty());

    HidBench other(0x403);
    EXPECT_EQ(Shown(DumpBoxMemory(*other.box, other.files.dumpFile)), -1);
    EXPECT_EQ(other.boxTexts(), (std::vector<std::string>{"device is not supported!"}));
}

TEST(DumpBoxMemory, HidHoldsTheChannelAndAStopEndsItBetweenExchanges) {
    HidBench b(0x102);
    int asked = 0;
    bool held = true;
    // The stop is asked before each read: the first five asks let it go on and the sixth ends it,
    // which leaves five reads. The same callable samples the channel, and once held is false it
    // stays false.
    const auto stopAfterFive = [&] {
        held = held && b.box->HidOperationRuns();
        return ++asked > 5;
    };
    EXPECT_EQ(Shown(DumpBoxMemory(*b.box, b.files.dumpFile, stopAfterFive)), -1);
    EXPECT_TRUE(held) << "the channel is held for the exchanges";
    EXPECT_FALSE(b.box->HidOperationRuns());
    const auto commands = b.hid.commands();
    EXPECT_EQ(std::count_if(commands.begin(), commands.end(), [](const std::string& s) { return s.rfind("read ", 0) == 0; }), 5);
    EXPECT_EQ(b.boxTexts(), std::vector<std::string>{"Stopped: Reading the box memory."});
    EXPECT_FALSE(std::filesystem::exists(b.files.dumpFile)) << "half a dump is not written";
}

// A read that ends short or a disk that refuses the dump: a failure, and no part of a dump
// under its name (an older dump stays as it was).
TEST(DumpBoxMemory, AShortReadOrARefusedSaveFailsAndLeavesNoPartOfADump) {
    const std::vector<std::uint8_t> older(16, 0xA5);
    struct Case {
        const char* name;
        std::size_t replyBytes;  // 0: the whole answer
        bool missingFolder;
        const char* text;
    };
    // A full answer is 4096 bytes, so 2048 stops halfway and 4095 lacks one byte. Both must fail
    // as a read. In the third case the read succeeds and only the save can fail.
    const Case cases[] = {
        {"ends after the first transfer", 2048, false, "Reading data buffer fail!"},
        {"ends one byte short", 4095, false, "Reading data buffer fail!"},
        {"the folder is gone", 0, true, "Save file failed!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ToolBench b;
        b.usb.setMemory(0x78000, std::vector<std::uint8_t>(4096, 0x11));
        // The folder "gone" is never created, so the dump has no place to be written. In the other
        // cases an older dump is put there first, to show that a failed one does not replace it.
        if (c.missingFolder) b.files.dumpFile = (b.dir.path() / "gone" / "sysconfig.bin").string();
        else std::ofstream(b.files.dumpFile, std::ios::binary).write(reinterpret_cast<const char*>(older.data()), 16);
        if (c.replyBytes != 0) {
            b.usb.inject({.fault = sim::Fault::WrongLength, .tag = kTagSys, .subCommand = 1, .length = c.replyBytes});
        }
        EXPECT_EQ(Shown(DumpBoxMemory(*b.box, b.files.dumpFile)), -1);
        EXPECT_EQ(b.boxTexts(), std::vector<std::string>{c.text});
        if (c.missingFolder) {
            EXPECT_FALSE(std::filesystem::exists(b.files.dumpFile));
        } else {
            EXPECT_EQ(readFile(b.files.dumpFile), older);
        }
        // Counts what is in the folder: the older dump alone, or nothing when the target folder
        // was missing. A leftover temporary file would raise the count.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(b.dir.path()), {}), c.missingFolder ? 0 : 1)
            << "no temporary file is left";
    }
}

}  // namespace

namespace {

TEST(StartDeviceUpdate, ChoosesByLinkAndDoesNothingWhileAnOperationRuns) {
    ToolBench bulk;
    // One worker serves all the benches below, because a running operation on it is what must
    // block a new start.
    platform::ToolWorker worker;
    // As the page starts it: a refusal's word and the burn's end are shown.
    const auto start = [&worker](ToolBench& bench, std::function<void()> boxUpdate) {
        return Shown(StartDeviceUpdate(*bench.box, worker, bench.files, bench.progress, std::move(boxUpdate),
                                       platform::ShowOperationEnd));
    };
    bool updated = false;
    EXPECT_EQ(start(bulk, [&] { updated = true; }), DeviceUpdateStart::BoxUpdate);
    // The update may still be on the worker when start returns, so the join has to come before
    // updated is read.
    worker.join();
    EXPECT_TRUE(updated);

    HidBench b(0xC100, 512);
    b.files.burnImages[0xC100] = "c100.bin";
    b.writeImage("c100.bin", 4096);
    std::promise<void> release;
    // A shared future can be copied, so the job keeps its own copy to wait on.
    auto released = release.get_future().share();
    ASSERT_TRUE(worker.start(welcome_operation::kFlashCh103, [released] { released.wait(); }));
    // The file grows from one page to two while the flash is held. The two burned pages at the end
    // show that the image was read by the start that succeeded, not by the refused one.
    b.writeImage("c100.bin", 8192);
    EXPECT_EQ(start(b, [] {}), DeviceUpdateStart::Nothing);
    EXPECT_TRUE(b.box->FirmwareImage().empty()) << "nothing loaded while the flash runs";
    // Has to come before the join, because the job waits for it and the join would otherwise never
    // return.
    release.set_value();
    worker.join();
    EXPECT_EQ(start(b, [] {}), DeviceUpdateStart::Burn);
    worker.join();
    EXPECT_EQ(b.hid.flash().size(), 2u);

    ToolBench none(false);
    EXPECT_EQ(start(none, [] {}), DeviceUpdateStart::Nothing);
    EXPECT_EQ(none.boxTexts(), std::vector<std::string>{"Box is not online"}) << "no link at all says so";
    EXPECT_TRUE(none.box->FirmwareImage().empty());
}

}  // namespace

namespace {

TEST(DeveloperFiles, ComeFromTheDeveloperSectionAndEmptyKeysAreOff) {
    testing_support::TempDir dir;
    testing_support::ScopedCurrentDir here(dir.path());
    // ReadDeveloperFiles takes no path, so the settings are written under a relative name once the
    // current folder is the temporary one. The stream is a temporary that closes at the end of
    // this statement, so the text is on disk before it is read.
    std::ofstream("Sperrin.ini") << "[Developer]\nImageFolder=/opt/img/\nBurnImageC100=c100.bin\nChipImage0181=chip.bin\n"
                                    "DumpFile=/tmp/dump.bin\nBurnImage0102=\n";
    const DeveloperFiles files = ReadDeveloperFiles();
    // The hexadecimal digits at the end of the key are the box type, so BurnImageC100 answers for
    // 0xC100. The name is joined to the image folder.
    EXPECT_EQ(BurnImagePath(files, 0xC100), "/opt/img/c100.bin");
    EXPECT_EQ(ChipImagePath(files, 0x0181), "/opt/img/chip.bin");
    // A key with an empty value and a key that is not there, as for chip 0x0030 below, both give
    // an empty path instead of the bare folder.
    EXPECT_EQ(BurnImagePath(files, 0x102), "");
    EXPECT_EQ(ChipImagePath(files, 0x0030), "");
    EXPECT_EQ(DeveloperImagePath(files, kCh103ImageName), "/opt/img/T113_6240_APP.bin");
    EXPECT_EQ(files.dumpFile, "/tmp/dump.bin");
    EXPECT_EQ(DeveloperImagePath(DeveloperFiles{}, kCh103ImageName), "") << "no folder: no developer image";
}

}  // namespace
