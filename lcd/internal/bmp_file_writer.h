#pragma once

#include <cstdint>

// Writes an uncompressed BMP: 54-byte header, then the caller's rows unchanged (bottom-up,
// not padded). True only when the whole file was written and closed.
bool WriteBmpFile(const char* path, const void* pixels, std::uint32_t width, std::uint32_t height,
                  std::uint16_t bitsPerPixel);
