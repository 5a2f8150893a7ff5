/*
 * Saves the drawn panel as a bitmap and checks it at known byte offsets, then makes the writer
 * fail in two ways. Two opposite corners carry different colours, so a flipped image or swapped
 * channels would show. The failure tests pass pixels straight to the writer.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "lcd/internal/bmp_file_writer.h"
#include "lcd/panel.h"
#include "tests/support/panel_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

std::vector<std::uint8_t> readFile(const std::filesystem::path& path) {
    // A missing file gives an empty vector, so the size assertion stops the test before the header
    // is indexed.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

class Screenshot : public testing_support::PanelFixture {
protected:
    testing_support::TempDir dir;
};

TEST_F(Screenshot, WritesAnUprightTrueColourBmpOfThePanel) {
    canvas.setPixel(0, 0, 0x000000FF);      // red, top left
    canvas.setPixel(479, 319, 0x00FF0000);  // blue, bottom right
    {
        testing_support::ScopedCurrentDir here(dir.path());
        for (int swap : {1, 0}) {  // both flags give true colours
            ASSERT_TRUE(LcdSaveScreenshot(swap));
            const auto file = readFile(dir.path() / "ScreenShoot.bmp");
            // 480 * 320 pixels of 4 bytes make 614400, and the 54 bytes before them bring the file
            // to 614454.
            ASSERT_EQ(file.size(), 614454u);
            EXPECT_EQ(file[0], 'B');
            EXPECT_EQ(file[1], 'M');
            EXPECT_EQ(le32(file, 2), 614454u);
            EXPECT_EQ(le32(file, 10), 54u);
            EXPECT_EQ(le32(file, 18), 480u);
            EXPECT_EQ(le32(file, 22), 320u);
            EXPECT_EQ(file[28], 32);
            EXPECT_EQ(le32(file, 34), 614400u);
            // Rows bottom-up: the top-left pixel is the first of the last row.
            EXPECT_EQ(le32(file, 54 + 319 * 480 * 4), 0x00FF0000u);
            // The first stored row is the panel's bottom one, so its pixel 479 is the blue corner,
            // with red and blue exchanged against the canvas value.
            EXPECT_EQ(le32(file, 54 + 479 * 4), 0x000000FFu);
            EXPECT_EQ(le32(file, 54 + 4), 0x00FFFFFFu);
        }
    }
}

TEST_F(Screenshot, WriterReportsAFileItCannotCreate) {
    const std::uint32_t pixel = 0;
    EXPECT_FALSE(WriteBmpFile((dir.path() / "missing" / "x.bmp").c_str(), &pixel, 1, 1, 32));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing"));
}

TEST_F(Screenshot, WriterReportsAFullDevice) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    // The device opens but takes no data, so the failure must come from writing, not from opening.
    std::vector<std::uint32_t> pixels(64 * 64);
    EXPECT_FALSE(WriteBmpFile("/dev/full", pixels.data(), 64, 64, 32));
}

}  // namespace
