#include "gfx/image_record.h"

#include <lzo/lzo1x.h>

#include <algorithm>
#include <cstring>
#include <list>

#include "base/byte_order.h"

namespace {

bool LzoReady() {
    static const bool ready = lzo_init() == LZO_E_OK;
    return ready;
}

// Some records count one 0x00 after the end marker 0x11 0x00 0x00; the stream proper ends
// before it. An unpadded stream can never end in these four bytes.
std::size_t StreamLength(const std::uint8_t* stream, std::size_t packedLength) {
    constexpr std::uint8_t kPaddedEnd[] = {0x11, 0x00, 0x00, 0x00};
    if (packedLength < sizeof kPaddedEnd) return packedLength;
    const std::uint8_t* tail = stream + packedLength - sizeof kPaddedEnd;
    for (std::size_t i = 0; i < sizeof kPaddedEnd; ++i) {
        if (tail[i] != kPaddedEnd[i]) return packedLength;
    }
    return packedLength - 1;
}

ExpandedImageRef Expand(const std::uint8_t* record, std::size_t bytesPerPixel) {
    const ImageRecordHeader header = ReadImageRecordHeader(record);
    auto image = std::make_shared<ExpandedImage>();
    image->width = header.width;
    image->height = header.height;
    const std::size_t size = image->pixelCount() * bytesPerPixel;
    if (size == 0 || !LzoReady()) return nullptr;

    image->bytes.resize(size);
    const std::uint8_t* stream = record + kImageRecordHeaderSize;
    lzo_uint expanded = size;
    const int status = lzo1x_decompress_safe(stream, StreamLength(stream, header.packedLength),
                                             image->bytes.data(), &expanded, nullptr);
    if (status != LZO_E_OK || expanded != size) return nullptr;
    return image;
}

// The packed record is kept beside its pixels: a record at a reused address (a test's buffer)
// must not be mistaken for the one expanded before.
struct CacheEntry {
    const std::uint8_t* record;
    std::size_t bytesPerPixel;
    std::vector<std::uint8_t> packed;  // header and stream
    ExpandedImageRef image;

    // The header is compared first, so the stream compared after it lies within r.
    bool matches(const std::uint8_t* r, std::size_t bpp) const {
        return record == r && bytesPerPixel == bpp && std::memcmp(packed.data(), r, kImageRecordHeaderSize) == 0 &&
               std::memcmp(packed.data() + kImageRecordHeaderSize, r + kImageRecordHeaderSize,
                           packed.size() - kImageRecordHeaderSize) == 0;
    }
};

// Most recently used first.
struct ExpandedImageCache {
    std::list<CacheEntry> entries;
    std::size_t bytes = 0;

    void evictTo(std::size_t maxEntries, std::size_t maxBytes) {
        while (!entries.empty() && (entries.size() > maxEntries || bytes > maxBytes)) {
            bytes -= entries.back().image->bytes.size();
            entries.pop_back();
        }
    }
};

ExpandedImageCache& ThreadCache() {
    thread_local ExpandedImageCache cache;
    return cache;
}

}  // namespace

ImageRecordHeader ReadImageRecordHeader(const std::uint8_t* record) {
    return {ReadU16Le(record), ReadU16Le(record + 2), ReadU16Le(record + 4)};
}

ExpandedImageRef ExpandImageRecord(const std::uint8_t* record, std::size_t bytesPerPixel) {
    ExpandedImageCache& cache = ThreadCache();
    const auto hit = std::find_if(cache.entries.begin(), cache.entries.end(),
                                  [&](const CacheEntry& e) { return e.matches(record, bytesPerPixel); });
    if (hit != cache.entries.end()) {
        cache.entries.splice(cache.entries.begin(), cache.entries, hit);
        return hit->image;
    }
    ExpandedImageRef image = Expand(record, bytesPerPixel);
    if (image == nullptr || image->bytes.size() > kExpandedImageCacheBytes) return image;

    const std::size_t packedSize = kImageRecordHeaderSize + ReadImageRecordHeader(record).packedLength;
    cache.entries.push_front({record, bytesPerPixel, std::vector<std::uint8_t>(record, record + packedSize), image});
    cache.bytes += image->bytes.size();
    cache.evictTo(kExpandedImageCacheEntries, kExpandedImageCacheBytes);
    return image;
}

std::size_t ExpandedImageCacheEntryCount() { return ThreadCache().entries.size(); }

void ClearExpandedImageCache() {
    ExpandedImageCache& cache = ThreadCache();
    cache.entries.clear();
    cache.bytes = 0;
}
