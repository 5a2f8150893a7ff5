/*
 * Holds the rules for ten settings that are kept in shared values and addressed by list position.
 * Showing and stepping both begin by repairing stored values that are out of range, so reading an
 * option's text can itself change settings. A step then toggles a flag or moves a number within
 * its limits, and takes effect in the shared value at once. Nothing here draws or saves; that is
 * left to the caller.
 */
#include "screens/drell/config_items.h"

#include <cstdio>

#include "lcd/beep.h"
#include "lcd/number_formatters.h"
#include "lcd/screen_control.h"
#include "lcd/shared_settings.h"
#include "screens/common/screen_pass.h"
#include "screens/drell/drell_screen_state.h"
#include "screens/drell/texts.h"

namespace {

// The numbers are list positions: the screen adds them to the first item's text number and treats
// 0 as the language, so a reordering has to be made there too.
enum Item : int {
    kLanguage,
    kTips,
    kPowerMode,
    kProtect,
    kBrightness,
    kScreenOff,
    kBuzzer,
    kChargeReminder,
    kThreshold,
    kDiodeBeep,
};

constexpr std::uint16_t kProtectMax = 8400;  // mV
constexpr std::uint16_t kProtectMin = 100;
constexpr std::uint16_t kProtectStep = 100;
constexpr std::uint16_t kProtectFallback = 5500;
constexpr std::uint16_t kBrightnessMax = 100;
constexpr std::uint16_t kBrightnessMin = 20;
constexpr std::uint16_t kBrightnessFallback = 50;
constexpr std::uint8_t kScreenOffMax = 20;  // minutes
constexpr std::uint8_t kThresholdMax = 200;  // ohms
constexpr std::uint8_t kThresholdMin = 20;
constexpr std::uint8_t kThresholdFallback = 50;
constexpr std::uint32_t kBuzzerOnBeepMs = 300;
constexpr int kScreenOffWidths[drell::kLanguageCount] = {3, 4};  // "%3d Mins", "%4d分钟"

// Zero becomes 1 and any other value becomes 0, so an odd stored flag is normal after one step.
void Toggle(platform::SharedValue<std::uint8_t>& flag) { flag = static_cast<std::uint8_t>(flag == 0 ? 1 : 0); }

const char* OnOff(std::uint8_t on) { return drell::TextOf(on != 0 ? drell::Text::kOn : drell::Text::kOff); }

// Applies to all the numeric settings, whichever option is asked for. Protection, brightness and
// threshold fall back to a middle value, so 9000 mV becomes 5500, while the screen-off time is cut
// to its maximum. Zero minutes is valid and means the screen stays on.
void BringIntoRange() {
    g_Language = static_cast<std::uint8_t>(g_Language != 0 ? 1 : 0);
    if (g_ProtectVoltage == 0 || g_ProtectVoltage > kProtectMax) g_ProtectVoltage = kProtectFallback;
    if (g_LcdBrightness < 10 || g_LcdBrightness > kBrightnessMax) g_LcdBrightness = kBrightnessFallback;
    if (g_ScreenOffMinutes > kScreenOffMax) g_ScreenOffMinutes = kScreenOffMax;
    if (g_ShortThreshold < 10 || g_ShortThreshold > kThresholdMax) g_ShortThreshold = kThresholdFallback;
}

enum class AtEnd : std::uint8_t { kStop, kRefuse };

// A counter within [low, high]: a step past either end stops at it, or is refused with a beep.
template <typename T>
void StepWithin(platform::SharedValue<T>& value, bool up, int step, int low, int high, AtEnd atEnd) {
    // Worked out as int so that a step below zero goes negative: 0 - 1 is -1 and is caught, where
    // an unsigned byte would wrap to 255.
    const int next = static_cast<int>(value.load()) + (up ? step : -step);
    if (next >= low && next <= high) {
        value = static_cast<T>(next);
    } else if (atEnd == AtEnd::kRefuse) {
        KeyBeep();
    } else {
        // A step that does not fit whole still moves to the end: 8350 mV up by 100 stops at 8400,
        // and 150 down stops at 100.
        value = static_cast<T>(next < low ? low : high);
    }
}

}  // namespace

int DrellConfigSelected() {
    const std::int32_t item = g_DrellState.configItem;
    return item >= 0 && item < kDrellConfigItemCount ? item : 0;
}

