/*
 * Builds a complete BMP file in memory and then writes it in one call. EncodeBmpImage lays out
 * headers, a palette for grey images, and padded rows from the bottom up; WriteBmpImage only adds
 * the file handling around it.
 */
#include <cstdio>
#include <cstring>

#include "gfx/internal/bmp_format.h"
#include "gfx/bmp_image.h"

using namespace bmp_format;

std::vector<std::uint8_t> EncodeBmpImage(const BMP_IMAGE& image) {
    if (!IsValidBmpImage(image)) return {};
    const bool grey = image.channels == 1;
    const std::size_t rowBytes =
        static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.channels);
    const std::size_t stride = RowStride(image.width, image.channels);
    const std::size_t rows = static_cast<std::size_t>(image.height);
    const std::size_t dataOffset = kHeadersSize + (grey ? kGreyPaletteSize : 0);
    const std::size_t imageSize = stride * rows;

    FileHeader fh;
    // The largest image, 16384 x 16384 in colour, has 805,306,368 pixel bytes, so the sum fits 32
    // bits.
    fh.fileSize = static_cast<std::uint32_t>(dataOffset + imageSize);
    fh.dataOffset = static_cast<std::uint32_t>(dataOffset);
    InfoHeader ih;
    ih.width = image.width;
    ih.height = image.height;
    ih.bitCount = static_cast<std::uint16_t>(image.channels * 8);
    ih.imageSize = static_cast<std::uint32_t>(imageSize);
    ih.coloursUsed = grey ? 256 : 0;
    ih.coloursImportant = grey ? 256 : 0;

    // The zero fill supplies the row padding and the fourth byte of each palette entry, which
    // nothing below writes.
    std::vector<std::uint8_t> file(dataOffset + imageSize, 0);
    EncodeHeaders(fh, ih, std::span<std::uint8_t, kHeadersSize>(file.data(), kHeadersSize));
    if (grey) {
        for (std::size_t i = 0; i < 256; ++i) {
            std::uint8_t* entry = &file[kHeadersSize + i * 4];
            // Entry i is the grey of level i, so a pixel byte is both index and brightness.
            entry[0] = entry[1] = entry[2] = static_cast<std::uint8_t>(i);
        }
    }
    for (std::size_t r = 0; r < rows; ++r)  // bottom row first
        std::memcpy(&file[dataOffset + r * stride], &image.pixels[(rows - 1 - r) * rowBytes],
                    rowBytes);
    return file;
}

bool WriteBmpImage(const char* path, const BMP_IMAGE& image) {
    // Encoding comes before fopen, so an inconsistent image does not truncate an existing file.
    const std::vector<std::uint8_t> file = EncodeBmpImage(image);
    if (file.empty() || path == nullptr) return false;
    std::FILE* f = std::fopen(path, "wb");
    if (f == nullptr) return false;
    bool ok = std::fwrite(file.data(), 1, file.size(), f) == file.size();
    // fclose stands first in the expression so that it runs even after a short write; it also
    // flushes buffered data and can itself fail.
    ok = std::fclose(f) == 0 && ok;
    return ok;
}
