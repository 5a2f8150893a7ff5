/*
 * Turns a packed record into plain pixel bytes: reads the header, sizes the buffer from it, trims
 * a padded stream end and lets LZO expand into the buffer. The result owns its bytes and no longer
 * needs the record.
 */
#include "lcd/image_record.h"

#include <lzo/lzo1x.h>

#include "link/byte_order.h"

namespace {

bool LzoReady() {
    // The static runs lzo_init once, even with several threads calling, and keeps a failure for
    // good.
    static const bool ready = lzo_init() == LZO_E_OK;
    return ready;
}

// Some records count one 0x00 after the end marker 0x11 0x00 0x00; the stream proper ends
// before it. An unpadded stream can never end in these four bytes.
std::size_t StreamLength(const std::uint8_t* stream, std::size_t packedLength) {
    constexpr std::uint8_t kPaddedEnd[] = {0x11, 0x00, 0x00, 0x00};
    // A shorter stream would put tail before its first byte.
    if (packedLength < sizeof kPaddedEnd) return packedLength;
    const std::uint8_t* tail = stream + packedLength - sizeof kPaddedEnd;
    for (std::size_t i = 0; i < sizeof kPaddedEnd; ++i) {
        if (tail[i] != kPaddedEnd[i]) return packedLength;
    }
    // LZO reports input left over after the end marker as an error, so the padding byte must not
    // be counted.
    return packedLength - 1;
}

}  // namespace

ImageRecordHeader ReadImageRecordHeader(const std::uint8_t* record) {
    return {ReadU16Le(record), ReadU16Le(record + 2), ReadU16Le(record + 4)};
}

// The record must really hold the header and packedLength bytes after it; the pointer carries no
// length to check against.
std::optional<ExpandedImage> ExpandImageRecord(const std::uint8_t* record, std::size_t bytesPerPixel) {
    const ImageRecordHeader header = ReadImageRecordHeader(record);
    ExpandedImage image{header.width, header.height, {}};
    const std::size_t size = image.pixelCount() * bytesPerPixel;
    if (size == 0 || !LzoReady()) return std::nullopt;

    image.bytes.resize(size);
    const std::uint8_t* stream = record + kImageRecordHeaderSize;
    // In: the room in the buffer. Out: the bytes written, which the check below compares so that a
    // short image is refused too.
    lzo_uint expanded = size;
    const int status = lzo1x_decompress_safe(stream, StreamLength(stream, header.packedLength), image.bytes.data(),
                                             &expanded, nullptr);
    if (status != LZO_E_OK || expanded != size) return std::nullopt;
    return image;
}
