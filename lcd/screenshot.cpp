#include <memory>
#include <new>

#include "lcd/internal/bmp_file_writer.h"
#include "lcd/panel.h"

// The canvas holds COLORREF values (0x00BBGGRR) and a 32-bit BMP pixel reads
// little-endian as 0x00RRGGBB, so the exchange is always made: a file written with the flag
// clear would show red and blue swapped. The flag stays for the callers that pass it.
bool LcdSaveScreenshot(int /*swapFlag*/) {
    const std::uint32_t width = g_LcdWidth & 0xFFFFu;
    const std::uint32_t height = g_LcdHeight & 0xFFFFu;
    std::unique_ptr<std::uint32_t[]> buffer(new (std::nothrow) std::uint32_t[std::size_t{width} * height]);
    if (!buffer) return false;

    std::size_t i = 0;
    for (std::uint32_t y = height; y-- > 0;) {
        for (std::uint32_t x = 0; x < width; ++x) {
            const COLORREF c = LcdReadRgb(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y));
            buffer[i++] = ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
        }
    }
    return WriteBmpFile("ScreenShoot.bmp", buffer.get(), width, height, 32);
}
