#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "lcd/colour.h"
#include "lcd/display_ports.h"
#include "platform/canvas.h"
#include "tests/support/screen_harness.h"

// What the BQN5214D screen tests share: the harness on the program's port and panel, and
// ways to look at an RGB565 panel.
namespace bqn5214_test {

constexpr int kPanelWidth = 480;
constexpr int kPanelHeight = 320;

struct Harness : testing_support::ScreenHarness {
    Harness() : ScreenHarness(g_LcdPortBQN5214, PresentLcdBQN5214, kPanelWidth, kPanelHeight, 0x123456) {}
};

// A panel colour as the canvas holds it.
constexpr platform::COLORREF Shown(std::uint16_t rgb565) { return Rgb565ToColorref(rgb565); }

int CountColour(const platform::Canvas& canvas, int x, int y, int w, int h, std::uint16_t rgb565);
// Pixels of the rectangle whose red stands clearly above green and blue.
int CountReddish(const platform::Canvas& canvas, int x, int y, int w, int h);
int DifferingPixels(const platform::Canvas& a, const platform::Canvas& b, int x, int y, int w, int h);

// The recorded tones of beeps of these lengths.
std::vector<std::pair<std::uint32_t, std::uint32_t>> Beeps(const std::vector<std::uint32_t>& lengths);

}  // namespace bqn5214_test
