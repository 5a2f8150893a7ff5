#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

// An 8-bit grey or 24-bit colour image in memory, as the BMP routines read and write it.
struct BMP_IMAGE {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t channels = 0;          // 1 grey, 3 colour (blue, green, red)
    std::vector<std::uint8_t> pixels;   // width x channels bytes a row, top row first
};

// Largest width and height the routines accept or produce.
constexpr std::int32_t kBmpMaxDimension = 16384;

// Prints the headers to the console and decodes the file; null when it cannot be opened,
// is not an uncompressed 8-bit or 24-bit bottom-up BMP, or is shorter than its headers say.
std::unique_ptr<BMP_IMAGE> ReadBmpImage(const char* path);

// The decoding of ReadBmpImage over the bytes of a whole file, silent.
std::unique_ptr<BMP_IMAGE> ParseBmpImage(std::span<const std::uint8_t> file);

// The results are new images; null when the input is not a consistent image.
std::unique_ptr<BMP_IMAGE> RotateBmpImage(const BMP_IMAGE& image, int degrees);
// Null also for a factor that is not above 0 or a result size outside 1..kBmpMaxDimension.
std::unique_ptr<BMP_IMAGE> ScaleBmpImage(const BMP_IMAGE& image, double fx, double fy);

// The bytes of the BMP file WriteBmpImage writes; empty for an inconsistent image.
std::vector<std::uint8_t> EncodeBmpImage(const BMP_IMAGE& image);
// True only when the whole file was written and closed.
bool WriteBmpImage(const char* path, const BMP_IMAGE& image);

// Channels 1 or 3, both sizes within 1..kBmpMaxDimension and a pixel buffer of that size.
bool IsValidBmpImage(const BMP_IMAGE& image);
