#pragma once

// Pins whole frames of a screen program: a digest of each screen's first frame and of a frame
// some ticks later, drawn headless as the screenshot tool draws them. Each program is one
// PinnedProgram with its table of PinnedFrames, for ExpectPinnedFrames; when a change of pixels
// is meant, RVT_PRINT_FRAME_DIGESTS=1 makes the test print the new table (the failure names the
// command).

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/canvas.h"
#include "screens/common/screen_driver.h"

namespace testing_support {

inline constexpr std::uint64_t kFnv1aStart = 0xCBF29CE484222325ull;

// FNV-1a, 64 bits; `hash` carries on from an earlier call.
std::uint64_t Fnv1a(const std::uint8_t* bytes, std::size_t size, std::uint64_t hash = kFnv1aStart);

// The canvas's size and every pixel, each as its four little-endian bytes.
std::uint64_t CanvasDigest(const platform::Canvas& canvas);

// One screen index: its name in the screenshots and its two pinned digests.
struct PinnedFrames {
    const char* screen;
    std::uint64_t firstFrame;  // after the first pass, no tick passed
    std::uint64_t laterFrame;  // after kPinnedLaterTicks ticks of 20 ms
};

// As many ticks as the screenshots draw.
inline constexpr int kPinnedLaterTicks = 301;

struct PinnedProgram {
    const char* name;
    const ScreenProgram& (*program)();
    void (*resetState)();                       // what the program keeps between visits; may be null
    void (*applyState)(std::uint8_t language);  // settings and readings before each frame
    void (*advance)(int tick);                  // readings moved on each tick; may be null
    std::span<const PinnedFrames> screens;  // row i is screen index i; a row past the table is the menu
};

// Draws both frames of every row, in a child process as at the program's start, each from the
// registered start state (ScreenStateReset) and the program's resetState, in the first
// language, and expects their digests.
void ExpectPinnedFrames(const PinnedProgram& pinned);

}  // namespace testing_support
