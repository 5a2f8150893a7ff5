#include "screens/hotair617/shown_settings.h"

#include "lcd/shared_settings.h"

HotAir617ShownSettings HotAir617CurrentSettings() {
    HotAir617ShownSettings now;
    now.setTemp = g_HotAirSetTemp;
    now.air = g_HotAirSetAir;
    for (std::size_t i = 0; i < now.presets.size(); ++i) now.presets[i] = g_HotAirPresets[i];
    now.tempLock = g_HotAirTempLock;
    now.airLock = g_HotAirAirLock;
    return now;
}

void FollowHotAir617Settings(HotAir617ShownSettings& shown, const HotAir617MainKeyScreen& screen) {
    const HotAir617ShownSettings now = HotAir617CurrentSettings();
    if (now.setTemp != shown.setTemp) screen.drawSetTemp();
    // The air readout draws the lock marks over the gauge's top segments too.
    if (now.air != shown.air) screen.drawAir();
    for (std::size_t preset = 0; preset < kHotAirPresetCount; ++preset) {
        if (now.presets[2 * preset] != shown.presets[2 * preset] ||
            now.presets[2 * preset + 1] != shown.presets[2 * preset + 1]) {
            screen.drawPreset(preset);
        }
    }
    const bool locksMoved = now.tempLock != shown.tempLock || now.airLock != shown.airLock;
    if (locksMoved && screen.drawLockMarks != nullptr) screen.drawLockMarks();
    // Drawing the air puts an air outside its range back to 50.
    shown = HotAir617CurrentSettings();
}
