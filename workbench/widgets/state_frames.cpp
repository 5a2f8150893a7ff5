/*
 * Works out how many state frames fit side by side in a picture, and premultiplies pixels by their
 * alpha.
 */
#include "workbench/widgets/state_frames.h"

StateFrames CutStateFrames(int pictureWidth, int pictureHeight, int width, int height) {
    StateFrames frames;
    if (height == 0) {
        height = pictureHeight;
        if (width == 0) width = pictureHeight;
    }
    frames.width = width;
    frames.height = height;
    // A width of 0 beside a given height ends here with no frames. Otherwise a 100-pixel picture
    // holds three frames of 30, the remainder unused.
    if (width <= 0 || height <= 0) return frames;
    while (frames.count < 4 && frames.count * width <= pictureWidth - width) ++frames.count;
    return frames;
}

void PremultiplyArgb(std::span<std::uint32_t> pixels) {
    for (std::uint32_t& p : pixels) {
        const std::uint32_t a = p >> 24;
        const auto scaled = [a](std::uint32_t value) { return value * a / 255; };
        // Half-transparent 0x80FF8000 becomes 0x80804000: 255 * 128 / 255 is 128, and 128 * 128 /
        // 255 is 64.
        p = (a << 24) | (scaled((p >> 16) & 0xFF) << 16) | (scaled((p >> 8) & 0xFF) << 8) | scaled(p & 0xFF);
    }
}
