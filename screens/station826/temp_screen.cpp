/*
 * Shows one iron's temperature GUI: a fixed picture with two dials, then a loop that keeps its
 * changing parts current. The slider and the set temperature are followed on each pass, the
 * readouts only on the 200 ms tick and only when something they show has changed. g_Shown and
 * g_SetTempShown record what the panel shows and are compared with the shared values.
 * Station826DrawTempLayout must run before the loop, because it resets g_Shown and writes the
 * first set temperature.
 */
#include "screens/station826/temp_screen.h"

#include <cstdio>

#include "gfx/alpha_565.h"
#include "gfx/digit_fonts_565.h"
#include "gfx/generated_assets.h"
#include "gfx/image_565.h"
#include "lcd/display_ports.h"
#include "lcd/key_queue.h"
#include "lcd/panel.h"
#include "lcd/pid_controller.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "lcd/tick_flags.h"
#include "screens/common/screen_pass.h"
#include "screens/station826/palette.h"
#include "screens/station826/readout_texts.h"
#include "screens/station826/set_temp_keys.h"
#include "screens/station826/single_iron_parts.h"
#include "screens/station826/sound_mark.h"

namespace station826 {

namespace {

constexpr std::uint16_t kTitleBand = 0x0414;
constexpr std::uint16_t kDarkBlue = 0x0210;
constexpr std::uint16_t kBottomBand = 0x02F0;
constexpr std::uint16_t kSetTempRed = 0xC000;
constexpr int kLayoutPower = 32;

// The set temperature last written beside the dial.
std::uint16_t g_SetTempShown;

void DrawSetTemp() {
    // Recorded first and then printed from the record, so a change during the drawing still
    // differs on the next pass.
    g_SetTempShown = g_SetTemp;
    char text[16];
    std::snprintf(text, sizeof text, "%3uC", static_cast<unsigned>(g_SetTempShown));
    g_BackColor = kBlack;  // the digits stand on black, not on the slider text's ground
    Gfx12x16DigitsFromStrip565(228, 56, text, g_DigitStrip12x16, kSetTempRed);
}

void DrawTitleBand() {
    LcdHLine565(0, 0, kWidth, 0x0108);
    LcdHLine565(0, 1, kWidth, kDarkBlue);
    LcdFill565(0, 2, kWidth, 16, kTitleBand);
    // Four rows that narrow by a pixel at each end, from 286 wide at column 17 to 280 at column
    // 20. A darker dot just outside each end softens the slope.
    for (int i = 0; i < 4; ++i) {
        const auto x = static_cast<std::uint16_t>(17 + i);
        const auto y = static_cast<std::uint16_t>(18 + i);
        const auto w = static_cast<std::uint16_t>(kWidth - 34 - 2 * i);
        LcdHLine565(x, y, w, kTitleBand);
        LcdPlot565(static_cast<std::uint16_t>(x - 1), y, kDarkBlue);
        LcdPlot565(static_cast<std::uint16_t>(x + w), y, kDarkBlue);
    }
}

// Under each dial a base that fades from the frame's blue to black.
void DrawDialBases() {
    for (int row = 0; row < 22; ++row) {
        // Falls from 16 in the first row to 1 in the last, as 21 * 16 / 22 is 15 in whole numbers.
        // The same value shifted by 6 goes into green, whose field starts at bit 5 and has one bit
        // more, so both colours fade in step: 0x0410 down to 0x0041.
        const auto blue = static_cast<std::uint16_t>(0x10 - row * 0x10 / 22);
        for (const int left : {20, 164}) {
            // Each row is one pixel shorter than the last, and the start moves right every second
            // row, which keeps the base centred.
            LcdHLine565(static_cast<std::uint16_t>(left + row / 2), static_cast<std::uint16_t>(148 + row),
                        static_cast<std::uint16_t>(136 - row), static_cast<std::uint16_t>(blue | blue << 6));
        }
    }
}

void DrawBottomBand() {
    LcdHLine565(0, 220, kWidth, 0x00C8);
    LcdHLine565(0, 221, kWidth, 0x010C);
    LcdFill565(0, 222, kWidth, 16, kBottomBand);
    LcdHLine565(0, 238, kWidth, 0x010C);
    LcdHLine565(0, 239, kWidth, 0x00C8);
}

// What the readouts last showed; a tick redraws them when it changes, not only with the state.
struct ShownReadouts {
    bool drawn;    // false from the layout on, till the first tick draws them
    bool working;  // a state other than 0: the temperature, not the dashes
    std::uint16_t temp;
    std::uint16_t setTemp;
    std::uint16_t power;
    std::uint8_t heaterOn;
    // The scale is drawn over the slider's marker, which new limits move.
    std::uint16_t minTemp;
    std::uint16_t maxTemp;
    bool operator==(const ShownReadouts&) const = default;
};
ShownReadouts g_Shown;

ShownReadouts CurrentReadouts() {
    // The first member is true here, so the result differs from a g_Shown whose flag the layout
    // has cleared, whatever the readings are.
    return {true, g_IronState != 0, g_IronTemp, g_SetTemp, g_PidOutput, g_IronHeaterOn, g_MinTemp, g_MaxTemp};
}

void DrawReadouts() {
    // Recorded before the drawing, which reads the shared values again; a reading that changes in
    // between differs at the next tick and is drawn then.
    g_Shown = CurrentReadouts();
    if (g_IronState != 0) {
        char text[16];
        std::snprintf(text, sizeof text, "%3uC", ShownTemp(g_IronTemp));
        g_BackColor = kBlack;  // the digits stand on black
        Gfx24x34SplitDigitsOnBack565(196, 82, text, kWhite);
    } else {
        LcdFill565(196, 82, 88, 34, kBlack);
        // Four dashes at a pitch of 24: the last runs from 268 to 283, the right edge of the box
        // just cleared.
        for (int i = 0; i < 4; ++i) LcdFill565(static_cast<std::uint16_t>(196 + 24 * i), 102, 16, 6, 0x8400);
    }
    Station826DrawHeatBar(HeatBarSide::kRight, g_IronTemp, g_SetTemp);
    GfxImage565(304, 58, g_Station826Scale);
    GfxAlphaIconCut565(304, 20, g_Station826ThermometerHead, 0xA208, kBlack, kAsStored);
    DrawPowerBar(g_PidOutput);
}

}  // namespace

void Station826DrawTempLayout() {
    // The picture below wipes the readouts, so the next tick must draw them even if no reading has
    // changed.
    g_Shown.drawn = false;
    // Covers rows 18 to 221 and so has to come before the title band, whose tapered edge takes
    // rows 18 to 21, and the bottom band, which starts at row 220.
    LcdFill565(0, 18, kWidth, kHeight - 36, kBlack);
    DrawTitleBand();
    GfxAlphaIconCut565(20, 26, g_Station826FrameQuarter, kDarkBlue, kBlack, kFourQuarters);
    GfxAlphaIconCut565(164, 26, g_Station826FrameQuarter, kDarkBlue, kBlack, kFourQuarters);
    DrawDialBases();
    GfxAlphaIconCut565(48, 57, g_Station826Flame, 0x630C, kBlack, kAsStored);
    GfxAlphaIconCut565(192, 57, g_Station826Flame, 0x630C, kBlack, kAsStored);
    GfxAlphaIconCut565(36, 82, g_Station826Flame, kRed, kBlack, kAsStored);
    GfxAlphaIconCut565(176, 82, g_Station826Flame, 0x630C, kBlack, kAsStored);
    DrawBottomBand();
    DrawTitleOn(kTitleBand);
    DrawSoundMark(300, 2, kWhite, kTitleBand, kCrossRed);
    GfxAlphaIconCut565(84, 56, g_Station826PowerLabel, kRed, kBlack, kAsStored);
    g_BackColor = kBlack;  // the digits stand on black
    // This figure and the left heat bar, lit 160 of 320, are fixed: DrawReadouts works on the
    // right dial and the power bar.
    Gfx24x34SplitDigitsOnBack565(60, 82, "100", kWhite);
    Station826DrawHeatBar(HeatBarSide::kLeft, 160, 320);
    // A starting level that stands until the first tick's DrawReadouts puts the current output in
    // its place.
    DrawPowerBar(kLayoutPower);
    DrawCaptions(kBottomBand);
    Station826DrawTempSlider(kFirstDraw);
    DrawSetTemp();
}

}  // namespace station826

std::int32_t Station826TempScreen() {
    using namespace station826;
    Station826DrawTempLayout();
    g_StateRedraw = 1;
    for (;;) {
        // A set temperature or limits changed from elsewhere.
        Station826DrawTempSlider(kUpdate);
        if (g_SetTemp != g_SetTempShown) DrawSetTemp();
        // TakeTick stands first, so it is called on each pass, and a redraw request waits for the
        // next tick instead of being drawn at once.
        if (TakeTick(g_Tick200ms) && (g_StateRedraw != 0 || CurrentReadouts() != g_Shown)) {
            // Cleared before the drawing, so that a request raised meanwhile leads to another
            // redraw.
            g_StateRedraw = 0;
            DrawReadouts();
        }
        switch (ActOnSetTempKey(PopKey())) {
            case SetTempKey::kLeave: return 0;
            case SetTempKey::kChanged:
                // Drawn here rather than at the top of the next pass, so the key's effect is in
                // the picture presented below.
                Station826DrawTempSlider(kUpdate);
                DrawSetTemp();
                break;
            case SetTempKey::kNone: break;
        }
        PresentLcdRVt826();
        if (ScreenMustLeave(g_LcdPortStation826)) return 0;
    }
}
