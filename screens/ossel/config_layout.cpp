/*
 * Draws the settings page: a title, one row per setting with name and value, five key caps and a
 * help line for the selected item. The selection in the screen state decides the highlight and the
 * help text, so after it moves, the old row, the new row and the help have to be drawn again.
 * Drawing a row also corrects some settings that are out of range, so the value shown is the one
 * stored.
 */
#include "screens/ossel/config_layout.h"

#include <cstdio>
#include <cstring>

#include "gfx/alpha_565.h"
#include "gfx/generated_assets.h"
#include "gfx/image_565.h"
#include "gfx/text_565.h"
#include "lcd/number_formatters.h"
#include "lcd/panel.h"
#include "lcd/screen_control.h"
#include "lcd/shared_settings.h"
#include "screens/ossel/furniture.h"
#include "screens/ossel/ossel_screen_state.h"

namespace ossel {

namespace {

constexpr std::uint16_t kGreyLine = 0xC618;
constexpr std::uint16_t kLightLine = 0xDEFB;
constexpr std::uint16_t kItemInk = 0x2104;
constexpr std::uint16_t kSelectedGround = 0x07FF;
constexpr std::uint16_t kKeyInk = 0x0018;
constexpr std::uint16_t kHelpInk = 0x0010;
constexpr std::uint16_t kHelpRow = 268;
constexpr std::uint16_t kValueEnd = 440;
// Where the value column starts: a value's text is cleared from here, since the next one may
// be narrower ("永不息屏" before "  1分钟", "  1Minutes" before "Stay On").
constexpr std::uint16_t kValueStart = 296;
constexpr std::uint16_t kRowHeight = 16;

// Rows are 32 apart, so item 0 starts at 48 and item 2 at 112.
std::uint16_t RowOf(std::uint16_t item) { return static_cast<std::uint16_t>(32 * item + 48); }

// Counts 8 columns per byte of text, so the four of "100%" start at 408. Up to 18 bytes fit
// between kValueStart and the end of the column.
std::uint16_t RightAligned(const char* text) {
    return static_cast<std::uint16_t>(kValueEnd - 8 * std::strlen(text));
}

// Settings the list shows out of range are put back to a default as they are drawn.
void BoundSetting(std::uint16_t item) {
    // Accepts 1 to 7500 for the protection voltage; 0 or more becomes 5500 before it is formatted.
    if (item == kConfigProtect && (g_UsbProtectVoltage == 0 || g_UsbProtectVoltage > 7500)) g_UsbProtectVoltage = 5500;
    if (item == kConfigBrightness && (g_LcdBrightness < 10 || g_LcdBrightness > 100)) g_LcdBrightness = 50;
    // Just the upper end is bounded, as 0 is a valid choice that keeps the screen on.
    if (item == kConfigScreenOff && g_ScreenOffMinutes > 20) g_ScreenOffMinutes = 20;
}

// Formats any item but the language, which has its own drawing; snprintf cuts a text that is
// longer than the buffer. Items without a case, such as the last one, show the version text.
void ValueText(std::uint16_t item, char* text, std::size_t size) {
    switch (item) {
        case kConfigMode: std::snprintf(text, size, "%s", TextOf(g_CcMode != 0 ? Text::kCcMode : Text::kCvMode)); break;
        case kConfigProtect: FormatMilli3(text, size, g_UsbProtectVoltage, "V"); break;
        case kConfigBrightness: std::snprintf(text, size, "%3d%%", int{g_LcdBrightness}); break;
        case kConfigScreenOff:
            if (g_ScreenOffMinutes == 0) {
                std::snprintf(text, size, "%s", TextOf(Text::kStayOn));
            } else {
                std::snprintf(text, size, "%3d%s", int{g_ScreenOffMinutes}, TextOf(Text::kMinutesUnit));
            }
            break;
        case kConfigSound: std::snprintf(text, size, "%s", TextOf(g_BeepOn != 0 ? Text::kBeepOn : Text::kBeepMute)); break;
        default: std::snprintf(text, size, "%s", TextOf(Text::kBoxVersion)); break;
    }
}

// Both names are drawn in fixed places and just their inks swap, so this row needs no clearing.
void DrawLanguageValue(std::uint16_t y) {
    const bool chinese = g_Language == 1;
    DrawOsselText(300, y, Text::kChineseName, chinese ? 0x8410 : 0x001F, kWhite);
    DrawOsselText(376, y, Text::kEnglishName, chinese ? 0x001F : 0x8410, kWhite);
}

// The three arrays run in parallel with the key number. Four keys share one arrow picture, turned
// by its orientation value, so a change of order has to be made in all three.
void DrawKeyCaps() {
    static const std::uint8_t* const kIcons[] = {g_OsselReturnArrow, g_SupplyArrow, g_SupplyArrow,
                                                 g_SupplyArrow, g_SupplyArrow};
    constexpr int kOrientations[] = {0, 6, 5, 0, 2};
    constexpr Text kLabels[] = {Text::kMainMenu, Text::kLastItem, Text::kNextItem, Text::kValueUp, Text::kValueDown};
    for (std::uint16_t k = 0; k < 5; ++k) {
        const auto x = static_cast<std::uint16_t>(96 * k);
        LcdFill565(x, 301, 96, 19, kGreyLine);
        GfxAlphaIcon565(x, 301, g_OsselCapCorner, kGreyLine, kWhite, 0);
        GfxAlphaIcon565(static_cast<std::uint16_t>(x + 88), 301, g_OsselCapCorner, kGreyLine, kWhite, kMirrored);
        LcdVLine565(x, 309, 11, kGreyLine);
        LcdVLine565(static_cast<std::uint16_t>(x + 95), 309, 11, kGreyLine);
        DrawSoftKey({kIcons[k], kOrientations[k], static_cast<std::uint16_t>(x + 8), static_cast<std::uint16_t>(x + 26),
                     kLabels[k]},
                    304, kKeyInk, kKeyInk, kGreyLine);
    }
}

}  // namespace

void DrawOsselConfigItem(std::uint16_t item) {
    const std::uint16_t y = RowOf(item);
    const bool selected = item == g_OsselState.configItem;
    const std::uint16_t ink = selected ? kRed : kItemInk;
    // The highlight lies under the name alone; the value is drawn on white, in the same red when
    // selected.
    UseOsselText(ink, selected ? kSelectedGround : kWhite);
    GfxText565(40, y, TextAfter(Text::kConfigItem1, item));
    if (item == kConfigLanguage) {
        DrawLanguageValue(y);
        return;
    }
    // Comes before ValueText, so the text shows the corrected setting.
    BoundSetting(item);
    char text[32];
    ValueText(item, text, sizeof text);
    LcdFill565(kValueStart, y, kValueEnd - kValueStart, kRowHeight, kWhite);
    // The last item stays black even when it is selected.
    UseOsselText(item == kConfigItemCount - 1 ? kBlack : ink, kWhite);
    GfxText565(RightAligned(text), y, text);
}

void DrawOsselConfigHelp() {
    LcdFill565(0, kHelpRow, 480, 16, kWhite);
    const char* help = TextAfter(Text::kConfigHelp1, g_OsselState.configItem);
    // Half the text's width at 8 columns per byte. A help text of 20 bytes gives 80, so it runs
    // from column 160 to 319, with the marks at 144 and 320.
    const auto half = static_cast<std::uint16_t>(4 * std::strlen(help));
    UseOsselText(kHelpInk, kWhite);
    GfxText565(static_cast<std::uint16_t>(240 - half), kHelpRow, help);
    UseOsselText(kRed, kWhite);
    GfxText565(static_cast<std::uint16_t>(240 - half - 16), kHelpRow, TextOf(Text::kDescriptionMark));
    GfxText565(static_cast<std::uint16_t>(240 + half), kHelpRow, TextOf(Text::kDescriptionMark));
}

void DrawOsselConfig() {
    LcdFill565(0, 0, 480, 320, kWhite);
    GfxImage565(4, 2, g_OsselConfigColours);
    DrawOsselText(50, 6, Text::kConfigTitle, kItemInk, kWhite);
    // Settled before the rows are drawn, because each row compares itself with the selection; a
    // value above 4 goes back to the first item.
    if (g_OsselState.configItem > 4) g_OsselState.configItem = 0;
    for (std::uint16_t i = 0; i < kConfigItemCount; ++i) {
        // The double line lies at 18 and 19 rows below the top of the item's text, clear of its 16
        // rows, so redrawing an item leaves the line intact.
        LcdHLine565(40, static_cast<std::uint16_t>(32 * i + 66), 400, kLightLine);
        LcdHLine565(40, static_cast<std::uint16_t>(32 * i + 67), 400, kGreyLine);
        DrawOsselConfigItem(i);
    }
    DrawKeyCaps();
    DrawOsselConfigHelp();
}

}  // namespace ossel
