/*
 * Checks BMP encoding, parsing, file access, rotation and scaling against a layout and geometry
 * computed separately in the tests. makeImage supplies patterned pixels, the le32 and putLe
 * helpers read or patch header fields in an encoded file, and pixelAt compares single pixels with
 * zeros standing for points outside. Many parser tests start from a valid EncodeBmpImage result
 * and change a few bytes, so they rely on the encoder's layout, which the first two tests pin
 * down. Failures are expected as null, false or an empty byte vector.
 */
#include "gfx/bmp_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Every byte differs from its neighbours, so a shifted row or pixel shows.
BMP_IMAGE makeImage(std::int32_t width, std::int32_t height, std::int32_t channels) {
    BMP_IMAGE image{width, height, channels, {}};
    image.pixels.resize(static_cast<std::size_t>(width * height * channels));
    // The step of 7 is odd, so values repeat only after 256 bytes. The first zero falls at index
    // 73, so in smaller images no real pixel can be taken for the zero fill.
    for (std::size_t i = 0; i < image.pixels.size(); ++i)
        image.pixels[i] = static_cast<std::uint8_t>(i * 7 + 1);
    return image;
}

// The pixel's bytes, or zeros for a point outside the image.
Bytes pixelAt(const BMP_IMAGE& image, int row, int column) {
    const auto c = static_cast<std::size_t>(image.channels);
    if (row < 0 || row >= image.height || column < 0 || column >= image.width) return Bytes(c, 0);
    // Rows in memory follow each other without padding, unlike rows in the file.
    const auto at = (static_cast<std::size_t>(row) * image.width + column) * c;
    return Bytes(image.pixels.begin() + at, image.pixels.begin() + at + c);
}

