#pragma once

#include <cstdint>
#include <optional>

// The screen saver the GUIs start while both irons are off and idle: a banner running along
// the top and the logo gliding between random places. Returns 0 on F1.
std::int32_t Station826ScreenSaver();

namespace station826 {

constexpr int kSaverStart = 0;
constexpr int kSaverStep = 1;

// kSaverStart: a black panel, the box at (30, 30) and the banner at the left, then a step.
void Station826SaverStep(int argument);

// A move of the logo box towards a target: the steps it takes and what each adds. Along the
// longer axis, or x whenever both change, a step is one pixel.
struct SaverMove {
    int steps;
    float stepX;
    float stepY;
};
// None when the target is where the box is.
std::optional<SaverMove> PlanSaverMove(float x, float y, int tx, int ty);

// Where the logo box is drawn.
struct SaverBox {
    int x;
    int y;
};
SaverBox SaverBoxPosition();

}  // namespace station826
