/*
 * Draws one line of the user setup and changes the setting behind it, with the row number as the
 * only link between the two. That number picks the line's height, its name, its value text and the
 * shared setting to step, so the switches here and the order of the text enumeration must change
 * together. Stepping draws nothing itself; the caller draws the row again afterwards.
 */
#include "screens/hotair617/setup_rows.h"

#include <cstdio>
#include <cstring>

#include "gfx/text_565.h"
#include "lcd/panel.h"
#include "lcd/screen_control.h"
#include "lcd/shared_settings.h"
#include "screens/common/shown_choice.h"
#include "screens/common/text_use.h"
#include "screens/hotair617/texts.h"

namespace {

using hotair617::Text;
using hotair617::TextOf;

constexpr std::uint16_t kWhite = 0xFFFF;
constexpr std::uint16_t kInk = 0x2104;
constexpr std::uint16_t kSelectedInk = 0xF800;
constexpr std::uint16_t kSelectedGround = 0x07FF;
constexpr std::uint16_t kActiveLanguage = 0x001F;
constexpr std::uint16_t kOtherLanguage = 0x8410;
constexpr std::uint16_t kNameX = 40;
constexpr std::uint16_t kValueRight = 440;
constexpr std::uint16_t kValueAreaX = 160;  // wider than any value, short of the longest name
constexpr std::uint16_t kLanguageX[hotair617::kLanguageCount] = {300, 376};
constexpr std::uint16_t kMinBrightness = 20;
constexpr std::uint16_t kMaxBrightness = 100;
constexpr std::uint16_t kLastSleepChoice = 3;
constexpr std::uint16_t kLastScreen = 2;
constexpr const char* kVersion = "HW:V1.0 SW:V1.1";

// Rows stand 32 pixels apart, from 48 for row 0 to 240 for row 6.
std::uint16_t RowY(std::int32_t row) { return static_cast<std::uint16_t>(48 + 32 * row); }

// Row 1 returns the caller's buffer, so that buffer must outlive the use of the result. Eight
// bytes hold even a 16-bit 65535 with its percent sign and terminator.
const char* ValueOf(std::int32_t row, char (&number)[8]) {
    switch (row) {
        case 1: std::snprintf(number, sizeof number, "%3d%%", static_cast<int>(g_LcdBrightness)); return number;
        // The choice is an offset from the first text, so the enumeration's entries for one
        // setting must stay consecutive.
        case 2: return TextOf(Text::kSleep10, ShownChoice(g_LcdSleepTime, kLastSleepChoice));
        case 3: return TextOf(g_BeepOn == 0 ? Text::kBeepMute : Text::kBeepOn);
        case 4: return TextOf(g_HotAirHoseSet == 0 ? Text::kHoseKeyVibration : Text::kHoseNonVibration);
        case 5: return TextOf(Text::kGuiStandard, ShownChoice(g_ScreenIndex, kLastScreen));
        default: return kVersion;
    }
}

void DrawLanguages(std::uint16_t y) {
    // Any language value other than 0 marks the second name.
    const std::size_t active = g_Language == 0 ? 0 : 1;
    for (std::size_t language = 0; language < hotair617::kLanguageCount; ++language) {
        UseText(2, 5, language == active ? kActiveLanguage : kOtherLanguage, kWhite);
        GfxText565(kLanguageX[language], y, hotair617::LanguageName(language));
    }
}

template <typename T>
void Toggle(T& setting) {
    setting = setting == 0 ? 1 : 0;
}

// Only the sign of the step counts. Testing before the change keeps the unsigned value from
// wrapping below 0, and a value outside the range can move only towards it.
void StepWithin(SharedValue<std::uint16_t>& setting, std::int32_t step, std::uint16_t low, std::uint16_t high) {
    if (step > 0 && setting < high) ++setting;
    if (step < 0 && setting > low) --setting;
}

}  // namespace

void HotAir617SetupItem(std::int32_t row, bool selected) {
    const std::uint16_t y = RowY(row);
    const std::uint16_t ink = selected ? kSelectedInk : kInk;
    UseText(2, 5, ink, selected ? kSelectedGround : kWhite);
    GfxText565(kNameX, y, TextOf(Text::kSetupRow0, static_cast<std::size_t>(row)));
    // A shorter value must not leave the head of a longer one.
    LcdFill565(kValueAreaX, y, kValueRight - kValueAreaX, 16, kWhite);
    if (row == 0) {
        DrawLanguages(y);
        return;
    }
    char number[8];
    const char* value = ValueOf(row, number);
    UseText(2, 5, ink, kWhite);
    // Right-aligns the value at 8 pixels a byte: "100%" starts at 408. A two-byte GBK character
    // counts as 16 pixels.
    GfxText565(static_cast<std::uint16_t>(kValueRight - 8 * std::strlen(value)), y, value);
}

bool HotAir617SetupStep(std::int32_t row, std::int32_t step) {
    switch (row) {
        case 0: Toggle(g_Language); return true;
        case 1: StepWithin(g_LcdBrightness, step, kMinBrightness, kMaxBrightness); break;
        case 2: StepWithin(g_LcdSleepTime, step, 0, kLastSleepChoice); break;
        case 3: Toggle(g_BeepOn); break;
        case 4: Toggle(g_HotAirHoseSet); break;
        case 5: StepWithin(g_ScreenIndex, step, 0, kLastScreen); break;
        default: break;
    }
    return false;
}