// A file that cannot be opened gives an empty vector, which then fails the caller's size check.
Bytes readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The top byte is widened before its shift because 0x80 or more would otherwise reach the sign bit
// of an int. Nothing checks the range: b must hold at least at + 4 bytes.
std::uint32_t le32(const Bytes& b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

// Overwrites four existing bytes, lowest first, and does not grow b.
void putLe32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

void putLe16(Bytes& b, std::size_t at, std::uint16_t v) {
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

TEST(BmpImage, WrittenFilesHavePaddedBottomUpRowsAndReadBackUnchanged) {
    testing_support::TempDir dir;
    for (std::int32_t channels : {1, 3}) {
        for (std::int32_t width : {1, 3, 5}) {
            SCOPED_TRACE(testing::Message() << width << " wide, " << channels << " channels");
            const BMP_IMAGE image = makeImage(width, 3, channels);
            // Width times channels names the file, so the 3-wide grey and the 1-wide colour image
            // share image3.bmp. The second write must replace all 1090 bytes of the first with its
            // own 66.
            const auto path = dir.path() / ("image" + std::to_string(width * channels) + ".bmp");
            ASSERT_TRUE(WriteBmpImage(path.c_str(), image));

            const Bytes file = readFile(path);
            const std::size_t rowBytes = static_cast<std::size_t>(width * channels);
            // Rows are padded to a multiple of 4: 3 bytes become 4, 5 become 8, 9 become 12 and 15
            // become 16.
            const std::size_t stride = (rowBytes + 3) / 4 * 4;
            // Both kinds have 54 bytes of headers; grey adds 256 palette entries of 4 bytes, 54 +
            // 1024 = 1078.
            const std::size_t offset = channels == 1 ? 1078 : 54;
            // This has to stop the test on a mismatch, as the loop below forms iterators from
            // offset and stride.
            ASSERT_EQ(file.size(), offset + 3 * stride);
            EXPECT_EQ(le32(file, 2), file.size());
            EXPECT_EQ(le32(file, 10), offset);
            EXPECT_EQ(file[28], channels * 8);
            EXPECT_EQ(le32(file, 34), 3 * stride);
            for (std::size_t r = 0; r < 3; ++r) {
                const auto fileRow = file.begin() + static_cast<std::ptrdiff_t>(offset + r * stride);
                // The file stores the bottom row first, so file row 0 is compared with image row
                // 2.
                const auto imageRow = image.pixels.begin() + static_cast<std::ptrdiff_t>((2 - r) * rowBytes);
                EXPECT_TRUE(std::equal(imageRow, imageRow + static_cast<std::ptrdiff_t>(rowBytes), fileRow))
                    << "file row " << r;
                for (std::size_t p = rowBytes; p < stride; ++p) EXPECT_EQ(fileRow[p], 0) << "padding";
            }

            const auto back = ReadBmpImage(path.c_str());
            ASSERT_NE(back, nullptr);
            EXPECT_EQ(back->width, width);
            EXPECT_EQ(back->height, 3);
            EXPECT_EQ(back->channels, channels);
            EXPECT_EQ(back->pixels, image.pixels);
        }
    }
}

// Palette entry i sits at 54 + 4 x i and holds i in its three colour bytes and 0 in the fourth.
// Entries 0, 128 and 255 are sampled, and the two colour counts at 46 and 50 must both be 256.
TEST(BmpImage, GreyFilesCarryAGreyRampPalette) {
    const Bytes file = EncodeBmpImage(makeImage(2, 2, 1));
    ASSERT_EQ(file.size(), 1078u + 8u);
    EXPECT_EQ(le32(file, 46), 256u);
    EXPECT_EQ(le32(file, 50), 256u);
    EXPECT_EQ(le32(file, 54), 0x00000000u);
    EXPECT_EQ(le32(file, 54 + 4 * 0x80), 0x00808080u);
    EXPECT_EQ(le32(file, 54 + 4 * 255), 0x00FFFFFFu);
}

// Moves the pixels away from the writer's usual place and patches the offset field to match. The
// size field at byte 2 keeps its old value, so the reader must accept a file whose length differs
// from it.
TEST(BmpImage, PixelsAreReadFromTheDataOffset) {
    const struct {
        std::int32_t channels;
        std::size_t gap;  // bytes between where the writer puts the pixels and where they are
        std::int32_t paletteShrink;  // grey files with a palette shorter than 256 entries
    } cases[] = {{3, 16, 0}, {1, 4, 0}, {1, 0, 240 * 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.channels << " channels, gap " << c.gap);
        const BMP_IMAGE image = makeImage(3, 2, c.channels);
        Bytes file = EncodeBmpImage(image);
        const std::size_t offset = le32(file, 10);
        // The 0xEE filler turns up in the pixels if the reader assumes the fixed offsets 54 or
        // 1078.
        file.insert(file.begin() + static_cast<std::ptrdiff_t>(offset), c.gap, 0xEE);
        // Removes the end of the palette: 1078 - 960 = 118 leaves 16 entries. The pixels must
        // still come back as the stored bytes, not looked up in the palette. A shrink of 0 erases
        // nothing.
        file.erase(file.begin() + static_cast<std::ptrdiff_t>(offset) - c.paletteShrink,
                   file.begin() + static_cast<std::ptrdiff_t>(offset));
        putLe32(file, 10, static_cast<std::uint32_t>(offset + c.gap - c.paletteShrink));
        const auto back = ParseBmpImage(file);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->pixels, image.pixels);
    }
}

TEST(BmpImage, TheLastRowMayLackItsPadding) {
    const BMP_IMAGE image = makeImage(3, 2, 3);  // rows of 9 bytes, 3 of padding
    Bytes file = EncodeBmpImage(image);
    // The file drops from 78 to 75 bytes, exactly 54 + 12 + 9. The bytes cut belong to the image's
    // top row, which is stored last.
    file.resize(file.size() - 3);
    const auto back = ParseBmpImage(file);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->pixels, image.pixels);
}

