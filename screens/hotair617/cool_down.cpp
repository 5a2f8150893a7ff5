/*
 * Shows the gun's temperature against a 75 C target. HotAir617CoolDownScreen paints the fixed
 * parts once, then each pass refreshes the temperature if a 500 ms tick is up, handles one key and
 * presents the picture. The end comes from the key queue, not from the temperature shown:
 * KEY_HOTAIR_COOLED returns 1, and a forced leave returns 0. The banner and the title share one
 * table of insets, which shapes the rounded ends and also limits how far right the title may
 * reach.
 */
#include "screens/hotair617/cool_down.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "gfx/alpha_565.h"
#include "gfx/digit_fonts_565.h"
#include "gfx/generated_assets.h"
#include "gfx/image_565.h"
#include "gfx/text_565.h"
#include "lcd/display_ports.h"
#include "lcd/key_queue.h"
#include "lcd/panel.h"
#include "lcd/shared_readings.h"
#include "lcd/tick_flags.h"
#include "screens/common/screen_pass.h"
#include "screens/common/text_use.h"
#include "screens/hotair617/key_codes.h"
#include "screens/hotair617/main_readouts.h"
#include "screens/hotair617/texts.h"
#include "screens/hotair617/warning_sign.h"

namespace {

using hotair617::Text;
using hotair617::TextOf;

constexpr std::uint16_t kBlack = 0x0000;
constexpr std::uint16_t kWhite = 0xFFFF;
constexpr std::uint16_t kBanner = 0x051D;
constexpr std::uint16_t kLabel = 0x07FF;
constexpr std::uint16_t kRed = 0xF800;
constexpr std::uint8_t kRecolourDark = 4;

constexpr int kBannerLeft = 80;
constexpr int kBannerWidth = 320;
constexpr int kBannerTop = 20;
constexpr int kBannerRows = 44;
constexpr int kTitleX = 190;
constexpr int kTitleY = 30;
constexpr int kTitleHeight = 24;
constexpr int kTitleByteWidth = 12;  // font 5 and GBK 16 alike

// How far the banner's top rows stay in from its ends; the bottom rows mirror them.
constexpr int kBannerInset[23] = {17, 14, 12, 10, 9, 8, 7, 6, 5, 4, 3, 3, 2, 2, 1, 1, 1, 0, 0, 0, 0, 0, 0};

// Meant for rows 20 to 63 only. Row 20 takes entry 0, an inset of 17; from row 42 on the table is
// read backwards, from entry 22 down to entry 1, so row 63 is inset by 14.
constexpr int BannerInset(int row) {
    const int i = row - kBannerTop;
    return i < kBannerRows / 2 ? kBannerInset[i] : kBannerInset[kBannerRows - i];
}

void DrawBanner() {
    for (int row = kBannerTop; row < kBannerTop + kBannerRows; ++row) {
        const int inset = BannerInset(row);
        LcdHLine565(static_cast<std::uint16_t>(kBannerLeft + inset), static_cast<std::uint16_t>(row),
                    static_cast<std::uint16_t>(kBannerWidth - 2 * inset), kBanner);
    }
}

// The title's ground is the banner's colour: a title too long for its place moves left until
// it ends where the banner's rounded end comes nearest.
std::uint16_t TitleLeft(const char* title) {
    int end = kBannerLeft + kBannerWidth;
    for (int row = kTitleY; row < kTitleY + kTitleHeight; ++row) {
        end = std::min(end, kBannerLeft + kBannerWidth - BannerInset(row));
    }
    const int width = static_cast<int>(std::strlen(title)) * kTitleByteWidth;
    // For the title's rows the end is 400 - 3 = 397: 17 bytes need 204 pixels and still start at
    // 190, while 18 bytes need 216 and start at 181.
    return static_cast<std::uint16_t>(std::min(kTitleX, end - width));
}

// The current temperature is not drawn here; it appears with the first 500 ms tick. The banner
// goes before the gun picture and the title, which lie on top of it.
void HotAir617CoolDownLayout() {
    LcdFill565(0, 0, 480, 320, kBlack);
    DrawBanner();
    GfxImageRecolor565(102, 22, g_HotAir617CoolDownGun, kRecolourDark, 0, kBanner);
    UseText(5, 16, kBlack, kBanner);
    const char* title = TextOf(Text::kCoolDownTitle);
    GfxText565(TitleLeft(title), kTitleY, title);
    DrawHotAir617WarningSign(50, 230, kBlack);
    UseText(5, 16, kRed, kBlack);
    GfxText565(140, 250, TextOf(Text::kCoolDownWarning));
    UseText(2, 5, kLabel, kBlack);
    GfxText565(80, 110, TextOf(Text::kCoolDownCurrent));
    GfxText565(300, 110, TextOf(Text::kCoolDownTarget));
    GfxAlphaIcon565(252, 160, g_HotAir617CoolDownArrow, 0x27E4, kBlack, 0);
    Gfx40x45Digits565(320, 140, "75C", kWhite, kBlack);
}

}  // namespace

void HotAir617CoolDownTick() {
    const int temperature = HotAir617ThreeDigits(g_HotAirTemp);
    char text[8];
    std::snprintf(text, sizeof text, temperature < 100 ? "%2dC " : "%3dC", temperature);
    Gfx40x45Digits565(80, 140, text, kWhite, kBlack);
}

// A number other than 0 or 1 draws nothing.
void HotAir617CoolDownItem(std::int32_t item) {
    switch (item) {
        case 0: HotAir617CoolDownTick(); break;
        case 1: DrawHotAir617Clock(380, 9, kWhite, kBlack); break;
        default: break;
    }
}

std::int32_t HotAir617CoolDownScreen() {
    HotAir617CoolDownLayout();
    for (;;) {
        if (TakeTick(g_Tick500ms)) HotAir617CoolDownTick();
        switch (PopKey()) {
            case KEY_HOTAIR_AIR_MIN:
            case KEY_HOTAIR_EVENT: KeyBeep(); break;
            case KEY_HOTAIR_COOLED: return 1;
            default: break;
        }
        PresentLcdPyrrin();
        if (ScreenMustLeave(g_LcdPortHotAir617)) return 0;
    }
}
