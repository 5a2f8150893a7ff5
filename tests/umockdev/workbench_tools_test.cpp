/*
 * Runs a memory dump over libusb and a coprocessor flash over hidraw, each against an emulated
 * bench, and compares the resulting bytes with known data. Each test sets up the bench first, then
 * opens a real transport on it and gives the box object an inert simulated one for the link it
 * does not use. The bench is declared before the transports and so outlives them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include "link/hidraw_transport.h"
#include "link/kestrin_box.h"
#include "link/libusb_bulk_transport.h"
#include "sim/sim_coprocessor.h"
#include "tests/support/recording_services.h"
#include "tests/support/temp_dir.h"
#include "tests/umockdev/emulated_bench.h"
#include "tests/workbench/tools/shown_end.h"
#include "workbench/tools/coprocessor_flash.h"
#include "workbench/tools/memory_dump.h"

// The tools through the real libusb and hidraw transports, against the box emulated at the
// kernel's usbfs and hidraw interfaces.
namespace {

using emulated::EmulatedBench;

class NullProgress final : public ProgressSink {
public:
    void setRange(int, int) override {}
    void setPosition(int) override {}
    void setText(const std::string&) override {}
};

// The i / 64 term keeps 256-byte blocks from repeating: with seed 3, byte 0 is 3 but byte 256 is
// 7. Blocks swapped or read twice therefore show up in the comparison.
std::vector<std::uint8_t> Bytes(std::size_t length, std::uint8_t seed) {
    std::vector<std::uint8_t> v(length);
    for (std::size_t i = 0; i < length; ++i) v[i] = static_cast<std::uint8_t>(seed + i * 11 + i / 64);
    return v;
}

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Stream buffer iterators keep whitespace bytes. A file that cannot be opened gives an empty
    // vector, which fails the comparison.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ToolsOverTheKernel, AMemoryDumpReadsItsTwoTransfersOverLibusb) {
    // The dump has to give the same file whether or not the box ends its transfers with
    // zero-length packets.
    for (const bool zeroLengthPackets : {false, true}) {
        sim::SimBoxConfig config = EmulatedBench::Box();
        config.zeroLengthPackets = zeroLengthPackets;
        EmulatedBench bench(config);
        ASSERT_TRUE(emulated::Testbed::InMockEnvironment()) << "run under umockdev-wrapper";
        const auto memory = Bytes(4096, 3);
        bench.usb().setMemory(0x78000, memory);
        LibusbBulkTransport usb;
        sim::SimClock clock;
        sim::SimHidBox noHid{clock, EmulatedBench::NoHid()};
        KestrinBox box{usb, noHid};
        ASSERT_TRUE(box.OpenBulkLink(true));
        testing_support::TempDir dir;
        const auto path = dir.path() / "sysconfig.bin";
        ASSERT_EQ(tool_testing::Shown(DumpBoxMemory(box, path.string())), 0);
        EXPECT_EQ(ReadFile(path), memory);
        EXPECT_EQ(box.SysGetInfo(), 0) << "the link is in step after the dump";
        box.OpenBulkLink(false);
    }
}

TEST(ToolsOverTheKernel, A030BehindBoxType0x436FlashesOverHidraw) {
    sim::SimHidConfig hidConfig = EmulatedBench::Hid(box_mode::kApplication);
    // Set before the bench is built from this configuration.
    hidConfig.boxType = 0x436;
    EmulatedBench bench(EmulatedBench::Box(sim::BusState::Absent), hidConfig);
    ASSERT_TRUE(emulated::Testbed::InMockEnvironment()) << "run under umockdev-wrapper";
    sim::SimCoprocessor chip({.address = 0x25, .chipId = 0x0030, .flashBase = 0x08001800, .flashBytes = 100 * 1024});
    bench.hid().attachI2c(chip);
    HidrawTransport hid;
    sim::SimClock clock;
    sim::SimBox noBulk{clock, EmulatedBench::Box(sim::BusState::Absent)};
    testing_support::RecordingPrompts prompts;
    KestrinBox box{noBulk, hid};
    ASSERT_EQ(box.HidConnect(), 1);
    ASSERT_TRUE(box.HidGetBoxInfo());
    ASSERT_EQ(box.BoxType(), 0x436u);

    testing_support::TempDir dir;
    const auto image = Bytes(1500, 9);
    // The temporary stream closes at the end of this statement, so the image is complete on disk
    // before the flash reads it.
    std::ofstream(dir.path() / "chip0030.bin", std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    DeveloperFiles files;
    files.imageFolder = dir.path().string();
    // The key equals the simulated chip's chipId.
    files.chipImages[0x0030] = "chip0030.bin";
    NullProgress progress;
    EXPECT_EQ(tool_testing::Shown(Flash030(box, files, progress)), 0);
    EXPECT_EQ(prompts.boxes().size(), 1u);
    EXPECT_EQ(prompts.boxes().at(0), "ok!");
    const auto flash = chip.flash();
    EXPECT_TRUE(std::equal(image.begin(), image.end(), flash.begin()));
    // The 548 bytes between the image's end and offset 2048 must read as erased flash.
    EXPECT_TRUE(std::all_of(flash.begin() + 1500, flash.begin() + 2048, [](std::uint8_t v) { return v == 0xFF; }));
    EXPECT_TRUE(chip.applicationMode());
    box.HidClose();
}

}  // namespace