// Each size runs from 1 to 16384; one past is refused although the file holds every pixel.
TEST(BmpImage, SizesAtTheLimitsAreReadAndOnePastIsRefused) {
    const struct {
        std::int32_t width;
        std::int32_t height;
        bool read;
    } cases[] = {{1, 1, true}, {16384, 1, true}, {1, 16384, true}, {16385, 1, false}, {1, 16385, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        // A grey image within the limit, its file then given the case's size and its pixels.
        const BMP_IMAGE image = makeImage(std::min(c.width, 16384), std::min(c.height, 16384), 1);
        Bytes file = EncodeBmpImage(image);
        const std::size_t stride = (static_cast<std::size_t>(c.width) + 3) / 4 * 4;
        const std::size_t pixelBytes = stride * static_cast<std::size_t>(c.height);
        // For sizes within the limit this changes nothing. For 16385 it adds the missing pixels,
        // and the header fields are then set to agree, so the size itself is the only ground left
        // for refusing the file.
        file.resize(1078 + pixelBytes, 0x5A);
        putLe32(file, 2, static_cast<std::uint32_t>(file.size()));
        putLe32(file, 18, static_cast<std::uint32_t>(c.width));
        putLe32(file, 22, static_cast<std::uint32_t>(c.height));
        putLe32(file, 34, static_cast<std::uint32_t>(pixelBytes));
        const auto back = ParseBmpImage(file);
        if (!c.read) {
            EXPECT_EQ(back, nullptr);
            continue;
        }
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->width, c.width);
        EXPECT_EQ(back->height, c.height);
        EXPECT_EQ(back->pixels, image.pixels);
    }
}

// Applies one change at a time to a copy of a valid file and expects null.
TEST(BmpImage, MalformedFilesGiveNull) {
    const Bytes colour = EncodeBmpImage(makeImage(3, 2, 3));  // 54 + 2 x 12 bytes
    const Bytes grey = EncodeBmpImage(makeImage(3, 2, 1));    // 1078 + 2 x 4 bytes
    const struct {
        const char* name;
        const Bytes& base;
        // The cuts are close to the boundary: 74 bytes of the colour file is one short of the 75
        // needed, and 1084 of the grey file one short of 1085. An offset of 0xFFFFFFF0 plus the
        // pixel size wraps to a small number in 32 bits, and a height of 0x80000000 has no
        // positive counterpart in a 32-bit int, so the parser's range checks must cope with both.
        void (*spoil)(Bytes&);
    } cases[] = {
        {"empty", colour, [](Bytes& b) { b.clear(); }},
        {"short header", colour, [](Bytes& b) { b.resize(53); }},
        {"wrong signature", colour, [](Bytes& b) { b[1] = 'A'; }},
        {"core header", colour, [](Bytes& b) { putLe32(b, 14, 12); }},
        {"32 bits", colour, [](Bytes& b) { putLe16(b, 28, 32); }},
        {"16 bits", colour, [](Bytes& b) { putLe16(b, 28, 16); }},
        {"1 bit", grey, [](Bytes& b) { putLe16(b, 28, 1); }},
        {"run-length compressed", grey, [](Bytes& b) { putLe32(b, 30, 1); }},
        {"bit fields", colour, [](Bytes& b) { putLe32(b, 30, 3); }},
        {"zero width", colour, [](Bytes& b) { putLe32(b, 18, 0); }},
        {"zero height", colour, [](Bytes& b) { putLe32(b, 22, 0); }},
        {"negative width", colour, [](Bytes& b) { putLe32(b, 18, static_cast<std::uint32_t>(-3)); }},
        {"top-down", colour, [](Bytes& b) { putLe32(b, 22, static_cast<std::uint32_t>(-2)); }},
        {"most negative height", colour, [](Bytes& b) { putLe32(b, 22, 0x80000000u); }},
        {"width over the limit", grey, [](Bytes& b) { putLe32(b, 18, 16385); }},
        {"height over the limit", grey, [](Bytes& b) { putLe32(b, 22, 16385); }},
        {"huge width", colour, [](Bytes& b) { putLe32(b, 18, 0x7FFFFFFFu); }},
        {"more rows than the file holds", colour, [](Bytes& b) { putLe32(b, 22, 3); }},
        {"truncated pixel data", colour, [](Bytes& b) { b.resize(b.size() - 4); }},
        {"grey data cut", grey, [](Bytes& b) { b.resize(b.size() - 2); }},
        {"offset past the end", colour, [](Bytes& b) { putLe32(b, 10, 200); }},
        {"offset near 4 GiB", colour, [](Bytes& b) { putLe32(b, 10, 0xFFFFFFF0u); }},
        {"offset inside the headers", colour, [](Bytes& b) { putLe32(b, 10, 20); }},
    };
    // If the untouched files did not parse, each null below would prove nothing.
    ASSERT_NE(ParseBmpImage(colour), nullptr);
    ASSERT_NE(ParseBmpImage(grey), nullptr);
    for (const auto& c : cases) {
        // A fresh copy keeps one case's damage out of the next, since base refers to a shared
        // file.
        Bytes file = c.base;
        c.spoil(file);
        EXPECT_EQ(ParseBmpImage(file), nullptr) << c.name;
    }
}

