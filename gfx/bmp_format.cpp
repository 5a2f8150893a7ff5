/*
 * Turns the first bytes of a BMP file into two header structs and back. One table of byte offsets
 * serves both directions, and small helpers move each field in little-endian order, so the layout
 * of the structs in memory does not matter. The decoders check the length once and then read
 * without further tests; they pass the values through unjudged, so type, sizes and bit depth are
 * for the caller to check.
 */
#include "gfx/internal/bmp_format.h"

#include "base/byte_order.h"

namespace bmp_format {
namespace {

// Byte offsets within the file.
constexpr std::size_t kType = 0, kFileSize = 2, kReserved1 = 6, kReserved2 = 8, kDataOffset = 10;
// Counted from the start of the file, not of the info header, so the 14 bytes of the file header
// are already in them.
constexpr std::size_t kInfoSize = 14, kWidth = 18, kHeight = 22, kPlanes = 26, kBitCount = 28,
                      kCompression = 30, kImageSize = 34, kXPelsPerMeter = 38, kYPelsPerMeter = 42,
                      kColoursUsed = 46, kColoursImportant = 50;

std::uint16_t get16(std::span<const std::uint8_t> b, std::size_t at) { return ReadU16Le(&b[at]); }

std::uint32_t get32(std::span<const std::uint8_t> b, std::size_t at) { return ReadU32Le(&b[at]); }

std::int32_t getS32(std::span<const std::uint8_t> b, std::size_t at) {
    // Width and height are signed in BMP: bytes FE FF FF FF read as -2, and a negative height
    // marks rows stored top-down.
    return static_cast<std::int32_t>(get32(b, at));
}

void put16(std::span<std::uint8_t> b, std::size_t at, std::uint32_t v) {
    WriteU16Le(&b[at], static_cast<std::uint16_t>(v));
}

void put32(std::span<std::uint8_t> b, std::size_t at, std::uint32_t v) { WriteU32Le(&b[at], v); }

}  // namespace

std::optional<FileHeader> DecodeFileHeader(std::span<const std::uint8_t> file) {
    if (file.size() < kFileHeaderSize) return std::nullopt;
    return FileHeader{get16(file, kType), get32(file, kFileSize), get16(file, kReserved1),
                      get16(file, kReserved2), get32(file, kDataOffset)};
}

std::optional<InfoHeader> DecodeInfoHeader(std::span<const std::uint8_t> file) {
    if (file.size() < kHeadersSize) return std::nullopt;
    // Filled by position, so the order here must follow the struct's fields.
    return InfoHeader{get32(file, kInfoSize),       getS32(file, kWidth),
                      getS32(file, kHeight),        get16(file, kPlanes),
                      get16(file, kBitCount),       get32(file, kCompression),
                      get32(file, kImageSize),      getS32(file, kXPelsPerMeter),
                      getS32(file, kYPelsPerMeter), get32(file, kColoursUsed),
                      get32(file, kColoursImportant)};
}

void EncodeHeaders(const FileHeader& fileHeader, const InfoHeader& infoHeader,
                   std::span<std::uint8_t, kHeadersSize> out) {
    // The fields run without a gap from byte 0 to 53, so these bytes need no clearing first.
    put16(out, kType, fileHeader.type);
    put32(out, kFileSize, fileHeader.fileSize);
    put16(out, kReserved1, fileHeader.reserved1);
    put16(out, kReserved2, fileHeader.reserved2);
    put32(out, kDataOffset, fileHeader.dataOffset);
    put32(out, kInfoSize, infoHeader.size);
    put32(out, kWidth, static_cast<std::uint32_t>(infoHeader.width));
    put32(out, kHeight, static_cast<std::uint32_t>(infoHeader.height));
    put16(out, kPlanes, infoHeader.planes);
    put16(out, kBitCount, infoHeader.bitCount);
    put32(out, kCompression, infoHeader.compression);
    put32(out, kImageSize, infoHeader.imageSize);
    put32(out, kXPelsPerMeter, static_cast<std::uint32_t>(infoHeader.xPelsPerMeter));
    put32(out, kYPelsPerMeter, static_cast<std::uint32_t>(infoHeader.yPelsPerMeter));
    put32(out, kColoursUsed, infoHeader.coloursUsed);
    put32(out, kColoursImportant, infoHeader.coloursImportant);
}

}  // namespace bmp_format
