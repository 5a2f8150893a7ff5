/*
 * Runs one loop for both layouts, which differ only in the functions and the flag of their
 * StatusVariant. A pass updates the fields, acts on one key, presents the picture and checks
 * whether to leave. When both irons are off and idle it hands over to the screen saver and then
 * draws the layout afresh, since the saver has used the same panel.
 */
#include "screens/station826/status_screen.h"

#include "lcd/display_ports.h"
#include "lcd/key_queue.h"
#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/common/key_codes.h"
#include "screens/common/screen_pass.h"
#include "screens/station826/screen_saver.h"
#include "screens/station826/set_temperature.h"
#include "screens/station826/status_fields.h"

using namespace station826;

namespace {

constexpr std::uint16_t kIdleCountdown = 60;
constexpr std::uint16_t kSaveDelay = 20;
constexpr std::uint32_t kTurnedOff = 1;
constexpr std::uint16_t kLastPreset = 3;

struct StatusVariant {
    void (*drawLayout)();
    void (*drawField)(int field);
    void (*update)();
    bool beepsAndSaves;  // the first layout beeps at a limit and loads the save countdown
};

// What a key press touches of one iron, so that the same routines serve both.
struct IronKeys {
    SharedValue<std::uint16_t>& setTemp;
    SharedValue<std::uint16_t>* presets;
    SharedValue<std::uint16_t>& presetIndex;
    int presetField;
    int setTempField;
    int sliderField;
};

// One of the four set-temperature actions of an iron; true when it changed something.
bool IronAction(const IronKeys& iron, bool up, bool hold) {
    if (g_PresetMode != 0) {
        const std::uint16_t index = iron.presetIndex;
        // The presets do not wrap round: up at index 3 and down at index 0 change nothing and
        // report false.
        if (up ? index >= kLastPreset : index == 0) return false;
        iron.presetIndex = static_cast<std::uint16_t>(up ? index + 1 : index - 1);
        // Read after the index has moved, so the set temperature comes from the newly selected
        // preset.
        iron.setTemp = iron.presets[iron.presetIndex];
        return true;
    }
    // A held key steps by rounding instead of by the plain step. This applies to the slider mode
    // only; among the presets a held key moves one place like a short press.
    const SetTempStep step = hold ? (up ? SetTempStep::kRoundUp : SetTempStep::kRoundDown)
                                  : (up ? SetTempStep::kUp : SetTempStep::kDown);
    return StepSetTemp(iron.setTemp, step);
}

void ActOnIronKey(const StatusVariant& variant, const IronKeys& iron, bool up, bool hold) {
    if (!IronAction(iron, up, hold)) {
        if (variant.beepsAndSaves) KeyBeep();
        return;
    }
    // Drawn at once so that the change is in this pass's picture. The snapshot FollowSettings
    // compares with is not touched here, so the next update finds the same change and draws it
    // again.
    variant.drawField(iron.presetField);
    variant.drawField(iron.setTempField);
    variant.drawField(iron.sliderField);
    // Each change loads the countdown anew, so a run of key presses keeps putting it back to its
    // start.
    if (variant.beepsAndSaves) g_SaveDelay = kSaveDelay;
}

// True when the key leaves the screen.
bool ActOnKey(const StatusVariant& variant, std::uint8_t key) {
    const IronKeys first{g_SetTemp, g_Presets1, g_PresetIndex, kFieldPresets1, kFieldSetTemp1, kFieldSlider1};
    const IronKeys second{g_IronSetTemp, g_Presets2, g_PresetIndex2, kFieldPresets2, kFieldSetTemp2, kFieldSlider2};
    switch (key) {
        case KEY_F1: return true;
        case KEY_F2:
        case KEY_F2_HOLD:
            g_PresetMode = g_PresetMode != 0 ? 0 : 1;
            variant.drawField(kFieldModeMarks);
            break;
        case KEY_F3: ActOnIronKey(variant, first, true, false); break;
        case KEY_F3_HOLD: ActOnIronKey(variant, first, true, true); break;
        case KEY_F4: ActOnIronKey(variant, first, false, false); break;
        case KEY_F4_HOLD: ActOnIronKey(variant, first, false, true); break;
        case KEY_F5: ActOnIronKey(variant, second, true, false); break;
        case KEY_F5_HOLD: ActOnIronKey(variant, second, true, true); break;
        case KEY_F6: ActOnIronKey(variant, second, false, false); break;
        case KEY_F6_HOLD: ActOnIronKey(variant, second, false, true); break;
        default: break;
    }
    return false;
}

// Also on the saver's return: with the countdowns left at 0 the saver would start again at once.
void StartLayout(const StatusVariant& variant) {
    // Makes the next update draw the state names, which are not among the fields drawLayout draws.
    g_StateRedraw = 1;
    variant.drawLayout();
    g_IronIdleCountdown = kIdleCountdown;
    g_Iron2IdleCountdown = kIdleCountdown;
}

std::int32_t RunStatusScreen(const StatusVariant& variant) {
    StartLayout(variant);
    for (;;) {
        variant.update();
        // Keys are handled between the update and the present, so their effect shows in the same
        // pass; F1 returns without presenting again.
        if (ActOnKey(variant, PopKey())) return 0;
        PresentLcdRVt826();
        if (ScreenMustLeave(g_LcdPortStation826)) return 0;
        // Both countdowns must have run out and both irons be in the off state; one iron in use
        // keeps the saver away.
        if (g_IronIdleCountdown == 0 && g_Iron2IdleCountdown == 0 && g_IronState == kTurnedOff &&
            g_Iron2State == kTurnedOff) {
            Station826ScreenSaver();
            // The saver may have ended because the screen is to stop, so this is checked before
            // the layout is drawn again.
            if (g_bScreenRun == 0 || g_LcdPortStation826.stopFlag != 0) return 0;
            StartLayout(variant);
        }
    }
}

}  // namespace

std::int32_t Station826StatusScreen() {
    // The temporary StatusVariant lives until the call returns, so the loop may hold it by
    // reference.
    return RunStatusScreen({Station826DrawStatusLayout, Station826DrawStatusField, Station826StatusUpdate, true});
}

std::int32_t Station826StatusScreenB() {
    return RunStatusScreen({Station826DrawStatusLayoutB, Station826DrawStatusFieldB, Station826StatusUpdateB, false});
}
