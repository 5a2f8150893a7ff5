/*
 * Chooses images from the shared settings and draws them at the place the screen gives. The output
 * and knob marks fill their cell first, so nothing of the previous image stays in it; the mode and
 * bracket marks are drawn without a fill. The two knob functions only read their knob's flags and
 * leave the drawing to DrawKnobMark.
 */
#include "screens/bqn5214/status_marks.h"

#include "gfx/alpha_565.h"
#include "gfx/generated_assets.h"
#include "lcd/panel.h"
#include "lcd/shared_settings.h"
#include "screens/bqn5214/palette.h"

namespace bqn5214 {

namespace {

constexpr std::uint16_t kLockColour = 0xC000;
constexpr std::uint16_t kStepColour = 0x0618;
constexpr std::uint16_t kOutputCellWidth = 52;
constexpr std::uint16_t kOutputCellHeight = 22;

}  // namespace

void DrawOutputMark(std::uint16_t x, std::uint16_t y, std::uint16_t onColour, std::uint16_t offColour,
                    std::uint16_t ground) {
    LcdFill565(x, y, kOutputCellWidth, kOutputCellHeight, ground);
    // Read once, so the image and its colour agree even if the shared value changes in between.
    const bool on = g_OutputOn != 0;
    GfxAlphaIcon565(x, y, on ? g_SupplyOutputOn : g_SupplyOutputOff, on ? onColour : offColour, ground, 0);
}

void DrawModeMark(std::uint16_t x, std::uint16_t y, std::uint16_t colour, std::uint16_t ground) {
    // Only mode 1 shows CC; every other value shows CV.
    GfxAlphaIcon565(x, y, g_PowerMode == 1 ? g_SupplyModeCc : g_SupplyModeCv, colour, ground, 0);
}

void DrawKnobMark(const KnobMarkPlace& place, bool locked, bool coarse) {
    LcdFill565(place.cellX, place.cellY, place.cellWidth, place.cellHeight, kBlack);
    // The lock takes precedence: while it is set, the step is not shown.
    if (locked) {
        GfxAlphaIcon565(place.lockX, place.lockY, g_SupplyLock, kLockColour, kBlack, 0);
    } else {
        GfxAlphaIcon565(place.stepX, place.stepY, coarse ? g_SupplyStepCoarse : g_SupplyStepFine, kStepColour,
                        kBlack, 0);
    }
}

void DrawVoltageKnobMark(const KnobMarkPlace& place) {
    DrawKnobMark(place, g_VoltKnobLock != 0, g_VoltKnobStep != 0);
}

void DrawCurrentKnobMark(const KnobMarkPlace& place) {
    DrawKnobMark(place, g_CurrKnobLock != 0, g_CurrKnobStep != 0);
}

void DrawProtectBracket(std::uint16_t x, std::uint16_t y, std::uint16_t colour, std::uint16_t ground) {
    GfxAlphaIcon565(x, y, g_SupplyProtectBracket, colour, ground, 0);
}

}  // namespace bqn5214
