/*
 * Paints and edits one setup row at a time, working directly on the shared settings. Drawing
 * clears the row's band before the name and value go on, so a row can be repainted alone. A Modi
 * step changes at most one setting and draws nothing; its result tells the caller whether
 * repainting that row is enough. The row numbers tested in the value lookup, the drawing and the
 * step must agree.
 */
#include "screens/kaldercable/setup_rows.h"

#include <cstdio>
#include <cstring>

#include "gfx/generated_assets.h"
#include "gfx/text_565.h"
#include "lcd/panel.h"
#include "lcd/screen_control.h"
#include "lcd/shared_settings.h"
#include "screens/common/crossed_speaker.h"
#include "screens/common/shown_choice.h"
#include "screens/common/text_use.h"
#include "screens/kaldercable/texts.h"

namespace {

using kaldercable::Text;
using kaldercable::TextOf;

constexpr std::uint16_t kWhite = 0xFFFF;
constexpr std::uint16_t kBlack = 0x0000;
constexpr std::uint16_t kSelectedBand = 0x0400;
constexpr std::uint16_t kName = 0xC618;
constexpr std::uint16_t kValue = 0xC61F;
constexpr std::uint16_t kPanelWidth = 240;
constexpr std::uint16_t kMaxProtect = 6000;
constexpr std::uint16_t kProtectStep = 100;
constexpr std::uint16_t kMaxBrightness = 100;
constexpr std::uint16_t kMinBrightness = 50;
constexpr std::uint8_t kLastRange = 3;
constexpr std::uint16_t kLastScreen = 2;
constexpr const char* kVersion = "HW:V1.0 SW:V2.5";
constexpr const char* kRangeNames[kLastRange + 1] = {" 0-4.0A", "0-1.28A", "0-640mA", "0-320mA"};

// Text top of a row: row 0 is at 35 and row 9 at 35 + 26 * 9 = 269.
std::uint16_t RowY(std::int32_t row) { return static_cast<std::uint16_t>(35 + 26 * row); }

// The value text of a row; empty for the rows that show none or a picture.
const char* ValueOf(std::int32_t row, char (&number)[16]) {
    switch (row) {
        case 0: return kaldercable::LanguageName(g_Language == 0 ? 1 : 0);
        case 1:
            // Milliamps are cut to tenths, not rounded: 2500 gives 2 and 500 / 100 = 5, so "2.5A".
            std::snprintf(number, sizeof number, "%d.%dA", g_ProtectCurrent / 1000, g_ProtectCurrent % 1000 / 100);
            return number;
        case 2: std::snprintf(number, sizeof number, "%3d%%", static_cast<int>(g_LcdBrightness)); return number;
        case 4: return kRangeNames[ShownChoice(g_MeterScale, kLastRange)];
        case 5: return TextOf(Text::kGuiStandard, ShownChoice(g_ScreenIndex, kLastScreen));
        case 7: std::snprintf(number, sizeof number, "%2d", static_cast<int>(g_BoxNumber)); return number;
        case 8: return kVersion;
        default: return "";
    }
}

}  // namespace

void KalderCableSetupItem(std::int32_t row, bool selected) {
    const std::uint16_t y = RowY(row);
    const std::uint16_t band = selected ? kSelectedBand : kBlack;
    // The band starts two pixels above the text and clears the old name and value. The separator
    // at 55 + 26 * row lies below it; for row 9 that is 289.
    LcdFill565(4, static_cast<std::uint16_t>(33 + 26 * row), 232, 20, band);
    LcdHLine565(10, static_cast<std::uint16_t>(55 + 26 * row), 220, kName);
    UseText(2, 5, selected ? kWhite : kName, band);
    GfxText565(8, y, TextOf(Text::kSetupRow0, static_cast<std::size_t>(row)));
    if (row == 6) {
        DrawSpeakerMark565(216, y, g_KalderCableSpeaker, 0xDEFB, band, 0xC000);
        return;
    }
    // The buffer lives here because ValueOf may return a pointer into it.
    char number[16];
    const char* value = ValueOf(row, number);
    UseText(2, 5, selected ? kWhite : kValue, band);
    // Right-aligned with a 4 pixel margin at 8 pixels per byte: the 15 characters of the version
    // start at 240 - 120 - 4 = 116.
    GfxText565(static_cast<std::uint16_t>(kPanelWidth - 8 * std::strlen(value) - 4), y, value);
}

bool KalderCableSetupModi(std::int32_t row) {
    switch (row) {
        case 0: g_Language = g_Language == 0 ? 1 : 0; return true;
        case 1:
            // Wraps to one step, not to zero: 5900, 6000, then 100. A value already above the
            // maximum also goes to 100.
            g_ProtectCurrent = g_ProtectCurrent >= kMaxProtect ? kProtectStep
                                                               : static_cast<std::uint16_t>(g_ProtectCurrent + kProtectStep);
            break;
        case 2:
            // Counts up by one and falls from 100 to 50; a value below 50 is not lifted but counts
            // up from where it is.
            g_LcdBrightness = g_LcdBrightness >= kMaxBrightness ? kMinBrightness
                                                                : static_cast<std::uint16_t>(g_LcdBrightness + 1);
            break;
        case 4: g_MeterScale = g_MeterScale >= kLastRange ? 0 : static_cast<std::uint8_t>(g_MeterScale + 1); break;
        case 5: g_ScreenIndex = g_ScreenIndex >= kLastScreen ? 0 : static_cast<std::uint16_t>(g_ScreenIndex + 1); break;
        case 6: g_BeepOn = g_BeepOn == 0 ? 1 : 0; break;
        default: break;
    }
    return false;
}
