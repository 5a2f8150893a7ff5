/*
 * Checks, rotates and scales images held as packed rows of one or three bytes a pixel. Both
 * transforms refuse an invalid image with null, make a zeroed target, then go over the target's
 * pixels and look up a source point for each, which avoids the holes that mapping source to target
 * would leave. The source is not changed, and the caller owns the result.
 */
#include "gfx/bmp_image.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace {

// The byte where pixel (row, column) starts; callers keep both inside the image.
std::size_t offsetOf(const BMP_IMAGE& image, std::size_t row, std::size_t column) {
    const auto width = static_cast<std::size_t>(image.width);
    return (row * width + column) * static_cast<std::size_t>(image.channels);
}

std::unique_ptr<BMP_IMAGE> blankImage(std::int32_t width, std::int32_t height,
                                      std::int32_t channels) {
    auto image = std::make_unique<BMP_IMAGE>();
    image->width = width;
    image->height = height;
    image->channels = channels;
    // Row height, column 0 is one past the last pixel, so its offset is the whole size in bytes;
    // the three fields must be set before it is worked out.
    image->pixels.assign(offsetOf(*image, static_cast<std::size_t>(height), 0), 0);
    return image;
}

// A source point outside the image leaves the target pixel 0.
void copyPixel(const BMP_IMAGE& from, double row, double column, BMP_IMAGE& to, std::int32_t i,
               std::int32_t j) {
    if (row < 0 || row >= from.height || column < 0 || column >= from.width) return;
    std::memcpy(&to.pixels[offsetOf(to, static_cast<std::size_t>(i), static_cast<std::size_t>(j))],
                &from.pixels[offsetOf(from, static_cast<std::size_t>(row),
                                      static_cast<std::size_t>(column))],
                static_cast<std::size_t>(from.channels));
}

// Quarter turns take exact sines and cosines: computed ones are a hair off 0 and 1, which
// truncation turns into whole quadrants moved by a pixel.
std::pair<double, double> sinCos(int degrees) {
    if (degrees % 90 == 0) {
        static constexpr std::pair<double, double> kQuarterTurns[] = {
            {0, 1}, {1, 0}, {0, -1}, {-1, 0}};
        // Brings negative turns into 0..3: -90 gives -1, then 3, the pair {-1, 0}.
        return kQuarterTurns[((degrees / 90) % 4 + 4) % 4];
    }
    const double t = degrees * 3.1415926 / 180;
    return {std::sin(t), std::cos(t)};
}

}  // namespace

bool IsValidBmpImage(const BMP_IMAGE& image) {
    // The range tests come first, so the size is worked out only from positive, bounded
    // dimensions.
    return (image.channels == 1 || image.channels == 3) && image.width >= 1 &&
           image.width <= kBmpMaxDimension && image.height >= 1 &&
           image.height <= kBmpMaxDimension &&
           image.pixels.size() == offsetOf(image, static_cast<std::size_t>(image.height), 0);
}

std::unique_ptr<BMP_IMAGE> RotateBmpImage(const BMP_IMAGE& image, int degrees) {
    if (!IsValidBmpImage(image)) return nullptr;
    auto rotated = blankImage(image.width, image.height, image.channels);
    const auto [s, c] = sinCos(degrees);
    const std::int32_t midRow = image.height / 2;
    const std::int32_t midColumn = image.width / 2;
    for (std::int32_t i = 0; i < image.height; ++i) {
        for (std::int32_t j = 0; j < image.width; ++j) {
            // At 90 degrees the source is (midRow - v, midColumn + u). In a 4 x 4 image pixel (0,
            // 1) reads (3, 0), while column 0 asks for row 4 and stays 0.
            const double u = i - midRow;
            const double v = j - midColumn;
            copyPixel(image, midRow + std::trunc(u * c - v * s),
                      midColumn + std::trunc(v * c + u * s), *rotated, i, j);
        }
    }
    return rotated;
}

std::unique_ptr<BMP_IMAGE> ScaleBmpImage(const BMP_IMAGE& image, double fx, double fy) {
    // Written as !(f > 0) so that NaN is refused too.
    if (!IsValidBmpImage(image) || !(fx > 0) || !(fy > 0)) return nullptr;
    const double width = std::trunc(image.width * fx + 0.5);
    const double height = std::trunc(image.height * fy + 0.5);
    // Tested as doubles, since casting a value too large for int32 would be undefined.
    if (!(width >= 1 && width <= kBmpMaxDimension && height >= 1 && height <= kBmpMaxDimension))
        return nullptr;
    auto scaled = blankImage(static_cast<std::int32_t>(width), static_cast<std::int32_t>(height),
                             image.channels);
    // Grey images truncate to the source pixel, colour images round to the nearest one.
    const double rounding = image.channels == 3 ? 0.5 : 0.0;
    for (std::int32_t i = 0; i < scaled->height; ++i) {
        // When a row of 3 is doubled, colour columns 0 to 4 read 0, 1, 1, 2, 2 and column 5 asks
        // for 3, so it stays 0; grey reads 0, 0, 1, 1, 2, 2.
        for (std::int32_t j = 0; j < scaled->width; ++j)
            copyPixel(image, std::trunc(i / fy + rounding), std::trunc(j / fx + rounding), *scaled,
                      i, j);
    }
    return scaled;
}
