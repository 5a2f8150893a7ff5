/*
 * Fills the globals that several supply showcases share. The apply functions write fixed values,
 * so a caller runs them after resetting the readings, as a later reset could wipe them. The
 * advance function works from the tick number alone, so a given tick yields the same currents on
 * every run.
 */
#include "tools/screenshots/showcase_readings.h"

#include <cmath>
#include <cstdint>
#include <filesystem>

#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "lcd/tick_flags.h"

void ApplyShowcaseSetPoints() {
    g_SetVoltage = 12000;
    g_SetCurrent = 2000;
    g_ProtectVoltage = 12500;
    g_VoltKnobStep = 0;
    g_CurrKnobStep = 1;
    g_VoltKnobLock = 0;
    g_CurrKnobLock = 1;
    const std::uint16_t volts[4] = {3300, 5000, 12000, 24000};
    const std::uint16_t amps[4] = {500, 1000, 2000, 3000};
    for (int i = 0; i < 4; ++i) {
        g_MemoryVolt[i] = volts[i];
        g_MemoryCurr[i] = amps[i];
    }
}

// Energy divided by charge roughly gives the output's volts: 60'000'000 / 5'000'000 = 12 for the
// main output, 24'000'000 / 2'700'000 = 8.9 for the QC port. Change the two together.
void ApplyShowcaseCountersAndClock() {
    g_MainSeconds = 3723;
    g_MainCharge = 5'000'000;
    g_MainEnergy = 60'000'000;
    g_QcSeconds = 1800;
    g_QcCharge = 2'700'000;
    g_QcEnergy = 24'000'000;
    g_ClockHour = 14;
    g_ClockMinute = 35;
    g_ClockSecond = 12;
}

// The working folder stays changed after the call, so relative paths used later resolve inside the
// scratch folder.
void EnterShowcaseScratchFolder(const char* name) {
    const std::filesystem::path scratch = std::filesystem::temp_directory_path() / name;
    std::error_code error;
    std::filesystem::create_directories(scratch, error);
    if (!error) std::filesystem::current_path(scratch, error);
}

void ApplyShowcaseMeterReadings() {
    g_MeasVoltage = 11996;
    g_MeasCurrent = 1523;
    g_MainNeedle = 1523;
    g_QcVoltage = 9012;
    g_QcCurrent = 1523;
    g_QcAux[1] = 1523;
    g_PdVoltage = 20040;
    g_PdCurrent = 2987;
    g_PdNeedle = 2987;
    g_WelderVoltage = 4800;
}

// The main current swings between 900 and 2100, and the PD current between 2200 and 3800 on a
// slower sine; none goes below zero, which the unsigned casts need. g_QcAux[1] and g_PdNeedle are
// left to the caller.
void AdvanceShowcaseMeterReadings(int tick) {
    const double wave = std::sin(tick * 0.2);
    g_MeasCurrent = static_cast<std::uint32_t>(1500 + 600 * wave);
    g_MainNeedle = static_cast<std::uint16_t>(1500 + 300 * wave);
    g_QcCurrent = static_cast<std::uint16_t>(1500 + 400 * wave);
    g_PdCurrent = static_cast<std::uint16_t>(3000 + 800 * std::sin(tick * 0.13));
}
