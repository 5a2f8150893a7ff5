/*
 * Finds which shown settings changed between passes by comparing a fresh copy with the last one,
 * and calls only the drawing each difference needs. The copy holds the presets of the selected
 * channel alone, so they can be compared only while the channel stays the same.
 */
#include "screens/fenn48/shown_settings.h"

#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/fenn48/gun_widgets.h"
#include "screens/fenn48/iron_widgets.h"
#include "screens/fenn48/layout.h"
#include "screens/fenn48/preset_bar.h"

namespace fenn48 {

ShownSettings CurrentSettings() {
    const FENN48_SETTINGS& s = g_Fenn48Settings;
    ShownSettings now;
    for (int i = 0; i < 2; ++i) {
        now.ironSetTemp[i] = s.ironSetTemp[i];
        now.ironLock[i] = s.ironLock[i];
        now.gunSetTemp[i] = s.gun[i].setTemp;
        now.air[i] = s.gun[i].air;
    }
    now.channel = g_Fenn48Channel;
    for (int p = 0; p < 4; ++p) {
        // An iron fills entries 0 to 3 and leaves the rest at 0; a gun's preset 2 goes to entries
        // 4 and 5.
        if (IsIron(now.channel)) {
            now.presets[p] = s.ironPresets[now.channel][p];
        } else if (now.channel >= kCha && now.channel < kChannelCount) {
            const FENN48_GUN_PRESET& preset = s.gun[now.channel - kCha].presets[p];
            now.presets[2 * p] = preset.temperature;
            now.presets[2 * p + 1] = preset.air;
        }
    }
    return now;
}

void FollowSettings(ShownSettings& shown) {
    const ShownSettings now = CurrentSettings();
    for (int i = 0; i < 2; ++i) {
        if (now.ironSetTemp[i] != shown.ironSetTemp[i]) Fenn48DrawIronSetTemp(i);
        if (now.ironLock[i] != shown.ironLock[i]) Fenn48DrawLockMark(i);
        if (now.gunSetTemp[i] != shown.gunSetTemp[i]) Fenn48DrawGunSetTemp(i);
        if (now.air[i] != shown.air[i]) Fenn48DrawAirGauge(i);
    }
    // A channel change draws its own bar.
    if (now.channel == shown.channel && now.presets != shown.presets) Fenn48DrawPresetBar(kWholeBar);
    // Keeps the copy that was compared, not a new reading, so a value written during the drawing
    // still differs in the next pass.
    shown = now;
}

}  // namespace fenn48
