/*
 * Checks the two record formats of the image packer. A packed image starts with six bytes, holding
 * width, height and stream length as 16-bit values with the low byte first, and an LZO stream
 * follows. A mono bitmap has only the two sizes and then its plain rows.
 */
#include "tools/lcdgen/record_packer.h"

#include <lzo/lzo1x.h>

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tools/lcdgen/lcdgen_error.h"

namespace {

// The seed is fixed, so the bytes are the same on each run.
std::vector<std::uint8_t> Noise(std::size_t n) {
    std::mt19937 random(7);
    std::vector<std::uint8_t> bytes(n);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
    return bytes;
}

TEST(LcdgenRecordPacker, WritesTheHeaderAndAStreamThatExpandsBack) {
    std::vector<std::uint8_t> pixels = Noise(300 * 2 * 2);
    // A long run of one value after the noise gives the stream both literal and repeated parts.
    pixels.resize(pixels.size() + 4000, 0x5A);
    const int width = 300;
    const int height = static_cast<int>(pixels.size() / 2 / width);
    // Cuts the data to whole rows: 5,200 bytes hold 8 full rows of 600, so 4,800 remain.
    pixels.resize(static_cast<std::size_t>(width) * height * 2);
    const std::vector<std::uint8_t> record = PackImageRecord("g_Test", width, height, pixels);
    ASSERT_GE(record.size(), 6u);
    EXPECT_EQ(record[0] | record[1] << 8, width);
    EXPECT_EQ(record[2] | record[3] << 8, height);
    const std::size_t packed = record[4] | record[5] << 8;
    EXPECT_EQ(packed, record.size() - 6);
    std::vector<std::uint8_t> expanded(pixels.size());
    // Goes in as the room available and comes back as the number of bytes written.
    lzo_uint length = expanded.size();
    ASSERT_EQ(lzo1x_decompress_safe(record.data() + 6, packed, expanded.data(), &length, nullptr), LZO_E_OK);
    EXPECT_EQ(length, pixels.size());
    EXPECT_EQ(expanded, pixels);
}

TEST(LcdgenRecordPacker, RefusesAStreamLongerThanItsLengthField) {
    // 256 x 256 alpha noise does not compress: its stream passes 65,535 bytes.
    try {
        PackImageRecord("g_Noise", 256, 256, Noise(256 * 256));
        FAIL() << "packed";
    } catch (const LcdgenError& e) {
        EXPECT_NE(std::string(e.what()).find("g_Noise: packs to"), std::string::npos) << e.what();
    }
    // The same size of one value packs small.
    EXPECT_LT(PackImageRecord("g_Flat", 256, 256, std::vector<std::uint8_t>(256 * 256, 0)).size(), kMaxPackedLength);
}

TEST(LcdgenRecordPacker, MonoBitmapIsItsSizeThenItsRows) {
    // 264 is 0x0108, so the width needs both of its bytes and shows their order.
    EXPECT_EQ(MonoBitmap(264, 2, {0xAA, 0x55}), (std::vector<std::uint8_t>{0x08, 0x01, 0x02, 0x00, 0xAA, 0x55}));
}

}  // namespace
