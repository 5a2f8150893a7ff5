/*
 * Builds the meter, readouts and chart once, then steps a test-current ramp on each pass and sends
 * it to the shared readings, the sample rings, the digits and the needle before the chart is
 * plotted. The needle moves by erasing the value remembered from the last pass, so that value must
 * match what is on the panel. Entry therefore resets it to 0 before the layout draws the needle
 * there. F1 only changes the pair of pictures at the bottom.
 */
#include "screens/kaldercable/standard_screen.h"

#include <cstdio>

#include "gfx/alpha_565.h"
#include "gfx/digit_fonts_565.h"
#include "gfx/generated_assets.h"
#include "gfx/shaded_lines_565.h"
#include "gfx/text_565.h"
#include "lcd/display_ports.h"
#include "lcd/key_queue.h"
#include "lcd/panel.h"
#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "lcd/tick_flags.h"
#include "screens/common/key_codes.h"
#include "screens/common/screen_pass.h"
#include "screens/common/text_use.h"
#include "screens/kaldercable/cable_marks.h"
#include "screens/kaldercable/cable_state.h"
#include "screens/kaldercable/chart.h"
#include "screens/kaldercable/coordinate_tables.h"
#include "screens/kaldercable/meter_scale.h"

namespace {

constexpr std::uint16_t kBlack = 0x0000;
constexpr std::uint16_t kWhite = 0xFFFF;
constexpr std::uint16_t kTestVoltage = 4000;
constexpr std::uint16_t kCableTemp = 26;
constexpr std::uint8_t kLastVariant = 2;

const std::uint8_t* const kVariantPictures[kLastVariant + 1][2] = {
    {g_KalderCableLabel0Left, g_KalderCableLabel0Right},
    {g_KalderCableLabel1Left, g_KalderCableLabel1Right},
    {g_KalderCableLabel2Left, g_KalderCableLabel2Right},
};

// The needle value last drawn on this entry.
std::uint16_t g_needle = 0;
// The temperature text on the panel, -1 before the layout's first pass draws it.
int g_shownTemp = -1;

void KalderCableBottomLabels(bool full) {
    // The key picture starts at x 25, left of the area cleared below, so a variant change can
    // leave it standing.
    if (full) GfxAlphaIcon565(25, 304, g_KalderCableBottomKey, kWhite, kBlack, 0);
    LcdFill565(90, 304, 140, 16, kBlack);
    // Must come before the lookups, which use the value as an index into three picture pairs.
    if (g_SubMode > kLastVariant) g_SubMode = 0;
    GfxAlphaIcon565(110, 304, kVariantPictures[g_SubMode][0], 0xF800, kBlack, 0);
    GfxAlphaIcon565(195, 304, kVariantPictures[g_SubMode][1], 0x001F, kBlack, 0);
}

void KalderCableStandardLayout() {
    LcdFill565(0, 0, 240, 320, kBlack);
    DrawKalderCableSpeaker(222, 3, kBlack, 0xC100);
    GfxAlphaIcon565(0, 3, g_KalderCablePlug, 0x23E4, kBlack, 0);
    UseText(2, 5, kWhite, g_CableTextBack);
    GfxText565(34, 4, "18.2V");
    KalderCableMeterScale();
    LcdFill565(110, 98, 20, 2, kWhite);
    UseText(2, 5, 0x8410, kBlack);
    GfxGradientHLine565(0, 153, 240, 0);
    GfxGradientHLine565(0, 156, 240, 1);
    // The test voltage never changes: drawn once, not every pass.
    Gfx20x29Digits565(2, 166, "4.000V", kWhite, kBlack);
    // The clear above removed the temperature, and no real reading is expected to equal -1, so the
    // next tick draws it.
    g_shownTemp = -1;
    DrawKalderCableClock(170, 4);
    KalderCableChartGrid(true);
    KalderCableBottomLabels(true);
    // Drawn last, over the finished scale, at the same 0 the caller put in g_needle.
    KalderCableNeedle(0, false);
}

}  // namespace

void KalderCableStandardTick() {
    KalderCableState& state = CableState();
    g_CableTemp = kCableTemp;
    // Taken before the step, so this pass shows the old ramp value and the step counts for the
    // next one.
    const std::uint16_t current = state.ramp;
    state.ramp = static_cast<std::uint16_t>(state.ramp + kKalderCableRampStep);
    // The full scale itself is still shown; only a value above it restarts at 0. This also brings
    // the ramp back after a smaller range was chosen in the setup.
    if (state.ramp > KalderCableFullScale()) state.ramp = 0;
    g_ClipTestVoltage = kTestVoltage;
    g_ClipTestCurrent = current;
    // Stepped before the writes, so it ends on the newest sample, and voltage and current of one
    // pass share an index.
    ++state.ringIndex;
    state.voltRing[state.ringIndex] = kTestVoltage;
    state.currRing[state.ringIndex] = current;
    char text[16];
    if (g_CableTemp != g_shownTemp) {
        g_shownTemp = g_CableTemp;
        std::snprintf(text, sizeof text, "%2d^", g_shownTemp);
        UseText(2, 5, kWhite, kBlack);
        GfxText565(4, 24, text);
    }
    // Three decimals give six characters from "0.000A" to "4.000A", so new digits cover the old
    // ones.
    std::snprintf(text, sizeof text, "%4.3fA", current / 1000.0);
    Gfx20x29Digits565(132, 166, text, 0xF882, kBlack);
    // Erase first: done after the draw, it could cut the new needle where the two overlap.
    KalderCableNeedle(g_needle, true);
    KalderCableNeedle(current, false);
    g_needle = current;
    if (TakeTick(g_SecondTick)) DrawKalderCableClock(170, 4);
}

std::int32_t KalderCableStandardScreen() {
    KalderCableWriteNeedleTable();
    // The layout has to follow this reset; otherwise the first tick would erase a needle that is
    // not there and leave the one at 0.
    g_needle = 0;
    KalderCableStandardLayout();
    ClearKeyQueue();
    for (;;) {
        KalderCableStandardTick();
        KalderCableChartPlot();
        g_Tick200ms = 0;
        switch (PopKey()) {
            case KEY_F1:
                // Steps 0, 1, 2 and back to 0.
                g_SubMode = g_SubMode >= kLastVariant ? 0 : static_cast<std::uint8_t>(g_SubMode + 1);
                KalderCableBottomLabels(false);
                break;
            case KEY_F1_HOLD: return 0;
            default: break;
        }
        PresentLcdKalderCable();
        if (ScreenMustLeave(g_LcdPortKalderCable)) return 0;
    }
}