// The printed text is part of the tested behaviour, so rewording a message in the reader fails
// here.
TEST(BmpImage, ReadPrintsTheHeadersOrTheOpenFailure) {
    testing_support::TempDir dir;
    const auto path = dir.path() / "grey.bmp";
    ASSERT_TRUE(WriteBmpImage(path.c_str(), makeImage(2, 2, 1)));

    testing::internal::CaptureStdout();
    EXPECT_NE(ReadBmpImage(path.c_str()), nullptr);
    // The capture must be collected before another starts, because gtest allows one stdout capture
    // at a time.
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("=========================================== \nBMP文件头信息：\n"),
              std::string::npos);
    EXPECT_NE(printed.find("位图数据偏移字节数：1078 \n"), std::string::npos);
    // The doubled backslash expects a literal backslash and n in the output, not a line break.
    EXPECT_NE(printed.find("BMP文件信息头\\n结构体长度：40 \n"), std::string::npos);
    EXPECT_NE(printed.find("重要颜色数：256 \n"), std::string::npos);

    testing::internal::CaptureStdout();
    EXPECT_EQ(ReadBmpImage((dir.path() / "missing.bmp").c_str()), nullptr);
    // The whole output must be this line, so no header text may be printed when the open fails.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Cann't open the file!\n");
    EXPECT_EQ(ReadBmpImage(dir.path().c_str()), nullptr) << "a folder opens but cannot be read";
}

TEST(BmpImage, WriteReportsFailures) {
    testing_support::TempDir dir;
    const BMP_IMAGE image = makeImage(3, 2, 3);
    // The parent folder does not exist, and the writer is expected to fail rather than create it.
    EXPECT_FALSE(WriteBmpImage((dir.path() / "missing" / "x.bmp").c_str(), image));
    // This device exists only on some systems. The first image is 78 bytes, small enough to wait
    // in a stream buffer until the close; the second is over 120000 bytes and reaches the device
    // during the write.
    if (std::filesystem::exists("/dev/full")) {
        EXPECT_FALSE(WriteBmpImage("/dev/full", image)) << "a write that fails on the close";
        EXPECT_FALSE(WriteBmpImage("/dev/full", makeImage(200, 200, 3))) << "on the write";
    }
    BMP_IMAGE inconsistent = image;
    // Leaves 17 bytes where 3 x 2 x 3 = 18 are described.
    inconsistent.pixels.pop_back();
    EXPECT_FALSE(WriteBmpImage((dir.path() / "y.bmp").c_str(), inconsistent));
}

TEST(BmpImage, RotationByZeroCopies) {
    for (std::int32_t channels : {1, 3}) {
        const BMP_IMAGE image = makeImage(4, 3, channels);
        // Whole turns in either direction count as zero and must not lose or shift a pixel.
        for (int degrees : {0, 360, -720}) {
            const auto rotated = RotateBmpImage(image, degrees);
            ASSERT_NE(rotated, nullptr);
            EXPECT_EQ(rotated->width, 4);
            EXPECT_EQ(rotated->height, 3);
            EXPECT_EQ(rotated->pixels, image.pixels) << degrees;
        }
    }
}

