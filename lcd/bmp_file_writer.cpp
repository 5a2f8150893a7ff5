/*
 * Builds the header in memory, then writes it and the caller's pixel bytes through one stdio
 * stream. Any failed step turns the result false.
 */
#include "lcd/internal/bmp_file_writer.h"

#include <array>
#include <cstdio>

#include "base/byte_order.h"

bool WriteBmpFile(const char* path, const void* pixels, std::uint32_t width, std::uint32_t height,
                  std::uint16_t bitsPerPixel) {
    // Taken in 64 bits so that the check below can see a size the 32-bit header fields cannot
    // hold: 40000 x 40000 at 24 bits is 4,800,000,000 bytes. It refuses before the file is opened,
    // so an existing file stays untouched.
    const std::uint64_t imageSize = std::uint64_t{width} * (bitsPerPixel / 8u) * height;
    if (imageSize + 54 > 0xFFFFFFFFu) return false;

    std::array<std::uint8_t, 54> header{};
    header[0] = 'B';
    header[1] = 'M';
    WriteU32Le(&header[2], static_cast<std::uint32_t>(imageSize + 54));
    WriteU32Le(&header[10], 54);
    WriteU32Le(&header[14], 40);
    WriteU32Le(&header[18], width);
    WriteU32Le(&header[22], height);
    WriteU16Le(&header[26], 1);
    WriteU16Le(&header[28], bitsPerPixel);
    WriteU32Le(&header[34], static_cast<std::uint32_t>(imageSize));

    std::FILE* f = std::fopen(path, "wb");
    if (f == nullptr) return false;
    bool ok = std::fwrite(header.data(), 1, header.size(), f) == header.size();
    if (ok && imageSize > 0) ok = std::fwrite(pixels, 1, imageSize, f) == imageSize;
    // The close comes first so that it runs even after a failed write; it also flushes, so its own
    // failure counts.
    ok = (std::fclose(f) == 0) && ok;
    return ok;
}
