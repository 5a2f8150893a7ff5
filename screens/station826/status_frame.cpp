/*
 * Paints the frame and the contents of its top and bottom bars from the shared readings.
 * g_NamedStates ties the parts together: the frame resets it, DrawStateNames records the states it
 * has written, and StateNamesStale compares them with the current ones. A caller that polls
 * StateNamesStale therefore draws the names after a new frame as well as after a change of state.
 */
#include "screens/station826/status_frame.h"

#include "gfx/alpha_565.h"
#include "gfx/generated_assets.h"
#include "gfx/text_565.h"
#include "lcd/panel.h"
#include "lcd/shared_readings.h"
#include "lcd/tick_flags.h"
#include "screens/common/clock_texts.h"
#include "screens/common/text_use.h"
#include "screens/station826/palette.h"
#include "screens/station826/readout_texts.h"
#include "screens/station826/sound_mark.h"
#include "screens/station826/texts.h"

namespace station826 {

namespace {

constexpr std::uint32_t kNoState = 0xFFFFFFFF;
// The states whose names the bottom bar shows.
std::uint32_t g_NamedStates[2] = {kNoState, kNoState};

}  // namespace

void DrawStatusFrame(std::uint16_t caption245, std::uint16_t caption210) {
    LcdFill565(0, 0, 78, 22, kBrandBlue);
    LcdFill565(78, 0, kWidth - 78, 22, kTopBarGrey);
    LcdHLine565(0, 22, kWidth, kWhite);
    LcdFill565(0, 23, kWidth, kHeight - 47, kBlack);
    LcdHLine565(0, 216, kWidth, kBlack);
    LcdHLine565(0, 217, kWidth, kWhite);
    LcdFill565(0, 218, 78, kHeight - 218, kBrandBlue);
    LcdFill565(78, 218, kWidth - 78, kHeight - 218, kTopBarGrey);
    UseText(4, 12, 0xFC04, kBrandBlue);
    GfxText565(2, 1, "RVt826");
    UseText(2, 5, kWhite, kBrandBlue);
    GfxText565(2, 222, TextOf(Text::kIronStatus));
    UseText(2, 5, caption245, kTopBarGrey);
    GfxText565(78, 222, "C245>");
    UseText(2, 5, caption210, kTopBarGrey);
    GfxText565(201, 222, "C210>");
    // The bar's fill has wiped the names, so both are recorded as not drawn.
    g_NamedStates[0] = g_NamedStates[1] = kNoState;
}

void DrawStatusSoundMark() { DrawSoundMark(300, 2, kWhite, kTopBarGrey, 0xD800); }

void DrawStatusClock(std::uint16_t colour) {
    UseText(2, 5, colour, kTopBarGrey);
    GfxText565(232, 4, ClockTextWithSeconds(g_ClockHour, g_ClockMinute, g_ClockSecond, ClockHours::kSpacePadded).data());
}

void DrawStandSleepSeconds() {
    // 54 pixels past the left of the iron's state name: clear of a name's third wide glyph.
    const struct {
        std::uint32_t state;
        std::uint16_t stand;
        std::uint16_t sleep;
        std::uint16_t x;
    } irons[] = {{g_IronState, g_IronStandSeconds, g_IronSleepSeconds, 172},
                 {g_Iron2State, g_Iron2StandSeconds, g_Iron2SleepSeconds, 294}};
    UseText(2, 5, 0x47E0, kTopBarGrey);
    for (const auto& iron : irons) {
        if (iron.state != 4 && iron.state != 2) continue;
        GfxText565(iron.x, 222, StandSleepText(iron.state == 4 ? iron.stand : iron.sleep).data());
    }
}

void DrawStateNames() {
    // Copied once, so the name written and the state recorded agree even if the state changes
    // during the drawing.
    const std::uint32_t states[2] = {g_IronState, g_Iron2State};
    const std::uint16_t left[2] = {118, 240};
    UseText(2, 5, 0xFFE0, kTopBarGrey);
    for (int i = 0; i < 2; ++i) {
        // The 80 pixels cleared include the seconds, which begin 54 pixels in; that is why they
        // are drawn again at the end.
        LcdFill565(left[i], 222, 80, 16, kTopBarGrey);
        // A state without a name leaves its place blank but is still recorded, or it would count
        // as stale on each pass.
        if (states[i] < kIronStateCount) GfxText565(left[i], 222, TextOf(Text::kStateName, states[i]));
        g_NamedStates[i] = states[i];
    }
    DrawStandSleepSeconds();
}

bool StateNamesStale() { return g_IronState != g_NamedStates[0] || g_Iron2State != g_NamedStates[1]; }

}  // namespace station826
