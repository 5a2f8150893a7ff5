/*
 * Exercises the two table writers, which read pixels from one canvas, write them as C source text
 * and redraw them on a second canvas. The writers take no path, so the fixture makes a temporary
 * directory current and the tests read arc64.txt and ppx.txt back from there. Both canvases start
 * black, which counts as nothing to sample, so only pixels set by a test reach a table or the
 * overlay.
 */
#include "workbench/developer/panel_sampling.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/whole_file.h"
#include "tests/support/temp_dir.h"

namespace {

using platform::Canvas;
using testing_support::ScopedCurrentDir;
using testing_support::TempDir;

constexpr platform::COLORREF kBlack = 0;
constexpr platform::COLORREF kGrey = 0x00808080;

std::string repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// Member order matters: dir must exist before current takes its path, and current is destroyed
// before dir. The overlay is taller than the page because the redrawn arc reaches row 138 + 31 =
// 169.
class PanelSampling : public testing::Test {
protected:
    std::string file(const char* name) { return ReadWholeText((dir.path() / name).string()).value_or("<none>"); }

    TempDir dir;
    ScopedCurrentDir current{dir.path()};
    Canvas page{240, 160, kBlack};
    Canvas overlay{240, 180, kBlack};
};

TEST_F(PanelSampling, ArcOfBlackAreaIsAnEmptyTable) {
    ASSERT_TRUE(WriteArc64Table(page, overlay));
    // One line break for each whole angle from 0 to 90, hence 91 even with no pixels.
    EXPECT_EQ(file("arc64.txt"),
              "static const _ARC_PIXEL_S g_Arc64Pixels[0] = {\r\n" + repeat("\r\n", 91) + "};\r\n");
}

TEST_F(PanelSampling, ArcPixelsAreOrderedByAngleAndDrawnLower) {
    page.setPixel(20 + 31, 10 + 5, 0x10);   // column 31: 90
    page.setPixel(20 + 3, 10 + 31, 0x20);   // row 31: 0
    page.setPixel(20 + 0, 10 + 0, 0x000030);  // on the diagonal: 45
    ASSERT_TRUE(WriteArc64Table(page, overlay));
    const std::string text = file("arc64.txt");
    // Entries are x, y, value, angle, relative to (20,10). Angles 1 to 44 and 46 to 89 are empty
    // and give the two runs of 44 breaks.
    EXPECT_EQ(text, "static const _ARC_PIXEL_S g_Arc64Pixels[3] = {\r\n{3,31,32,0},\r\n" + repeat("\r\n", 44) +
                        "{0,0,48,45},\r\n" + repeat("\r\n", 44) + "{31,5,16,90},\r\n};\r\n");
    EXPECT_EQ(overlay.getPixel(20 + 31, 138 + 5), 0x10u);
    EXPECT_EQ(overlay.getPixel(20 + 3, 138 + 31), 0x20u);
}

TEST_F(PanelSampling, NeedleMarksTraceRunsRowByRow) {
    // Mark 0 starts at (20,53): 17 pixels on its row, then 2 on the next.
    for (int i = 0; i < 17; ++i) page.setPixel(20 + i, 53, kGrey);
    page.setPixel(20, 54, 0x40);
    page.setPixel(21, 54, 0x41);
    // Mark 1 starts at (35,57); its next run starts one pixel to the left.
    page.setPixel(35, 57, 0x50);
    page.setPixel(34, 58, 0x51);
    page.setPixel(35, 58, 0x52);
    ASSERT_TRUE(WriteNeedleTable(page, overlay));
    // Each entry is mark, pixel count, index of its first pixel: mark 0 has 17 + 2 = 19 pixels, so
    // mark 1 starts at 19 and the empty marks at 19 + 3 = 22.
    std::string data = "{0,19,0},{1,3,19},";
    for (int k = 2; k < 26; ++k) data += "{" + std::to_string(k) + ",0,22},";
    std::string pixels;
    for (int i = 0; i < 16; ++i) pixels += "{" + std::to_string(i) + ",43,128},";
    pixels += "\r\n{16,43,128},{0,44,64},{1,44,65},{15,47,80},{14,48,81},{15,48,82},";
    EXPECT_EQ(file("ppx.txt"), "static const NEEDLE_DATA g_MarkData[] = {\r\n" + data +
                                   "};\r\nstatic const NEEDLE_PIXEL g_MarkPixel[] = {\r\n" + pixels + "};\r\n");
    EXPECT_EQ(overlay.getPixel(20, 143), kGrey);
    // The needle is redrawn 90 rows lower, with the sampled byte 0x41 repeated in all three
    // channels.
    EXPECT_EQ(overlay.getPixel(21, 144), 0x00414141u);
}

TEST_F(PanelSampling, NeedleStoreStopsAt16384Pixels) {
    page.clear(0x00FFFFFF);
    ASSERT_TRUE(WriteNeedleTable(page, overlay));
    const std::string text = file("ppx.txt");
    const std::size_t pixels = text.find("g_MarkPixel");
    std::size_t stored = 0;
    // The search starts behind the mark table, and the closing "};" does not match, so only pixel
    // entries count.
    for (std::size_t at = text.find("},", pixels); at != std::string::npos; at = text.find("},", at + 1)) ++stored;
    EXPECT_EQ(stored, 16384u);
    EXPECT_NE(text.find("{25,0,16384},"), std::string::npos);  // marks after the store filled count 0
}

TEST_F(PanelSampling, FileThatCannotBeCreatedWritesAndDrawsNothing) {
    std::filesystem::create_directory(dir.path() / "arc64.txt");
    std::filesystem::create_directory(dir.path() / "ppx.txt");
    // Both pixels lie where a writer samples, so a black overlay shows that nothing was drawn.
    page.setPixel(25, 15, kGrey);
    page.setPixel(20, 53, kGrey);
    EXPECT_FALSE(WriteArc64Table(page, overlay));
    EXPECT_FALSE(WriteNeedleTable(page, overlay));
    for (int y = 0; y < overlay.height(); ++y) {
        for (int x = 0; x < overlay.width(); ++x) ASSERT_EQ(overlay.getPixel(x, y), kBlack) << x << "," << y;
    }
}

}  // namespace
