/*
 * Builds the Brann test panel and supplies the comparisons its tests share. Constructing a harness
 * writes the program's defaults, so a test has to assign its own values afterwards.
 */
#include "tests/screens/brann/brann_fixture.h"

#include <algorithm>

#include "lcd/colour.h"
#include "screens/brann/brann_program.h"

namespace brann_test {

namespace {

const testing_support::ScreenStateReset kBrannReset(ResetBrannScreenState);

}  // namespace

Harness::Harness() : ScreenHarness(g_LcdPortBrann, PresentLcdBrann, 320, 240, 0x123456) {
    BrannProgram().writeDefaults();
}

Tones Beeps(std::initializer_list<std::uint32_t> lengths) {
    Tones tones;
    for (const std::uint32_t ms : lengths) tones.emplace_back(1500, ms);
    return tones;
}

// Sizes are compared first because std::equal reads as many pixels from `b` as `a` holds.
bool SameFrame(const platform::Canvas& a, const platform::Canvas& b) {
    if (a.width() != b.width() || a.height() != b.height()) return false;
    const auto count = static_cast<std::size_t>(a.width()) * static_cast<std::size_t>(a.height());
    return std::equal(a.data(), a.data() + count, b.data());
}

std::uint16_t PixelAt(const platform::Canvas& canvas, int x, int y) { return ColorrefToRgb565(canvas.getPixel(x, y)); }

}  // namespace brann_test
