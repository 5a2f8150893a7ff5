#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// The BMP file layout shared by the image reader and writer; all fields little-endian.
namespace bmp_format {

constexpr std::uint16_t kSignature = 0x4D42;  // "BM"
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::size_t kHeadersSize = kFileHeaderSize + kInfoHeaderSize;
constexpr std::size_t kGreyPaletteSize = 256 * 4;
// Files beyond this are refused unread; the largest accepted image needs about 805 MB.
constexpr std::size_t kMaxFileSize = std::size_t{1} << 30;

struct FileHeader {
    std::uint16_t type = kSignature;
    std::uint32_t fileSize = 0;
    std::uint16_t reserved1 = 0;
    std::uint16_t reserved2 = 0;
    std::uint32_t dataOffset = 0;
};

struct InfoHeader {
    std::uint32_t size = kInfoHeaderSize;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint16_t planes = 1;
    std::uint16_t bitCount = 0;
    std::uint32_t compression = 0;
    std::uint32_t imageSize = 0;
    std::int32_t xPelsPerMeter = 0;
    std::int32_t yPelsPerMeter = 0;
    std::uint32_t coloursUsed = 0;
    std::uint32_t coloursImportant = 0;
};

// Null when the file is shorter than the header.
std::optional<FileHeader> DecodeFileHeader(std::span<const std::uint8_t> file);
std::optional<InfoHeader> DecodeInfoHeader(std::span<const std::uint8_t> file);

void EncodeHeaders(const FileHeader& fileHeader, const InfoHeader& infoHeader,
                   std::span<std::uint8_t, kHeadersSize> out);

// Bytes a file row takes: the pixel bytes padded to a multiple of 4.
constexpr std::size_t RowStride(std::int32_t width, std::int32_t channels) {
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(channels);
    return (bytes + 3) & ~std::size_t{3};
}

}  // namespace bmp_format
