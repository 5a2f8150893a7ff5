#pragma once

#include <cstdint>
#include <span>

// How an image button cuts its state pictures (normal, hover, pressed, disabled) from one
// picture: frames of width x height from the left, as many as fit, four at most.
struct StateFrames {
    int width = 0;
    int height = 0;
    int count = 0;
};

// A height of 0 takes the picture's height; a width of 0 as well then takes that height too.
StateFrames CutStateFrames(int pictureWidth, int pictureHeight, int width, int height);

// Premultiplies 0xAARRGGBB pixels in place: each colour becomes value * alpha / 255.
void PremultiplyArgb(std::span<std::uint32_t> pixels);
