/*
 * Follows a simulated firmware image from its making, through the built-in image loader, to a
 * download and the version the box reports afterwards. An image is accepted only if it is whole,
 * unchanged and made for the box's device id; any other one is stored but leaves the version as it
 * was. A new version shows only after a reset, so the download tests run in the order open,
 * download, restart, ask. The last tests cover the time a block's write takes and the transport
 * that slows simulated time to the wall clock.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "base/byte_order.h"
#include "link/box_records.h"
#include "link/code_rom.h"
#include "sim/sim_box.h"
#include "sim/sim_code_rom.h"
#include "sim/sim_firmware_image.h"
#include "sim/wall_paced_transport.h"
#include "tests/support/recording_services.h"

namespace {

using box_usb::kApplicationProduct;
using box_usb::kBootLoaderProduct;
using box_usb::kVendorId;
using sim::BusState;
using sim::SimFirmware;

// One above the version 16 that the simulated box reports by default, so a successful update can
// be told apart.
constexpr SimFirmware kFirmware{.deviceId = 0x341F, .version = 17};

TEST(SimFirmwareImage, ReadsBackWhatWasMadeWithOrWithoutPadding) {
    std::vector<std::uint8_t> image = sim::MakeSimFirmwareImage(kFirmware, 3000);
    ASSERT_EQ(image.size(), sim::kSimFirmwareHeaderBytes + 3000);
    const auto read = sim::ReadSimFirmwareImage(image);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->deviceId, 0x341F);
    EXPECT_EQ(read->version, 17);
    // The header records the body's length, so fill bytes after the body do not count as part of
    // the image.
    image.resize(4096, 0xFF);
    EXPECT_TRUE(sim::ReadSimFirmwareImage(image)) << "padded to whole pages";
    EXPECT_EQ(sim::MakeSimFirmwareImage(kFirmware, 3000), sim::MakeSimFirmwareImage(kFirmware, 3000))
        << "the same image on every run";
}

// Each case either flips one bit or cuts the image short. An offset equal to the full size stands
// for no flip.
TEST(SimFirmwareImage, AnImageThatIsNotWholeOrChangedIsNone) {
    const std::vector<std::uint8_t> good = sim::MakeSimFirmwareImage(kFirmware, 1000);
    const struct {
        const char* what;
        std::size_t at;  // the byte flipped; size(): none
        std::size_t keep;  // bytes kept
    } cases[] = {
        {"magic changed", 0, good.size()},
        {"body length changed", 9, good.size()},
        {"checksum changed", 12, good.size()},
        {"a body byte changed", 500, good.size()},
        {"the last body byte changed", good.size() - 1, good.size()},
        {"cut in the body", good.size(), good.size() - 1},
        {"cut in the header", good.size(), sim::kSimFirmwareHeaderBytes - 1},
        {"empty", good.size(), 0},
    };
    for (const auto& c : cases) {
        std::vector<std::uint8_t> image(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(c.keep));
        // Skips the cut cases, whose offset lies past the shortened image; for the empty one there
        // is no byte to change.
        if (c.at < image.size()) image[c.at] ^= 0x01;
        EXPECT_FALSE(sim::ReadSimFirmwareImage(image)) << c.what;
    }
}

// The built-in image loader over the simulation's image: chosen by the box's device id and
// padded to whole pages as any built-in image.
TEST(SimCodeRom, IsTheImageOfItsBoxOnlyAndLoadsAsABuiltInImage) {
    sim::SimCodeRom rom(kFirmware);
    // The slot is chosen by device id and its resource id is what the ROM is asked for, the same
    // two steps as for a built-in image.
    const auto slot = SelectCodeRom(0, true, kFirmware.deviceId, 0);
    ASSERT_TRUE(slot);
    const auto stored = rom.codeRom(slot->resourceId);
    ASSERT_FALSE(stored.empty());
    const auto read = sim::ReadSimFirmwareImage(stored);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->version, 17);
    // This id has a slot too, but the ROM was made for another box and gives nothing for it.
    const auto other = SelectCodeRom(0, true, 0x403B, 0);
    ASSERT_TRUE(other);
    EXPECT_TRUE(rom.codeRom(other->resourceId).empty()) << "another box has no image";

    // No slot belongs to this device id, so the ROM has no resource to offer its image under.
    sim::SimCodeRom unknown({.deviceId = 0x1234, .version = 1});
    for (int id : {0, 166, 232, 241}) EXPECT_TRUE(unknown.codeRom(id).empty()) << "a box with no slot has no image: " << id;
}

// The box's side of a download over the raw transport, as the link sends it.
struct Bus {
    // Leaves the box closed, since a test opens it under the boot loader's id and restart() opens
    // it again under the application's.
    explicit Bus(sim::SimBoxConfig config) : box(clock, config) {}

    std::array<std::uint8_t, 64> exchange(const std::array<std::uint8_t, 64>& packet) {
        std::array<std::uint8_t, 64> reply{};
        EXPECT_EQ(box.bulkOut(0x01, packet.data(), 64, 5000), 64);
        EXPECT_EQ(box.bulkIn(0x81, reply.data(), 64, 5000), 64);
        return reply;
    }
    // Asks with the info command, which both the boot loader and the application answer, so it
    // works before and after a restart.
    std::uint8_t version() { return exchange(BuildBulkPacket({kTagSys, 4}))[box_info::kReplyOffset + box_info::kVersion]; }
    // Sends the header, then the image in 64-byte packets. The size has to be a multiple of 64, or
    // the last packet would read past the vector, and blockSize has to match the box's own. The
    // acknowledgement's code is not checked, so a refused block does not stop it.
    void download(const std::vector<std::uint8_t>& image, std::uint32_t blockSize) {
        exchange(BuildDownloadHeader("APP", static_cast<std::uint32_t>(image.size())));
        std::array<std::uint8_t, 64> reply{};
        for (std::size_t at = 0; at < image.size(); at += 64) {
            ASSERT_EQ(box.bulkOut(0x01, image.data() + at, 64, 8000), 64);
            // An acknowledgement is due after each full block and at the end of the image. With
            // 2048 bytes and blocks of 1024 the reads come after the packets at 960 and 1984.
            if ((at + 64) % blockSize == 0 || at + 64 >= image.size()) {
                ASSERT_EQ(box.bulkIn(0x81, reply.data(), 64, 8000), 64);
            }
        }
    }
    // The reset, and the box back on the bus in its application.
    void restart() {
        exchange(BuildBulkPacket({kTagSys, 3}));
        clock.advance(1000);
        box.poll();
        // Advanced and polled in two steps, as the box first leaves the bus and then returns.
        clock.advance(1000);
        box.poll();
        ASSERT_EQ(box.state(), BusState::Application);
        // The boot loader's handle went with the departure, so later commands need this new one.
        ASSERT_EQ(box.open(kVendorId, kApplicationProduct), 0);
    }

    sim::SimClock clock;
    sim::SimBox box;
};

sim::SimBoxConfig InBootLoader() {
    sim::SimBoxConfig config;
    config.state = BusState::BootLoader;
    config.blockSize = 1024;
    return config;
}

TEST(SimBoxFirmware, AWholeImageForTheBoxRunsWithItsVersionFromTheNextStart) {
    Bus bus(InBootLoader());
    ASSERT_EQ(bus.box.open(kVendorId, kBootLoaderProduct), 0);
    std::vector<std::uint8_t> image = sim::MakeSimFirmwareImage(kFirmware, 4000);
    // Five blocks of 1024, and a multiple of 64 as download() needs.
    image.resize(5120, 0xFF);
    bus.download(image, 1024);
    ASSERT_EQ(bus.box.downloaded(), image);
    EXPECT_EQ(bus.version(), 16) << "the boot loader runs until the reset";
    bus.restart();
    EXPECT_EQ(bus.version(), 17);
}

TEST(SimBoxFirmware, AnyOtherDownloadLeavesTheVersion) {
    // Well formed but for a device id one lower than the box's, so only the id can be the reason
    // to turn it down.
    std::vector<std::uint8_t> otherBox = sim::MakeSimFirmwareImage({.deviceId = 0x341E, .version = 17}, 2000);
    otherBox.resize(2048, 0xFF);
    std::vector<std::uint8_t> changed = sim::MakeSimFirmwareImage(kFirmware, 2000);
    changed.resize(2048, 0xFF);
    // Flips one bit in the middle of the body, which the checksum has to catch.
    changed[1000] ^= 0x80;
    const std::vector<std::uint8_t> foreign(2048, 0x5A);
    const struct {
        const char* what;
        const std::vector<std::uint8_t>& image;
    } cases[] = {{"an image for another box", otherBox}, {"a changed image", changed}, {"not in the layout", foreign}};
    for (const auto& c : cases) {
        Bus bus(InBootLoader());
        ASSERT_EQ(bus.box.open(kVendorId, kBootLoaderProduct), 0);
        bus.download(c.image, 1024);
        // The bytes did arrive in full; what follows shows that the box still does not run them.
        ASSERT_EQ(bus.box.downloaded(), c.image) << c.what;
        bus.restart();
        EXPECT_EQ(bus.version(), 16) << c.what;
    }
}

TEST(SimBoxFirmware, AnImageWhoseLastBlockIsRefusedIsNotTaken) {
    Bus bus(InBootLoader());
    ASSERT_EQ(bus.box.open(kVendorId, kBootLoaderProduct), 0);
    std::vector<std::uint8_t> image = sim::MakeSimFirmwareImage(kFirmware, 2000);
    image.resize(2048, 0xFF);
    // The count starts at 0, so occurrence 1 is the second acknowledgement: the last for 2048
    // bytes in blocks of 1024.
    bus.box.inject({.fault = sim::Fault::Err, .blockAck = true, .occurrence = 1});
    bus.download(image, 1024);
    bus.restart();
    EXPECT_EQ(bus.version(), 16);
}

// The block's write takes the boot loader its time before the acknowledgement comes.
TEST(SimBoxFirmware, ABlockIsAcknowledgedOnceWritten) {
    sim::SimBoxConfig config = InBootLoader();
    config.blockWriteMs = 40;
    Bus bus(config);
    ASSERT_EQ(bus.box.open(kVendorId, kBootLoaderProduct), 0);
    bus.exchange(BuildDownloadHeader("APP", 1024));
    const std::array<std::uint8_t, 64> data{};
    // 16 packets of 64 bytes fill the block, which starts the 40 ms write.
    for (int i = 0; i < 16; ++i) ASSERT_EQ(bus.box.bulkOut(0x01, data.data(), 64, 8000), 64);
    std::array<std::uint8_t, 64> reply{};
    EXPECT_EQ(bus.box.bulkIn(0x81, reply.data(), 64, 20), usb_result::kTimeout) << "not before the write ends";
    // The read that gave up took nothing from the buffer, so the acknowledgement is still to come
    // and arrives here.
    EXPECT_EQ(bus.box.bulkIn(0x81, reply.data(), 64, 8000), 64);
    EXPECT_EQ(ReadU32Le(reply.data()), kReplyOk);
}

// The paced transport waits, on the wall clock, for the time the simulated clock ran ahead,
// not for the millisecond each transfer moves it on.
TEST(WallPacedTransport, WaitsOnlyWhenTheSimulatedClockRunsWellAhead) {
    // Never passed to the transport, yet it collects its waits, so it has to exist before the
    // first transfer.
    testing_support::RecordingSleeper sleeper;
    sim::SimBoxConfig config = InBootLoader();
    config.blockWriteMs = 40;
    sim::SimClock clock;
    sim::SimBox box(clock, config);
    std::uint64_t wall = 0;
    // The wall clock is a variable the test holds still, so any lead comes from the simulated
    // clock alone.
    sim::WallPacedTransport paced(box, clock, [&] { return wall; });
    ASSERT_EQ(paced.open(kVendorId, kBootLoaderProduct), 0);
    std::array<std::uint8_t, 64> reply{};
    const auto info = BuildBulkPacket({kTagSys, 4});
    ASSERT_EQ(paced.bulkOut(0x01, info.data(), 64, 5000), 64);
    ASSERT_EQ(paced.bulkIn(0x81, reply.data(), 64, 5000), 64);
    EXPECT_TRUE(sleeper.sleeps().empty()) << "an exchange of two transfers";

    // Catches the wall clock up, so the lead measured below starts from zero.
    wall = clock.now();
    const auto header = BuildDownloadHeader("APP", 1024);
    ASSERT_EQ(paced.bulkOut(0x01, header.data(), 64, 5000), 64);
    ASSERT_EQ(paced.bulkIn(0x81, reply.data(), 64, 5000), 64);
    const std::array<std::uint8_t, 64> data{};
    // With the header and its reply this makes 18 transfers; at a millisecond each the simulated
    // clock gets well ahead of the unmoving wall.
    for (int i = 0; i < 16; ++i) ASSERT_EQ(paced.bulkOut(0x01, data.data(), 64, 8000), 64);
    const std::uint64_t ahead = clock.now() - wall;
    // Makes sure there was a real lead to wait for; without one, the check for sleeps would say
    // nothing.
    ASSERT_GT(ahead, 10u);
    EXPECT_FALSE(sleeper.sleeps().empty()) << "the packets of a block";
}

}  // namespace