// Target (i, j) takes the source at the centre plus (u, v) = (i, j) - centre turned.
TEST(BmpImage, QuarterTurnsAboutTheCentre) {
    // Each row gives the source offset for a target offset. For 90 degrees it is (-v, u): in a 5 x
    // 5 image target (0, 0) has u = v = -2 and reads source (4, 0), so the bottom-left corner
    // moves to the top left, a clockwise turn. 450 must equal 90, and -90 must equal 270.
    const struct {
        int degrees;
        int rowU, rowV, columnU, columnV;  // source offset = (rowU u + rowV v, columnU u + columnV v)
    } turns[] = {
        {90, 0, -1, 1, 0}, {450, 0, -1, 1, 0}, {180, -1, 0, 0, -1}, {270, 0, 1, -1, 0},
        {-90, 0, 1, -1, 0},
    };
    for (std::int32_t channels : {1, 3}) {
        for (std::int32_t size : {5, 4}) {  // an even size turns one edge outside, which stays 0
            const BMP_IMAGE image = makeImage(size, size, channels);
            // For size 4 this is 2, so offsets run from -2 to 1. At 90 degrees target column 0
            // asks for source row 2 + 2 = 4, which is outside, and pixelAt supplies the expected
            // zeros.
            const int mid = size / 2;
            for (const auto& t : turns) {
                SCOPED_TRACE(testing::Message() << t.degrees << " degrees, size " << size
                                                << ", channels " << channels);
                const auto rotated = RotateBmpImage(image, t.degrees);
                ASSERT_NE(rotated, nullptr);
                for (int i = 0; i < size; ++i) {
                    for (int j = 0; j < size; ++j) {
                        const int u = i - mid, v = j - mid;
                        EXPECT_EQ(pixelAt(*rotated, i, j),
                                  pixelAt(image, mid + t.rowU * u + t.rowV * v,
                                          mid + t.columnU * u + t.columnV * v))
                            << i << "," << j;
                    }
                }
            }
        }
    }
}

// Worked by hand: offsets of 0.707 truncate toward the centre, 1.414 to one pixel.
TEST(BmpImage, OtherAnglesTruncateTheSourcePosition) {
    const BMP_IMAGE image = makeImage(3, 3, 1);
    const auto rotated = RotateBmpImage(image, 45);
    ASSERT_NE(rotated, nullptr);
    // Entries are {row, column} of the source. Target (0, 1) has offsets of -0.707 both ways,
    // which become 0 and give (1, 1). Truncating after adding the centre would turn 0.293 into 0
    // and pick (0, 0), so the offset has to be truncated first.
    const int source[3][3][2] = {
        {{1, 0}, {1, 1}, {0, 1}},
        {{1, 1}, {1, 1}, {1, 1}},
        {{2, 1}, {1, 1}, {1, 2}},
    };
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(pixelAt(*rotated, i, j), pixelAt(image, source[i][j][0], source[i][j][1]))
                << i << "," << j;
    }
}

