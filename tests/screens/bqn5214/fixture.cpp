/*
 * Pixel counters and the tone list behind the screen tests' expectations, together with the object
 * that hands the program's state reset to the harness support. The counters walk a rectangle given
 * by its top left corner and size, with the right and bottom edges excluded.
 */
#include "tests/screens/bqn5214/fixture.h"

#include "screens/bqn5214/bqn5214_program.h"

namespace bqn5214_test {

namespace {

// A static object, so a test that links this fixture needs no reset call of its own.
const testing_support::ScreenStateReset kProgramStateReset(ResetBQN5214ScreenState);

}  // namespace

int CountColour(const platform::Canvas& canvas, int x, int y, int w, int h, std::uint16_t rgb565) {
    int count = 0;
    for (int row = y; row < y + h; ++row) {
        for (int column = x; column < x + w; ++column) count += canvas.getPixel(column, row) == Shown(rgb565) ? 1 : 0;
    }
    return count;
}

int CountReddish(const platform::Canvas& canvas, int x, int y, int w, int h) {
    int count = 0;
    for (int row = y; row < y + h; ++row) {
        for (int column = x; column < x + w; ++column) {
            const platform::COLORREF c = canvas.getPixel(column, row);
            // A COLORREF keeps red in its lowest byte, then green, then blue.
            const int red = static_cast<int>(c & 0xFF);
            const int green = static_cast<int>((c >> 8) & 0xFF);
            const int blue = static_cast<int>((c >> 16) & 0xFF);
            // Red must lead both others by more than 40: 200 over 150 and 150 counts, while white
            // and grey, with equal channels, do not.
            count += red > green + 40 && red > blue + 40 ? 1 : 0;
        }
    }
    return count;
}

int DifferingPixels(const platform::Canvas& a, const platform::Canvas& b, int x, int y, int w, int h) {
    int count = 0;
    for (int row = y; row < y + h; ++row) {
        for (int column = x; column < x + w; ++column) count += a.getPixel(column, row) != b.getPixel(column, row) ? 1 : 0;
    }
    return count;
}

std::vector<std::pair<std::uint32_t, std::uint32_t>> Beeps(const std::vector<std::uint32_t>& lengths) {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> beeps;
    // Each length is paired with the same first value: {300, 100} becomes {1500, 300}, {1500,
    // 100}. Order is kept, so comparing lists also checks which beep came first.
    for (std::uint32_t ms : lengths) beeps.emplace_back(1500, ms);
    return beeps;
}

}  // namespace bqn5214_test
