#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "gfx/bmp_image.h"

namespace {

bool samePicture(const BMP_IMAGE& a, const BMP_IMAGE& b) {
    return a.width == b.width && a.height == b.height && a.channels == b.channels &&
           a.pixels == b.pixels;
}

}  // namespace

// Any input gives null or a consistent image, which the writer encodes back to the same
// picture and which rotation and scaling accept. The reserved header bytes, which the parser
// ignores, choose the angle and the factors.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto image = ParseBmpImage({data, size});
    if (!image) return 0;
    if (!IsValidBmpImage(*image)) std::abort();

    const auto again = ParseBmpImage(EncodeBmpImage(*image));
    if (!again || !samePicture(*image, *again)) std::abort();

    const int degrees = static_cast<std::int16_t>(data[6] | data[7] << 8);
    const auto rotated = RotateBmpImage(*image, degrees);
    if (!rotated || rotated->width != image->width || rotated->height != image->height ||
        !IsValidBmpImage(*rotated))
        std::abort();

    const double fx = 0.25 + (data[8] & 15) / 4.0;  // 0.25 to 4
    const double fy = 0.25 + (data[9] & 15) / 4.0;
    const auto scaled = ScaleBmpImage(*image, fx, fy);
    if (scaled && !IsValidBmpImage(*scaled)) std::abort();
    return 0;
}
