/*
 * Paints a static page once, then only updates the panel and waits for a key. The layout fills the
 * background areas first and sets the soft keys, chart scales and labels on top, so the text
 * backgrounds must repeat the colours of the fills under them. A listed key returns the menu code,
 * while a forced stop returns 0, and the caller can tell the two apart.
 */
#include "screens/ossel/battery_screen.h"

#include <cstdio>
#include <cstring>

#include "gfx/generated_assets.h"
#include "gfx/text_565.h"
#include "lcd/display_ports.h"
#include "lcd/key_queue.h"
#include "lcd/panel.h"
#include "lcd/screen_control.h"
#include "lcd/tick_flags.h"
#include "screens/common/key_codes.h"
#include "screens/common/screen_pass.h"
#include "screens/ossel/furniture.h"

namespace ossel {

namespace {

constexpr std::uint16_t kChart = 0x2104;
constexpr std::uint16_t kTimeAxis = 0x630C;
constexpr std::uint16_t kKeyBar = 0x8410;
constexpr std::uint16_t kLabelInk = 0x0010;

// The two underlines sit 17 and 18 pixels below the text top. Labels stand 20 apart, so the next
// text begins just below them.
void DrawLabel(std::uint16_t x, std::uint16_t y, Text text, std::uint16_t underline) {
    DrawOsselText(x, y, text, kLabelInk, kWhite);
    LcdHLine565(x, static_cast<std::uint16_t>(y + 17), underline, 0x8410);
    LcdHLine565(x, static_cast<std::uint16_t>(y + 18), underline, 0x2104);
}

void DrawChart() {
    for (std::uint16_t i = 0; i < 6; ++i) {
        // Dots every 20 pixels, x 40..460 and y 20..120, all inside the chart area that starts at
        // x 32 and ends above y 130.
        for (std::uint16_t j = 0; j < 22; ++j) LcdPlot565(static_cast<std::uint16_t>(20 * j + 40), 20 * i + 20, 0xDEFB);
    }
    static const char* const kLevels[] = {"5", "4", "3", "2", "1", "0"};
    // Each level is written twice, on the volt stripe at x 6 and the amp stripe at x 22. Its top
    // is 5 above its dot row, so the 12 pixel glyphs straddle the dots: "5" at y 15 belongs to the
    // dots at y 20.
    for (std::uint16_t i = 0; i < 6; ++i) {
        UseOsselText(kBlack, 0x27FF, kFont6x12);
        GfxText565(6, static_cast<std::uint16_t>(20 * i + 15), kLevels[i]);
        UseOsselText(kBlack, 0xFFE4, kFont6x12);
        GfxText565(22, static_cast<std::uint16_t>(20 * i + 15), kLevels[i]);
    }
    UseOsselText(kRed, 0x27FF, kFont6x12);
    GfxText565(6, 2, "V");
    UseOsselText(kRed, 0xFFE4, kFont6x12);
    GfxText565(22, 2, "A");
    UseOsselText(0x07E0, kTimeAxis, kFont6x12);
    GfxText565(4, 134, "min");
    UseOsselText(kWhite, kTimeAxis, kFont6x12);
    for (int i = 0; i <= 10; ++i) {
        char text[4];
        // The count of characters centres the number on 40 * i + 60 at 6 pixels each: "10" starts
        // at 60 - 6 = 54 and "0" at 460 - 3 = 457. The four bytes hold two digits and the
        // terminator with one to spare.
        const int n = std::snprintf(text, sizeof text, "%d", 10 - i);
        GfxText565(static_cast<std::uint16_t>(40 * i + 60 - 3 * n), 134, text);
    }
}

void DrawLayout() {
    // The fills cover the 480 x 320 panel in rows of 130, 20, 150 and 20 lines, so nothing of the
    // previous screen is left. They must precede all other drawing.
    LcdFill565(0, 0, 16, 130, 0x27FF);
    LcdFill565(16, 0, 16, 130, 0xFFE4);
    LcdFill565(32, 0, 448, 130, kChart);
    LcdFill565(360, 150, 120, 150, 0xC618);
    LcdFill565(0, 130, 480, 20, kTimeAxis);
    LcdFill565(0, 150, 360, 150, kWhite);
    LcdFill565(0, 300, 480, 20, kKeyBar);
    const char* back = TextOf(Text::kReturn);
    const char* reset = TextOf(Text::kBatteryReset);
    // Subtracting 4 per byte, half of an 8 pixel character, keeps the text centred on x 64
    // whatever its length; the other key centres on 448 in the same way.
    DrawSoftKey({g_OsselReturnArrow, kMirrored, 8, static_cast<std::uint16_t>(64 - 4 * std::strlen(back)), Text::kReturn},
                304, kWhite, kWhite, kKeyBar);
    DrawSoftKey({g_OsselUpArrow, 0, 392, static_cast<std::uint16_t>(448 - 4 * std::strlen(reset)), Text::kBatteryReset},
                304, kWhite, kWhite, kKeyBar);
    DrawChart();
    constexpr Text kLeft[] = {Text::kDesignCap, Text::kFullCap, Text::kRemainCap, Text::kCycleCount, Text::kCoreChip};
    constexpr Text kRight[] = {Text::kHealth, Text::kBatteryTemperature, Text::kBatteryVoltage, Text::kBatteryCurrent};
    // Five rows at y 156..236; the two serial lines below continue the 20 pixel step at 256 and
    // 276, and their underlines end above the key bar at 300.
    for (std::uint16_t i = 0; i < 5; ++i) DrawLabel(20, static_cast<std::uint16_t>(20 * i + 156), kLeft[i], 150);
    for (std::uint16_t i = 0; i < 4; ++i) DrawLabel(190, static_cast<std::uint16_t>(20 * i + 156), kRight[i], 150);
    DrawLabel(20, 256, Text::kMakerSerial, 320);
    DrawLabel(20, 276, Text::kBatterySerial, 320);
}

// The accepted codes are listed one by one, so a hold code or an empty queue falls to the default
// and the page stays.
bool LeavesToMenu(std::uint8_t key) {
    switch (key) {
        case KEY_F1:
        case KEY_F2:
        case KEY_F3:
        case KEY_F4:
        case KEY_F5:
        case KEY_KNOB1_RIGHT:
        case KEY_KNOB1_LEFT:
        case KEY_KNOB1_PUSH:
        case KEY_KNOB2_RIGHT:
        case KEY_KNOB2_LEFT:
        case KEY_KNOB2_PUSH: return true;
        default: return false;
    }
}

}  // namespace

}  // namespace ossel

std::int32_t OsselBatteryScreen() {
    using namespace ossel;
    DrawLayout();
    for (;;) {
        g_Tick100ms = 0;
        g_Tick500ms = 0;
        if (LeavesToMenu(PopKey())) return SCREEN_RET_MENU;
        PresentLcdOssel();
        if (ScreenMustLeave(g_LcdPortOssel)) return 0;
    }
}
