#include "lcd/bmp_file_writer.h"

#include <array>
#include <cstdio>

namespace {

void put16(std::uint8_t* at, std::uint32_t v) {
    at[0] = static_cast<std::uint8_t>(v);
    at[1] = static_cast<std::uint8_t>(v >> 8);
}

void put32(std::uint8_t* at, std::uint32_t v) {
    put16(at, v);
    put16(at + 2, v >> 16);
}

}  // namespace

bool WriteBmpFile(const char* path, const void* pixels, std::uint32_t width, std::uint32_t height,
                  std::uint16_t bitsPerPixel) {
    const std::uint64_t imageSize = std::uint64_t{width} * (bitsPerPixel / 8u) * height;
    if (imageSize + 54 > 0xFFFFFFFFu) return false;

    std::array<std::uint8_t, 54> header{};
    header[0] = 'B';
    header[1] = 'M';
    put32(&header[2], static_cast<std::uint32_t>(imageSize + 54));
    put32(&header[10], 54);
    put32(&header[14], 40);
    put32(&header[18], width);
    put32(&header[22], height);
    put16(&header[26], 1);
    put16(&header[28], bitsPerPixel);
    put32(&header[34], static_cast<std::uint32_t>(imageSize));

    std::FILE* f = std::fopen(path, "wb");
    if (f == nullptr) return false;
    bool ok = std::fwrite(header.data(), 1, header.size(), f) == header.size();
    if (ok && imageSize > 0) ok = std::fwrite(pixels, 1, imageSize, f) == imageSize;
    ok = (std::fclose(f) == 0) && ok;
    return ok;
}
