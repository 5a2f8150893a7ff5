#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "link/box_records.h"
#include "tests/app/update_bench.h"
#include "tests/support/watchdog.h"

namespace {

using sim::Fault;
using sim::Injection;
using update_testing::LeftInBootLoader;
using update_testing::MaybeLeftInBootLoader;
using update_testing::padded;
using update_testing::UpdateBench;
using Boxes = std::vector<std::string>;

enum class Stage {
    InformationRead,
    EnterBootLoader,
    WaitingToLeave,
    WaitingToReturn,
    InformationAfterReturn,
    ImageLoad,
    DownloadBlocks,
    Reset,
};

struct StageText {
    Stage stage;
    const char* name;
    const char* message;
    int result;
    // The box is left in its boot loader (Left), or may be after a reply that went astray.
    enum Advice { None, Left, Maybe } advice = None;
};

constexpr StageText kStages[] = {
    {Stage::InformationRead, "information read", "Index box failed!", -1},
    {Stage::EnterBootLoader, "enter boot loader", "Box going to iap failed!", -2, StageText::Maybe},
    {Stage::WaitingToLeave, "waiting to leave", "Box going to iap failed!!", -2},
    {Stage::WaitingToReturn, "waiting to return", "Box going to iap failed!", -2, StageText::Maybe},
    {Stage::InformationAfterReturn, "information after the return", "Update box failed when going iap3!", -1, StageText::Maybe},
    {Stage::ImageLoad, "image load", "Load source code failed!", -1},
    {Stage::DownloadBlocks, "download blocks", "Download firmware failed!", -2, StageText::Left},
    {Stage::Reset, "reset", "Reset box failed!", -2, StageText::Maybe},
};

constexpr std::pair<Fault, const char*> kFaults[] = {
    {Fault::TransferError, "transfer error"},
    {Fault::Timeout, "time-out"},
    {Fault::Err, "err"},
    {Fault::WrongLength, "wrong length"},
    {Fault::LateReply, "late reply"},
    {Fault::ClaimRefused, "claim refused"},
    {Fault::NeverLeave, "never leaving"},
    {Fault::NeverReturn, "never returning"},
    {Fault::UnplugInDownload, "unplug in the download"},
    {Fault::BlockSizeZero, "block size 0"},
    {Fault::StatusWord, "status word"},
};

constexpr std::uint32_t kOddStatus = 0x5A5A5A5A;  // neither "ok" nor "err"
constexpr std::size_t kShortReply = 2;             // too short for the status word
constexpr int kFaultyBlock = 3;                    // of the image's 16
constexpr int kUnplugPacket = 20;                  // of the image's 256
constexpr std::size_t kImageBytes = 16384;         // 13,296 bytes padded to 4096-byte pages
constexpr std::size_t kImagePackets = kImageBytes / bulk_packet::kSize;

bool isPacketFault(Fault f) {
    return f == Fault::TransferError || f == Fault::Timeout || f == Fault::Err || f == Fault::WrongLength ||
           f == Fault::LateReply || f == Fault::StatusWord;
}

Injection packetFault(Fault f, std::uint32_t sub) {
    return {f, kTagSys, sub, false, 0, kShortReply, kOddStatus};
}

// How a fault is armed for a stage and how the update must then end.
struct Arming {
    std::function<void(UpdateBench&)> arm;
    bool succeeds = false;
    const char* message = nullptr;  // when not the stage's own
    int result = 0;
};

Arming now(const Injection& i, bool succeeds = false) {
    return {[i](UpdateBench& b) { b.usb.inject(i); }, succeeds};
}
// Armed when the box leaves for its boot loader: the next packet is the window's read on arrival.
Arming onDeparture(const Injection& i, bool succeeds) {
    return {[i](UpdateBench& b) { b.onDeparture = [&b, i] { b.usb.inject(i); }; }, succeeds};
}
// Armed after the window's read on arrival: the next packets are the update's.
Arming onArrival(const Injection& i, bool succeeds = false) {
    return {[i](UpdateBench& b) { b.onArrival = [&b, i] { b.usb.inject(i); }; }, succeeds};
}

// None when the fault cannot reach the stage.
std::optional<Arming> armingFor(Stage stage, Fault f) {
    switch (stage) {
        case Stage::InformationRead:
            if (isPacketFault(f)) return now(packetFault(f, 4));
            // The block size read here is read again after the return.
            if (f == Fault::BlockSizeZero) return now({f}, true);
            // No claim, departure or download happens before this read.
            return std::nullopt;
        case Stage::EnterBootLoader:
            if (isPacketFault(f)) return now(packetFault(f, 0));
            // A box that answers but stays or stays away is the next two stages' case; the
            // command neither claims, downloads nor carries a block size.
            return std::nullopt;
        case Stage::WaitingToLeave:
            if (f == Fault::NeverLeave) return now({f});
            // Only the window's link state is watched here: no packet, claim or download.
            return std::nullopt;
        case Stage::WaitingToReturn:
            if (f == Fault::NeverReturn) return now({f});
            // Refused once on arrival, claimed on the next try.
            if (f == Fault::ClaimRefused) return onDeparture({f}, true);
            // The window's own read on arrival fails; the update reads again and goes on.
            if (isPacketFault(f)) return onDeparture(packetFault(f, 4), true);
            if (f == Fault::BlockSizeZero) return onDeparture({f}, true);
            // Already gone: it cannot fail to leave, and no download runs.
            return std::nullopt;
        case Stage::InformationAfterReturn:
            if (isPacketFault(f)) return onArrival(packetFault(f, 4));
            // The read itself works; the download refuses the block size it reports.
            if (f == Fault::BlockSizeZero) {
                Arming a = onArrival({f});
                a.message = "Download firmware failed!";
                a.result = -2;
                return a;
            }
            // The box is back and open; nothing leaves or downloads during the read.
            return std::nullopt;
        case Stage::ImageLoad:
            // The image comes from the test source: no packet, claim, departure or block size.
            return std::nullopt;
        case Stage::DownloadBlocks:
            // The box fails only command packets' transfers: the header's.
            if (f == Fault::TransferError) return now(packetFault(f, 2));
            // The box acknowledges the block and keeps it: the download goes on, as it should.
            if (f == Fault::WrongLength || f == Fault::StatusWord) {
                return now({f, 0, 0, true, kFaultyBlock, kShortReply, kOddStatus}, true);
            }
            if (isPacketFault(f)) return now({f, 0, 0, true, kFaultyBlock});
            if (f == Fault::UnplugInDownload) return now({f, 0, 0, false, kUnplugPacket});
            // Its block size comes with the read after the return (that stage); the box stays
            // on the bus and the link open throughout the download.
            return std::nullopt;
        case Stage::Reset:
            if (isPacketFault(f)) return now(packetFault(f, 3));
            // Armed after the return, so that the leave they change is the reset's.
            if (f == Fault::NeverLeave) return onArrival({f});
            // Reset and gone: the image is in and the box restarted.
            if (f == Fault::NeverReturn) return onArrival({f}, true);
            // The update opens nothing after the reset, and nothing is downloaded or read.
            return std::nullopt;
    }
    return std::nullopt;
}

// The box got the whole image in this update and left its boot loader after the reset.
void ExpectRealSuccess(const UpdateBench& b, std::size_t boxesBefore) {
    EXPECT_EQ(b.prompts.boxes().size(), boxesBefore) << "no message on success";
    EXPECT_EQ(b.usb.downloaded(), padded(b.roms.image(241), kImageBytes));
    EXPECT_EQ(b.count("OUT data"), kImagePackets);
    EXPECT_TRUE(b.sent("OUT sys 3"));
    EXPECT_NE(b.usb.state(), sim::BusState::BootLoader) << "the reset takes the box out of its boot loader";
}

// The user's remedy: the cable pulled and put back, the box running its application.
void BringBack(UpdateBench& b) {
    b.onDeparture = nullptr;
    b.onArrival = nullptr;
    b.usb.unplug();
    b.deviceChanges();
    b.usb.plugIn();
    b.deviceChanges();
    EXPECT_TRUE(b.box->IsBulkReady()) << "the box is back and its link ready";
    b.usb.clearTrace();
}

TEST(FirmwareUpdateFaults, EveryStageUnderEveryFaultEndsWithItsMessageOrARealSuccess) {
    for (const StageText& stage : kStages) {
        for (const auto& [fault, faultName] : kFaults) {
            const auto arming = armingFor(stage.stage, fault);
            if (!arming) continue;
            const std::string name = std::string(stage.name) + " / " + faultName;
            SCOPED_TRACE(name);
            testing_support::Watchdog watchdog(name, std::chrono::seconds(20));

            UpdateBench b;
            arming->arm(b);
            const int result = b.update();
            if (arming->succeeds) {
                EXPECT_EQ(result, 0);
                ExpectRealSuccess(b, 0);
            } else {
                const char* message = arming->message != nullptr ? arming->message : stage.message;
                EXPECT_EQ(result, arming->message != nullptr ? arming->result : stage.result);
                // A box that took the reset and stayed on the bus is known to be in its boot loader.
                // So is one whose download failed after the information read (the arming's own message).
                const bool left = (stage.stage == Stage::Reset && fault == Fault::NeverLeave) || arming->message != nullptr;
                const auto advice = left ? StageText::Left : stage.advice;
                const std::string word = advice == StageText::Left    ? LeftInBootLoader(message)
                                         : advice == StageText::Maybe ? MaybeLeftInBootLoader(message)
                                                                      : std::string(message);
                EXPECT_EQ(b.prompts.boxes(), (Boxes{word}));
                EXPECT_EQ(b.prompts.kinds(), std::vector{platform::MessageKind::Error});
            }

            BringBack(b);
            const std::size_t boxes = b.prompts.boxes().size();
            EXPECT_EQ(b.update(), 0) << "the update works again once the box is back";
            ExpectRealSuccess(b, boxes);
        }
    }
}

}  // namespace