// Expected pixels come from dividing the target position by the factor. The new size is rounded to
// the nearest pixel: 5 x 0.5 = 2.5 gives 3.
TEST(BmpImage, ScalingTruncatesGreyAndRoundsColour) {
    const struct {
        std::int32_t width, height;
        double fx, fy;
        std::int32_t newWidth, newHeight;
    } cases[] = {{10, 10, 2, 2, 20, 20}, {4, 6, 2, 0.5, 8, 3}, {5, 3, 0.5, 1, 3, 3}};
    for (const auto& c : cases) {
        for (std::int32_t channels : {1, 3}) {
            SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " by " << c.fx << ","
                                            << c.fy << ", channels " << channels);
            const BMP_IMAGE image = makeImage(c.width, c.height, channels);
            const auto scaled = ScaleBmpImage(image, c.fx, c.fy);
            ASSERT_NE(scaled, nullptr);
            ASSERT_EQ(scaled->width, c.newWidth);
            ASSERT_EQ(scaled->height, c.newHeight);
            EXPECT_EQ(scaled->channels, channels);
            // Colour adds a half before truncating and grey does not, so the two kinds take
            // different source pixels at the same factor.
            const double rounding = channels == 3 ? 0.5 : 0;
            for (int i = 0; i < c.newHeight; ++i) {
                for (int j = 0; j < c.newWidth; ++j) {
                    const int row = static_cast<int>(i / c.fy + rounding);
                    const int column = static_cast<int>(j / c.fx + rounding);
                    EXPECT_EQ(pixelAt(*scaled, i, j), pixelAt(image, row, column)) << i << "," << j;
                }
            }
        }
    }

    // Fixed examples guard against the formula above sharing a mistake with the code. At factor 2,
    // target column 1 maps to 0.5, which is 0 for grey and 1 for colour. Column 19 gives 9.5 + 0.5
    // = 10 for colour, one past the last column, so it is zero.
    const BMP_IMAGE grey = makeImage(10, 10, 1);
    const BMP_IMAGE colour = makeImage(10, 10, 3);
    EXPECT_EQ(pixelAt(*ScaleBmpImage(grey, 2, 2), 0, 1), pixelAt(grey, 0, 0));
    EXPECT_EQ(pixelAt(*ScaleBmpImage(colour, 2, 2), 0, 1), pixelAt(colour, 0, 1));
    EXPECT_EQ(pixelAt(*ScaleBmpImage(colour, 2, 2), 0, 19), Bytes(3, 0)) << "source column 10";
}

// NaN needs its own rows because its comparisons with numbers are false, so a test such as fx <= 0
// lets it through.
TEST(BmpImage, ScalingRefusesBadFactorsAndSizes) {
    const BMP_IMAGE image = makeImage(10, 10, 3);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        // With 10 pixels a side, 1639 gives 16390, over the limit of 16384, and 0.04 gives 0.4,
        // which rounds to no pixels.
        double fx, fy;
    } cases[] = {{0, 1}, {1, 0}, {-1, 1}, {1, -2}, {nan, 1}, {1, nan}, {inf, 1},
                 {1639, 1}, {1, 1639}, {0.04, 1}, {1, 0.04}};
    for (const auto& c : cases) EXPECT_EQ(ScaleBmpImage(image, c.fx, c.fy), nullptr) << c.fx << "," << c.fy;
    // The nearest accepted sizes: 10 x 1638.4 = 16384, and 10 x 0.05 = 0.5 rounds up to 1.
    EXPECT_NE(ScaleBmpImage(image, 1638.4, 0.05), nullptr) << "16384 x 1 is within the limit";
}

// Rotation, scaling and encoding each have to check the image themselves, as BMP_IMAGE's fields
// can be set to anything.
TEST(BmpImage, InconsistentImagesAreRefused) {
    const BMP_IMAGE good = makeImage(3, 2, 3);
    BMP_IMAGE shortPixels = good;
    shortPixels.pixels.pop_back();
    BMP_IMAGE twoChannels = good;
    twoChannels.channels = 2;
    BMP_IMAGE negative = good;
    // Both signs cancel: -3 x -2 x 3 is 18, the true pixel count, so comparing the product with
    // the vector's size is not enough.
    negative.width = -3;
    negative.height = -2;
    for (const BMP_IMAGE* bad : {&shortPixels, &twoChannels, &negative}) {
        EXPECT_EQ(RotateBmpImage(*bad, 90), nullptr);
        EXPECT_EQ(ScaleBmpImage(*bad, 2, 2), nullptr);
        EXPECT_TRUE(EncodeBmpImage(*bad).empty());
    }
}

}  // namespace
