#include <gtest/gtest.h>

#include "link/code_rom.h"
#include "tests/link/box_fixture.h"
#include "tests/link/code_rom_fixture.h"
#include "tests/support/recording_services.h"

namespace {

using box_testing::GeneratedCodeRoms;
using box_testing::SimulatedBox;

// With the bulk link closed the HID channel's box type picks the image and its page size.
TEST(CodeRomHid, TheBoxTypeSetsThePage) {
    struct Case {
        std::uint32_t boxType;
        int resourceId;
        std::size_t padded;
    };
    const Case cases[] = {
        {0x102, 0, 39936},    // 39,728 in 1024-byte pages
        {0x105, 192, 83968},  // 83,456 in 2048-byte pages
        {0x401, 0, 86016},    // 83,456 in 4096-byte pages
    };
    GeneratedCodeRoms roms;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boxType);
        sim::SimHidConfig hid;
        hid.boxType = c.boxType;
        SimulatedBox s({}, hid);
        sim::SimSleeper sleeper(s.clock);
        sleeper.setPacer([&] { s.hid.waitDelivered(); });
        testing_support::RecordingPrompts prompts;
        ASSERT_GE(s.box->HidConnect(), 0);
        ASSERT_TRUE(s.box->HidGetBoxInfo());
        ASSERT_EQ(s.box->BoxType(), c.boxType);
        ASSERT_TRUE(LoadCodeRom(*s.box, c.resourceId).ok());
        EXPECT_EQ(s.box->FirmwareImage().size(), c.padded);
        EXPECT_EQ(s.box->FirmwareImage().back(), 0xFF);
        s.box->HidClose();
    }
}

}  // namespace