DrellConfigValueText DrellConfigValueOf(int item) {
    BringIntoRange();
    // Zero-filled, so the language and unknown item numbers, which fall to the default case,
    // return an empty text.
    DrellConfigValueText v{};
    switch (item) {
        case kTips: std::snprintf(v.text, sizeof v.text, "%s", OnOff(g_TipsOn)); break;
        case kPowerMode:
            std::snprintf(v.text, sizeof v.text, "%s",
                          drell::TextOf(g_PowerMode == 0 ? drell::Text::kCvMode : drell::Text::kCcMode));
            break;
        case kProtect: FormatMilli3(v.text, sizeof v.text, g_ProtectVoltage, "V"); break;
        case kBrightness: std::snprintf(v.text, sizeof v.text, "%3d%%", g_LcdBrightness.load()); break;
        case kScreenOff:
            if (g_ScreenOffMinutes == 0) {
                std::snprintf(v.text, sizeof v.text, "%s", drell::TextOf(drell::Text::kStayOn));
            } else {
                // The star takes the number's width from the table, indexed by language: 5 minutes
                // is padded to three places for language 0 and to four for language 1.
                std::snprintf(v.text, sizeof v.text, "%*d%s", kScreenOffWidths[drell::Language()],
                              g_ScreenOffMinutes.load(), drell::TextOf(drell::Text::kScreenOffUnit));
            }
            break;
        case kBuzzer:
            std::snprintf(v.text, sizeof v.text, "%s",
                          drell::TextOf(g_BeepOn != 0 ? drell::Text::kBeepOn : drell::Text::kBeepMute));
            break;
        case kChargeReminder: std::snprintf(v.text, sizeof v.text, "%s", OnOff(g_ChargeReminder)); break;
        case kThreshold: std::snprintf(v.text, sizeof v.text, "%3dR", g_ShortThreshold.load()); break;
        case kDiodeBeep: std::snprintf(v.text, sizeof v.text, "%s", OnOff(g_DiodeTestBeep)); break;
        default: break;
    }
    return v;
}

// Numbers outside the list change no option, though the repair above the switch has still run.
void DrellConfigStep(int item, bool up) {
    BringIntoRange();
    switch (item) {
        case kLanguage: g_Language = static_cast<std::uint8_t>(g_Language != 0 ? 0 : 1); return;
        case kTips: Toggle(g_TipsOn); return;
        case kPowerMode: Toggle(g_PowerMode); return;
        case kProtect:
            // The repair accepts 1 to 99 mV, which is below the smallest step. Such a value starts
            // from the fallback, so 50 stepped up gives 5600.
            if (g_ProtectVoltage < kProtectMin || g_ProtectVoltage > kProtectMax) g_ProtectVoltage = kProtectFallback;
            StepWithin(g_ProtectVoltage, up, kProtectStep, kProtectMin, kProtectMax, AtEnd::kStop);
            return;
        // Brightness is the one setting that beeps at its end: at 100 a step up changes nothing.
        case kBrightness: StepWithin(g_LcdBrightness, up, 1, kBrightnessMin, kBrightnessMax, AtEnd::kRefuse); return;
        case kScreenOff:
            if (g_ScreenOffMinutes > kScreenOffMax) g_ScreenOffMinutes = kScreenOffMax;
            StepWithin(g_ScreenOffMinutes, up, 1, 0, kScreenOffMax, AtEnd::kStop);
            return;
        case kBuzzer:
            // The flag is switched first and then tested, so the long beep sounds on turning the
            // buzzer on and not on turning it off.
            Toggle(g_BeepOn);
            if (g_BeepOn != 0) BeepMs(kBuzzerOnBeepMs);
            return;
        case kChargeReminder: Toggle(g_ChargeReminder); return;
        case kThreshold:
            // Lifted to 20 before stepping, so a stored 15 goes to 21 on a step up and stays at 20
            // on a step down.
            if (g_ShortThreshold < kThresholdMin) g_ShortThreshold = kThresholdMin;
            StepWithin(g_ShortThreshold, up, 1, kThresholdMin, kThresholdMax, AtEnd::kStop);
            return;
        case kDiodeBeep: Toggle(g_DiodeTestBeep); return;
        default: return;
    }
}
