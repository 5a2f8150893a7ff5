/*
 * Covers the choice, padding and loading of code roms. Tables first drive the helpers that need no
 * box: page size from the box type, resource choice from a device id or a box type, and rounding a
 * length up to whole pages. The later cases call LoadCodeRom on a simulated box with its bulk link
 * open, then read FirmwareImage or the returned OperationEnd. A generated rom source has to be
 * alive during a load that is meant to succeed, because without one the slots are empty.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "link/code_rom.h"
#include "tests/link/box_fixture.h"
#include "tests/link/code_rom_fixture.h"
#include "tests/support/recording_services.h"

namespace {

using box_testing::GeneratedCodeRoms;
using box_testing::OverlongCodeRom;
using box_testing::SimulatedBox;

TEST(CodeRom, PageSizeByBoxType) {
    // Neighbouring types with different pages stand side by side, such as 0x79 with 2048 and 0x7A
    // with 4096, so a range bound that slips by one fails here.
    const std::pair<std::uint32_t, std::uint32_t> cases[] = {
        {0x71, 4096},  {0x72, 2048},  {0x79, 2048},  {0x7A, 4096},  {0x101, 4096}, {0x102, 1024},
        {0x103, 1024}, {0x104, 4096}, {0x105, 2048}, {0x119, 2048}, {0x11A, 4096}, {0x401, 4096},
        {0x403, 2048}, {0x413, 2048}, {0x433, 2048}, {0x434, 2048}, {0x435, 4096}, {0xC100, 4096},
    };
    for (const auto& [type, page] : cases) EXPECT_EQ(CodeRomPageSize(type), page) << std::hex << type;
}

TEST(CodeRom, SelectionByDeviceIdOrBoxType) {
    struct Case {
        int resourceId;
        bool linkOpen;
        std::uint16_t deviceId;
        std::uint32_t boxType;
        int expectedId;  // 0: no image
        std::uint32_t page;
    };
    const Case cases[] = {
        // Link open: the device id picks, always with 4096-byte pages.
        {0, true, 0x341E, 0x102, 191, 4096}, {0, true, 0x403B, 0, 224, 4096}, {0, true, 0x411A, 0, 228, 4096},
        {0, true, 0x3415, 0, 229, 4096},     {0, true, 0x341F, 0, 232, 4096}, {0, true, 0x341B, 0, 234, 4096},
        {0, true, 0x342E, 0, 236, 4096},     {0, true, 0xC592, 0, 240, 4096}, {0, true, 0xC035, 0, 241, 4096},
        // Link closed: the box type picks, with its own page size.
        {0, false, 0x341F, 0x113, 166, 2048}, {0, false, 0, 0x116, 173, 2048}, {0, false, 0, 0x401, 192, 4096},
        {0, false, 0, 0xC100, 206, 4096},     {0, false, 0, 0x403, 209, 2048}, {0, false, 0, 0x413, 212, 2048},
        {0, false, 0, 0x433, 218, 2048},      {0, false, 0, 0x102, 221, 1024},
        // The two keys do not mix, and unknown boxes have no image.
        {0, true, 0x0113, 0x113, 0, 0}, {0, false, 0x341F, 0x341F, 0, 0}, {0, true, 0x1234, 0, 0, 0},
        {0, false, 0, 0x105, 0, 0},
        // A named resource: 4096 with the link open, else the box type's page.
        {166, true, 0, 0x102, 166, 4096}, {192, false, 0, 0x105, 192, 2048}, {999, false, 0, 0x102, 999, 1024},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.resourceId << " open " << c.linkOpen << std::hex << " id " << c.deviceId
                                        << " type " << c.boxType);
        // A named resource skips the lookup but still needs a page size: 192 with the link closed
        // and type 0x105 gives 192 and 2048, while id 0 with the same type gives no choice at all.
        const auto choice = SelectCodeRom(c.resourceId, c.linkOpen, c.deviceId, c.boxType);
        if (c.expectedId == 0) {
            EXPECT_FALSE(choice.has_value());
            // The checks below dereference the choice, so a row that expects none has to leave
            // here.
            continue;
        }
        ASSERT_TRUE(choice.has_value());
        EXPECT_EQ(choice->resourceId, c.expectedId);
        EXPECT_EQ(choice->pageSize, c.page);
    }
}

TEST(CodeRom, PaddingNeverOverflowsTheImageLength) {
    constexpr auto kMax = std::numeric_limits<std::uint32_t>::max();
    EXPECT_EQ(PadToUnit(193952, 4096), 196608u);
    EXPECT_EQ(PadToUnit(1000, 256), 1024u);
    EXPECT_EQ(PadToUnit(4096, 4096), 4096u);
    EXPECT_EQ(PadToUnit(1, 1024), 1024u);
    EXPECT_EQ(PadToUnit(kMax, 1), kMax);
    EXPECT_EQ(PadToUnit(0xFFFFF000u, 4096), 0xFFFFF000u);
    // The next multiple of 256 after 0xFFFFFF01 is 0x100000000, one more than 32 bits hold, so the
    // result is empty instead of wrapping to 0.
    EXPECT_FALSE(PadToUnit(0xFFFFFF01u, 256).has_value());
    // This length is already a multiple of 4096 and needs no padding, yet it is refused because
    // the length itself does not fit 32 bits.
    EXPECT_FALSE(PadToUnit(std::size_t{1} << 40, 4096).has_value());
}

struct OpenLink : SimulatedBox {
    explicit OpenLink(std::uint16_t deviceId) : SimulatedBox(config(deviceId)) {
        // gtest does not allow ASSERT in a constructor, so a failed open is only recorded here and
        // the test body still runs.
        EXPECT_TRUE(box->OpenBulkLink(true));
        EXPECT_EQ(box->SysGetInfo(), 0);
    }
    // Static because it supplies the base class argument, at a time when no part of this object
    // has been built.
    static sim::SimBoxConfig config(std::uint16_t deviceId) {
        sim::SimBoxConfig c;
        c.deviceId = deviceId;
        return c;
    }
};

TEST(CodeRom, ANamedImageIsPaddedWithFFToWholePages) {
    GeneratedCodeRoms roms;
    OpenLink link(0x341F);
    // The box starts with a ten-byte image, so the size check below also shows that a load
    // replaces the old image and does not append to it.
    link.box->SetFirmwareImage(std::vector<std::uint8_t>(10, 0));
    ASSERT_TRUE(LoadCodeRom(*link.box, 166).ok());
    const auto& image = link.box->FirmwareImage();
    ASSERT_EQ(image.size(), 196608u);
    const auto& stored = roms.image(166);
    EXPECT_TRUE(std::equal(stored.begin(), stored.end(), image.begin()));
    // 193,952 bytes need 48 pages of 4096, which is 196,608 bytes, so 2,656 bytes of fill remain.
    EXPECT_EQ(std::count(image.begin() + 193952, image.end(), 0xFF), 2656);
}

TEST(CodeRom, TheDeviceIdOfTheOpenLinkPicksTheImage) {
    GeneratedCodeRoms roms;
    OpenLink link(0xC035);
    ASSERT_TRUE(LoadCodeRom(*link.box, 0).ok());
    const auto& image = link.box->FirmwareImage();
    // The device id leads to resource 241, whose padded image takes four pages of 4096 bytes.
    ASSERT_EQ(image.size(), 16384u);
    EXPECT_TRUE(std::equal(roms.image(241).begin(), roms.image(241).end(), image.begin()));
}

TEST(CodeRom, NoImageForAnUnknownBoxOrFromTheProgramsOwnSource) {
    {
        GeneratedCodeRoms roms;
        OpenLink unknown(0x1234);
        EXPECT_FALSE(LoadCodeRom(*unknown.box, 0).ok());
    }
    // Without a source put in place every slot is empty.
    OpenLink known(0x341F);
    // 0x341F has an entry in the selection and 166 is named outright, so both loads fail for lack
    // of image bytes, not for lack of a choice.
    EXPECT_FALSE(LoadCodeRom(*known.box, 0).ok());
    EXPECT_FALSE(LoadCodeRom(*known.box, 166).ok());
    EXPECT_TRUE(known.box->FirmwareImage().empty());
}

// The loader shows nothing: its caller names the failed load after the loader's own word.
TEST(CodeRom, AFailedLoadEndsWithTheNoMemoryWordOrWithNone) {
    testing_support::RecordingPrompts prompts;
    {
        GeneratedCodeRoms roms;
        OpenLink unknown(0x1234);
        const OperationEnd end = LoadCodeRom(*unknown.box, 0);
        // Both failures in this test give -1, so a caller can tell them apart only by the text.
        EXPECT_EQ(end.code, -1);
        EXPECT_EQ(end.text, "");
    }
    OverlongCodeRom overlong;
    if (!overlong.reserved()) GTEST_SKIP() << "no address space for a 4 GiB image";
    OpenLink known(0xC035);
    const OperationEnd end = LoadCodeRom(*known.box, 0);
    EXPECT_EQ(end.code, -1);
    EXPECT_EQ(end.text, "Can't malloc enough memory for code rom,Abort!");
    EXPECT_EQ(end.kind, platform::MessageKind::Error);
    EXPECT_TRUE(prompts.boxes().empty());
}

}  // namespace
