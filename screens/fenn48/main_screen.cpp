/*
 * Runs the four-channel screen as one loop: device changes are served first, then at most one tick
 * and one key, then changed settings are redrawn and the picture is presented. Keys write straight
 * into the shared settings and readings, mostly through the step functions. FollowSettings then
 * compares the settings with the copy from the pass before, so it also catches values stored from
 * elsewhere. The selected channel is the shared g_Fenn48Channel, changed here through
 * SelectChannel so that highlight and preset bar keep up with it. The loop ends with a leaving
 * key's result, or with 0 when ScreenMustLeave asks for it.
 */
#include "screens/fenn48/main_screen.h"

#include "lcd/display_cache.h"
#include "lcd/display_ports.h"
#include "lcd/key_queue.h"
#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "lcd/tick_flags.h"
#include "screens/common/screen_pass.h"
#include "screens/fenn48/gun_widgets.h"
#include "screens/fenn48/iron_widgets.h"
#include "screens/fenn48/key_codes.h"
#include "screens/fenn48/layout.h"
#include "screens/fenn48/preset_bar.h"
#include "screens/fenn48/screen_state.h"
#include "screens/fenn48/set_point_steps.h"
#include "screens/fenn48/shown_settings.h"

using namespace fenn48;

namespace {

// The old channel must lose its highlight before g_Fenn48Channel is overwritten, and the preset
// bar must come after, because it takes its caption and presets from that variable. Selecting the
// current channel again still redraws and beeps.
void SelectChannel(int channel) {
    Fenn48Highlight(g_Fenn48Channel, false);
    g_Fenn48Channel = channel;
    Fenn48Highlight(channel, true);
    Fenn48DrawPresetBar(kWholeBar);
    KeyBeep();
}

// The direct channel keys do nothing, not even beep, when their channel is already selected.
void SelectIfOther(int channel) {
    if (g_Fenn48Channel != channel) SelectChannel(channel);
}

void ServeDeviceChanges() {
    for (int iron = 0; iron < 2; ++iron) {
        Fenn48FollowIronTempState(iron);
        Fenn48FollowWork(iron);
        if (g_Fenn48Readings.changed[iron] == 0) continue;
        // Cleared before the drawing, so a change reported while the channel is being drawn raises
        // the flag again and is served in the next pass.
        g_Fenn48Readings.changed[iron] = 0;
        Fenn48DrawChannel(iron);
        Fenn48DrawLockMark(iron);
    }
    for (int gun = 0; gun < 2; ++gun) {
        if (g_Fenn48Readings.changed[kCha + gun] == 0) continue;
        g_Fenn48Readings.changed[kCha + gun] = 0;
        Fenn48DrawGunBox(gun);
    }
}

// Only the first raised flag of the chain is served in a pass.
void ServeTicks() {
    if (TakeTick(g_Tick20ms) || TakeTick(g_Tick50ms)) return;
    if (TakeTick(g_Tick100ms)) {
        Fenn48AnimateFans(kFansStep);
    } else if (TakeTick(g_Tick200ms)) {
        Fenn48DrawPresetBar(kBlinkStep);
    } else if (!TakeTick(g_Tick500ms)) {
        TakeTick(g_SecondTick);
    }
}

// The selected iron's set temperature, or the selected gun's step of the knob.
void SelectedChannelStep(bool up, void (*gunStep)(int gun, bool up)) {
    const int channel = g_Fenn48Channel;
    // For an iron both knobs step the set temperature; gunStep makes a difference only for guns,
    // where channel 3 becomes gun 1.
    if (IsIron(channel)) {
        IronSetStep(channel, up, true);
    } else {
        gunStep(channel - kCha, up);
    }
}

void GunBStep(bool up) {
    // Acts on gun 1, CHB, whichever channel is selected: mode 0 steps its set temperature, another
    // mode its air.
    if (g_Fenn48Readings.gunBKnobMode == 0) {
        GunSetStep(1, up);
    } else {
        AirStep(1, up);
    }
    KeyBeep();
}

void ToggleWork(int iron) {
    g_Fenn48Readings.ironWork[iron] = g_Fenn48Readings.ironWork[iron] != 0 ? 0 : 1;
}

// A key's result, or no value while the screen goes on.
struct KeyOutcome {
    bool leave = false;
    std::int32_t result = 0;
};

KeyOutcome ActOnKey(std::uint8_t key) {
    const int channel = g_Fenn48Channel;
    switch (key) {
        case KEY_F1:
        case KEY_F1_HOLD:
            SelectChannel((channel + 1) % kChannelCount);
            Fenn48StartBlink(0);
            break;
        case KEY_F2: case KEY_F2_HOLD: case KEY_F3: case KEY_F3_HOLD:
        case KEY_F4: case KEY_F4_HOLD: case KEY_F5: case KEY_F5_HOLD:
            // Needs the codes from KEY_F2 to KEY_F5_HOLD to be consecutive, each key followed by
            // its hold: offsets 0 and 1 give slot 1, offsets 6 and 7 give slot 4.
            Fenn48StartBlink((key - KEY_F2) / 2 + 1);
            KeyBeep();
            break;
        case KEY_F6:
        case KEY_F6_HOLD:
            // Each flag flips on its own, so irons at 1 and 0 end at 0 and 1.
            ToggleWork(kCh1);
            ToggleWork(kCh2);
            Fenn48DrawWork(kCh1);
            Fenn48DrawWork(kCh2);
            KeyBeep();
            break;
        case kKeySelectChb: case kKeySelectChbHold: SelectIfOther(kChb); break;
        case kKeySelectCha: case kKeySelectChaHold: SelectIfOther(kCha); break;
        case kKeySelectCh2: case kKeySelectCh2Hold: SelectIfOther(kCh2); break;
        case kKeySelectCh1: case kKeySelectCh1Hold: SelectIfOther(kCh1); break;
        case KEY_KNOB1_RIGHT: SelectedChannelStep(true, GunSetStep); break;
        case KEY_KNOB1_LEFT: SelectedChannelStep(false, GunSetStep); break;
        case KEY_KNOB1_PUSH:
            if (IsIron(channel)) {
                ToggleWork(channel);
                Fenn48DrawWork(channel);
                KeyBeep();
            }
            break;
        case KEY_KNOB1_HOLD:
            if (IsIron(channel)) {
                g_Fenn48Settings.ironLock[channel] = g_Fenn48Settings.ironLock[channel] != 0 ? 0 : 1;
                Fenn48DrawLockMark(channel);
            }
            KeyBeep();
            break;
        case KEY_KNOB2_RIGHT: SelectedChannelStep(true, AirStep); break;
        case KEY_KNOB2_LEFT: SelectedChannelStep(false, AirStep); break;
        case KEY_KNOB2_HOLD: KeyBeep(); break;
        case KEY_BACK: return {true, SCREEN_RET_BACK};
        case kKeyLeave: KeyBeep(); return {true, kLeaveResult};
        // limitBeep is false because the key beeps here anyway; with true, a step at the limit
        // would beep twice.
        case kKeyCh1Up: IronSetStep(kCh1, true, false); KeyBeep(); break;
        case kKeyCh1Down: IronSetStep(kCh1, false, false); KeyBeep(); break;
        case kKeyCh2Up: IronSetStep(kCh2, true, false); KeyBeep(); break;
        case kKeyCh2Down:
            IronSetStep(kCh2, false, false);
            KeyBeep();
            KeyBeep();
            break;
        case kKeyGunBMode:
            g_Fenn48Readings.gunBKnobMode = g_Fenn48Readings.gunBKnobMode == 0 ? 1 : 0;
            KeyBeep();
            break;
        case kKeyGunBUp: GunBStep(true); break;
        case kKeyGunBDown: GunBStep(false); break;
        default: break;
    }
    return {};
}

}  // namespace

std::int32_t Fenn48MainScreen() {
    g_Tick500ms = 1;
    g_Fenn48ScreenState = ScreenState{};
    Fenn48DrawLayout();
    g_DisplayCache.fill(0xFF);
    ShownSettings shown = CurrentSettings();
    for (;;) {
        ServeDeviceChanges();
        ServeTicks();
        const KeyOutcome outcome = ActOnKey(PopKey());
        // A leaving key returns at once, without following the settings or presenting again.
        if (outcome.leave) return outcome.result;
        FollowSettings(shown);
        PresentLcdFenn48();
        if (ScreenMustLeave(g_LcdPortFenn48)) return 0;
    }
}
