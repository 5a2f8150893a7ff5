/*
 * Runs a key-driven screen that changes the shared set temperature and air directly, keeping no
 * copy of its own. The layout paints the whole panel once. After that each pass of the loop takes
 * one key, lets a step helper change the setting and repaint just its readout, then presents the
 * picture and asks whether to leave. The readouts clear their own field before drawing, so they
 * can be drawn again over the finished layout.
 */
#include "screens/hotair617/set_screen.h"

#include <algorithm>
#include <cstdio>

#include "gfx/alpha_565.h"
#include "gfx/digit_fonts_565.h"
#include "gfx/generated_assets.h"
#include "gfx/image_alpha.h"
#include "lcd/display_ports.h"
#include "lcd/key_queue.h"
#include "lcd/panel.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/common/icon_list.h"
#include "screens/common/key_codes.h"
#include "screens/common/screen_pass.h"

namespace {

constexpr std::uint16_t kBlack = 0x0000;
constexpr std::uint16_t kWhite = 0xFFFF;
constexpr std::int32_t kSetTempStep = 5;
constexpr std::int32_t kMaxAirStep = 10;

// The four key signs along the bottom, F1 raising and F2 lowering the temperature, F3 and F4
// the air.
const ICON_ENTRY kKeyUp{1, 230, 286, kBlack, kWhite, 1, 0, g_HotAir617SetUp};
const ICON_ENTRY kKeyDown{1, 290, 286, kBlack, kWhite, 1, 0, g_HotAir617SetDown};
const ICON_ENTRY kKeyMinus{1, 350, 286, kBlack, kWhite, 1, 0, g_HotAir617SetMinus};
const ICON_ENTRY kKeyPlus{1, 410, 286, kBlack, kWhite, 1, 0, g_HotAir617SetPlus};
const ICON_ENTRY* const kKeySigns[] = {&kKeyUp, &kKeyDown, &kKeyMinus, &kKeyPlus};

void DrawGunTemp() {
    const std::int32_t temperature = g_HotAirSetScreenTemp;
    char text[12];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(temperature));
    // The digit count centres the number on x 86 at 40 pixels a digit: 350 starts at 26 with the
    // degree sign at 146, while 45 starts at 46 with the sign at 126.
    const int digits = temperature >= 100 ? 3 : temperature >= 10 ? 2 : 1;
    const auto x = static_cast<std::uint16_t>(86 - 20 * digits);
    const std::uint16_t colour = HotAir617SetTempColour(temperature);
    LcdFill565(26, 66, 140, 66, kBlack);
    Gfx40x66DigitsSpaced565(x, 66, text, colour, kBlack, 2);
    GfxAlphaIcon565(static_cast<std::uint16_t>(86 + 20 * digits), 66, g_HotAir617DegreeC, colour, kBlack, 0);
}

void DrawSetTemp() {
    char text[12];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(g_HotAirSetTemp));
    LcdFill565(0, 154, 60, 22, kBlack);
    Gfx20x22DigitsSpaced565(0, 154, text, kWhite, kBlack, 0);
}

// The screen's air range ends at 10, so any higher setting reads as its top. The clear spans
// both 32 x 36 digits, so nothing of "10" stays beside a single digit.
void DrawAir() {
    const std::int32_t air = std::min(g_HotAirSetAir.load(), kMaxAirStep);
    char text[12];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(air));
    LcdFill565(122, 154, 64, 36, kBlack);
    Gfx32x36DigitsSpaced565(air >= 10 ? 122 : 142, 154, text, kWhite, kBlack, 0);
}

void HotAir617SetLayout() {
    LcdFill565(0, 0, 480, 320, kBlack);
    GfxImageAlpha565(62, 0, g_HotAir617SetBadge, kBlack, 0, 0);
    GfxAlphaIcon565(22, 50, g_HotAir617SetThermometer, kWhite, kBlack, 0);
    GfxAlphaIcon565(22, 138, g_HotAir617SetFan, kWhite, kBlack, 0);
    GfxAlphaIconTransparent565(134, 280, g_HotAir617Fan, 0x0514, kBlack, 0);
    GfxAlphaIconTransparent565(2, 276, g_HotAir617Flame0, 0xC104, kBlack, 0);
    DrawIconList(kKeySigns, 4);
    DrawGunTemp();
    DrawSetTemp();
    DrawAir();
}

void StepSetTemp(std::int32_t step) {
    const std::int32_t temperature = g_HotAirSetTemp;
    // The limit is tested before the step: going up, 475 becomes 480 and 480 is refused; going
    // down, 85 becomes 80 and 80 is refused. A refused step beeps and leaves the setting alone.
    const bool room = step > 0 ? temperature <= 479 : temperature >= 81;
    if (!room) {
        KeyBeep();
        return;
    }
    g_HotAirSetTemp = temperature + step;
    DrawSetTemp();
}

void StepAir(std::int32_t step) {
    const std::int32_t air = g_HotAirSetAir;
    // An air already above 10 can be lowered but not raised: 50 becomes 49 while the readout still
    // shows 10.
    if (step < 0 && air > 0) g_HotAirSetAir = air - 1;
    if (step > 0 && air < kMaxAirStep) g_HotAirSetAir = air + 1;
    // Reading the setting back skips the redraw when the step was stopped at 0 or 10.
    if (g_HotAirSetAir != air) DrawAir();
}

}  // namespace

std::uint16_t HotAir617SetTempColour(std::int32_t temperature) {
    if (temperature <= 59) return kWhite;
    // The sum runs from 188 to 255 here and the mask keeps its top five bits, the red of RGB565.
    // So 60 gives 0xB904 and 127 gives 0xF904, which joins the fixed colour from 128 on without a
    // jump.
    if (temperature < 128) return static_cast<std::uint16_t>(((temperature + 128) & 0xF9) << 8 | 0x0104);
    return 0xF904;
}

std::int32_t HotAir617SetScreen() {
    HotAir617SetLayout();
    for (;;) {
        switch (PopKey()) {
            case KEY_F1: StepSetTemp(kSetTempStep); break;
            case KEY_F2: StepSetTemp(-kSetTempStep); break;
            case KEY_F3: StepAir(-1); break;
            case KEY_F4: StepAir(1); break;
            default: break;
        }
        PresentLcdPyrrin();
        if (ScreenMustLeave(g_LcdPortHotAir617)) return 0;
    }
}
