/*
 * Gathers the instruments' measured state in one global object and gives its fields short names
 * through references. Writers such as countSecond and readers such as PidStep use the short names
 * and so work on the same storage. Clearing assigns a fresh object over the old one, so a newly
 * added field is cleared without further code, but it needs its own reference below to get a short
 * name. Each field is stored separately, so another thread can see some fields cleared and others
 * not yet while reset() runs.
 */
#pragma once

#include <cstdint>

#include "platform/shared_value.h"

// The four-channel station's device-side state; index 0 is CH1 (CHA), 1 CH2 (CHB).
struct FENN48_READINGS {
    platform::SharedValue<std::uint16_t> ironWork[2];  // 1 on, 0 off
    // Four entries where the neighbouring arrays have two, so the channel index of the other
    // fields does not cover this one.
    platform::SharedValue<std::uint16_t> changed[4];  // redraw requests of CH1, CH2, CHA, CHB
    platform::SharedValue<std::uint16_t> handleType[2];  // 0..3: the iron picture
    platform::SharedValue<std::uint16_t> ironMark[2];
    platform::SharedValue<std::uint16_t> gunMark[2];
    platform::SharedValue<std::uint16_t> tempState[2];  // 2: the temperature in white
    platform::SharedValue<std::int32_t> gunBKnobMode;  // 0 gun B temperature, 1 gun B air
    platform::SharedValue<std::uint32_t> gunActual[2];  // degrees C
    // Signed, unlike gunActual, so it can hold a temperature below zero.
    platform::SharedValue<std::int32_t> ironActual[2];  // degrees C
};

// The readings of the instruments: what the device link and the workbench simulation
// measured. One struct, so that the page drivers and SetPowerDefaults clear it in one step.
struct SharedReadings {
    platform::SharedValue<std::uint16_t> g_ClipTestVoltage;  // KalderCable test values, mV
    platform::SharedValue<std::uint16_t> g_ClipTestCurrent;  // mA
    // Separate from the rings in SAMPLE_HISTORY: reset() clears these two, but leaves that record
    // to ResetSampleHistory.
    platform::SharedValue<std::uint16_t> g_VoltHistory[512];  // main output sample rings
    platform::SharedValue<std::uint16_t> g_CurrHistory[512];
    platform::SharedValue<std::uint16_t> g_HistoryIndex;
    // 16 bits end at 65,535 mV, so this field cannot express 65.536 V or more.
    platform::SharedValue<std::uint16_t> g_MeasVoltage;  // mV
    // countSecond takes the value as mA when it adds to g_MainCharge and g_MainEnergy, so its unit
    // decides the unit of those totals.
    platform::SharedValue<std::uint32_t> g_MeasCurrent;  // unit of the reading program: 0.1 mA (6240), mA (BQN5214D), uA (Drell)
    // Goes up by one when KeepRunCountersAndClock sees a new second, whether or not current flows.
    // A value of 3661 is 1 h 1 min 1 s.
    platform::SharedValue<std::uint32_t> g_MainSeconds;
    // Grows by g_MeasCurrent once a second: 2000 mA for an hour gives 7,200,000 mA*s, and dividing
    // by 3600 gives 2000 mAh. At 6000 mA the 32 bits last for about 715,827 seconds.
    platform::SharedValue<std::uint32_t> g_MainCharge;  // mA*s
    // Grows by current times voltage / 1000 once a second: 2000 mA at 5000 mV adds 10,000 mW*s.
    // The 32-bit range ends near 1193 Wh.
    platform::SharedValue<std::uint32_t> g_MainEnergy;  // mW*s
    // The energy total does not depend on this field; countSecond multiplies current and voltage
    // itself.
    platform::SharedValue<std::uint32_t> g_MeasPower;  // mW
    platform::SharedValue<std::uint16_t> g_CableTemp;
    platform::SharedValue<std::uint16_t> g_TIndicator[2];
    platform::SharedValue<std::uint16_t> g_VoltEditHold;
    platform::SharedValue<std::uint16_t> g_CurrEditHold;
    platform::SharedValue<std::uint16_t> g_MainNeedle;
    platform::SharedValue<std::uint16_t> g_PdNeedle;
    platform::SharedValue<std::uint16_t> g_CableNeedle;
    platform::SharedValue<std::uint16_t> g_QcAux[2];
    platform::SharedValue<std::uint16_t> g_Pd1Aux[2];
    platform::SharedValue<std::uint16_t> g_Pd2Aux[2];
    platform::SharedValue<std::uint16_t> g_OneKeyOnRequest;
    platform::SharedValue<std::uint16_t> g_QcVoltage;  // mV
    platform::SharedValue<std::uint16_t> g_QcCurrent;  // mA
    // Not an input of g_QcEnergy, which countSecond builds from the QC current and voltage.
    platform::SharedValue<std::uint32_t> g_QcPower;
    // Advances on the same clock change as g_MainSeconds and g_PdSeconds, so the three differ only
    // by when each was last set or cleared.
    platform::SharedValue<std::uint32_t> g_QcSeconds;
    // In mA*s: countSecond adds g_QcCurrent once for each second it counts.
    platform::SharedValue<std::uint32_t> g_QcCharge;
    // In mW*s, with the fraction dropped at each step: 1500 mA at 9001 mV is 13,501.5 mW and adds
    // 13,501.
    platform::SharedValue<std::uint32_t> g_QcEnergy;
    // countSecond multiplies this as mV with g_PdCurrent as mA; another unit in either would scale
    // g_PdEnergy wrongly.
    platform::SharedValue<std::uint16_t> g_PdVoltage;
    platform::SharedValue<std::uint16_t> g_PdCurrent;
    platform::SharedValue<std::uint32_t> g_PdSeconds;
    // In mA*s, one addition of g_PdCurrent per counted second.
    platform::SharedValue<std::uint32_t> g_PdCharge;
    // In mW*s, built like g_QcEnergy: 3000 mA at 20000 mV adds 60,000 per second.
    platform::SharedValue<std::uint32_t> g_PdEnergy;
    platform::SharedValue<std::uint32_t> g_PdPower;
    platform::SharedValue<std::uint16_t> g_Pd1Voltage;
    platform::SharedValue<std::uint16_t> g_Pd1Current;
    platform::SharedValue<std::uint16_t> g_Pd2Voltage;
    platform::SharedValue<std::uint16_t> g_Pd2Current;
    // The Pd1 and Pd2 totals are fields of their own; countSecond advances the g_Pd totals and
    // leaves these alone.
    platform::SharedValue<std::uint32_t> g_Pd1Power;
    platform::SharedValue<std::uint32_t> g_Pd1Seconds;
    platform::SharedValue<std::uint32_t> g_Pd1Charge;
    platform::SharedValue<std::uint32_t> g_Pd1Energy;
    platform::SharedValue<std::uint32_t> g_Pd2Power;
    platform::SharedValue<std::uint32_t> g_Pd2Seconds;
    platform::SharedValue<std::uint32_t> g_Pd2Charge;
    platform::SharedValue<std::uint32_t> g_Pd2Energy;
    platform::SharedValue<std::uint16_t> g_CableVoltage;
    platform::SharedValue<std::uint16_t> g_CableCurrent;
    platform::SharedValue<std::uint16_t> g_CablePower;
    platform::SharedValue<std::uint16_t> g_WelderVoltage;
    platform::SharedValue<std::uint8_t> g_SampleReady;
    platform::SharedValue<std::uint16_t> g_DrellToastRequest;
    platform::SharedValue<std::uint8_t> g_PortActive[3];
    platform::SharedValue<std::int32_t> g_HotAirRunState;
    platform::SharedValue<std::int32_t> g_Fenn48Channel;
    // The three raw values are signed and can go below zero, while g_HotAirTemp and
    // g_HotAirExtTemp are unsigned and cannot.
    platform::SharedValue<std::int16_t> g_HotAirRawInnTemp;
    platform::SharedValue<std::int16_t> g_HotAirRawExtTemp;
    platform::SharedValue<std::int16_t> g_HotAirRawAcVoltage;
    platform::SharedValue<std::uint16_t> g_HotAirTemp;
    platform::SharedValue<std::uint16_t> g_HotAirExtTemp;
    // reset() leaves both hot-air curves at 0; SetPowerDefaults then fills them with 20, so a
    // caller that uses reset() alone starts from a different curve.
    platform::SharedValue<std::uint16_t> g_HotAirTempCurve[48];  // newest first
    platform::SharedValue<std::uint16_t> g_HotAirExtCurve[48];
    platform::SharedValue<std::uint16_t> g_HotAirAcVoltage;
    platform::SharedValue<std::uint16_t> g_HotAirHeatLevel;
    platform::SharedValue<std::uint16_t> g_HotAirSensorFault;
    platform::SharedValue<std::uint16_t> g_HotAirNoExtSensor;
    platform::SharedValue<std::uint16_t> g_HotAirStatusMark;
    platform::SharedValue<std::uint16_t> g_HotAirAirMark;
    platform::SharedValue<std::uint16_t> g_HotAirFanSpeed;
    platform::SharedValue<std::uint16_t> g_HotAirFanLevel;
    // PidStep subtracts this from g_IronSetTemp, so both must use the same unit. It widens them to
    // signed 32 bits first: 250 against a setting of 220 gives an error of -30.
    platform::SharedValue<std::uint16_t> g_IronTemp;
    platform::SharedValue<std::uint16_t> g_Iron2Temp;
    platform::SharedValue<std::uint16_t> g_IronTempCurve[48];  // newest first
    platform::SharedValue<std::uint16_t> g_Iron2TempCurve[48];
    platform::SharedValue<std::uint32_t> g_IronState;
    platform::SharedValue<std::uint32_t> g_Iron2State;
    platform::SharedValue<std::uint16_t> g_IronStandSeconds;
    platform::SharedValue<std::uint16_t> g_IronSleepSeconds;
    platform::SharedValue<std::uint16_t> g_Iron2StandSeconds;
    platform::SharedValue<std::uint16_t> g_Iron2SleepSeconds;
    platform::SharedValue<std::uint16_t> g_IronIdleCountdown;  // to the screen saver
    platform::SharedValue<std::uint16_t> g_Iron2IdleCountdown;
    platform::SharedValue<std::int32_t> g_IronAlarm;  // 2: the temperature in red
    platform::SharedValue<std::int32_t> g_Iron2Alarm;
    platform::SharedValue<std::uint8_t> g_IronHeaterOn;
    platform::SharedValue<std::uint8_t> g_IronRunFlag;
    platform::SharedValue<std::uint16_t> g_IronSensorRaw;
    platform::SharedValue<std::uint16_t> g_Iron2SensorRaw;
    platform::SharedValue<std::uint16_t> g_IronTcValue;
    platform::SharedValue<std::uint16_t> g_Iron2TcValue;
    platform::SharedValue<std::uint16_t> g_StationVoltage1;  // mV
    platform::SharedValue<std::uint16_t> g_StationVoltage2;
    platform::SharedValue<std::uint8_t> g_StateRedraw;
    // Held by value, so reset() clears the station's state along with the rest.
    FENN48_READINGS g_Fenn48Readings;
    platform::SharedValue<std::int16_t> g_HotAirSetScreenTemp;
    // Goes back to 0 with reset(), while the g_WaveSamples arrays keep their old contents.
    platform::SharedValue<std::uint16_t> g_WaveIndex;
    platform::SharedValue<std::uint8_t> g_TesterReady;
    platform::SharedValue<std::uint8_t> g_TesterFunction;
    platform::SharedValue<std::int32_t> g_TesterValue;
    platform::SharedValue<std::uint16_t> g_MenuSelection;  // selected tile 0..5 of the 6240 main menu

    // Every field back to zero, each with an atomic store.
    void reset() { *this = SharedReadings{}; }
};

// Must stay one object for the whole run, because the references below are bound to its members.
// reset() assigns into it and does not replace it, so they remain valid.
extern SharedReadings g_Readings;

// The names the Windows program gave the fields.
inline constexpr auto& g_ClipTestVoltage = g_Readings.g_ClipTestVoltage;
inline constexpr auto& g_ClipTestCurrent = g_Readings.g_ClipTestCurrent;
// auto& keeps the array type, so the name still carries its length of 512 instead of decaying to a
// pointer.
inline constexpr auto& g_VoltHistory = g_Readings.g_VoltHistory;
inline constexpr auto& g_CurrHistory = g_Readings.g_CurrHistory;
inline constexpr auto& g_HistoryIndex = g_Readings.g_HistoryIndex;
inline constexpr auto& g_MeasVoltage = g_Readings.g_MeasVoltage;
inline constexpr auto& g_MeasCurrent = g_Readings.g_MeasCurrent;
// constexpr fixes which field the name refers to, not the value: countSecond increments the
// counter through this name.
inline constexpr auto& g_MainSeconds = g_Readings.g_MainSeconds;
inline constexpr auto& g_MainCharge = g_Readings.g_MainCharge;
inline constexpr auto& g_MainEnergy = g_Readings.g_MainEnergy;
inline constexpr auto& g_MeasPower = g_Readings.g_MeasPower;
inline constexpr auto& g_CableTemp = g_Readings.g_CableTemp;
inline constexpr auto& g_TIndicator = g_Readings.g_TIndicator;
inline constexpr auto& g_VoltEditHold = g_Readings.g_VoltEditHold;
inline constexpr auto& g_CurrEditHold = g_Readings.g_CurrEditHold;
inline constexpr auto& g_MainNeedle = g_Readings.g_MainNeedle;
inline constexpr auto& g_PdNeedle = g_Readings.g_PdNeedle;
inline constexpr auto& g_CableNeedle = g_Readings.g_CableNeedle;
inline constexpr auto& g_QcAux = g_Readings.g_QcAux;
inline constexpr auto& g_Pd1Aux = g_Readings.g_Pd1Aux;
inline constexpr auto& g_Pd2Aux = g_Readings.g_Pd2Aux;
inline constexpr auto& g_OneKeyOnRequest = g_Readings.g_OneKeyOnRequest;
inline constexpr auto& g_QcVoltage = g_Readings.g_QcVoltage;
inline constexpr auto& g_QcCurrent = g_Readings.g_QcCurrent;
inline constexpr auto& g_QcPower = g_Readings.g_QcPower;
inline constexpr auto& g_QcSeconds = g_Readings.g_QcSeconds;
inline constexpr auto& g_QcCharge = g_Readings.g_QcCharge;
inline constexpr auto& g_QcEnergy = g_Readings.g_QcEnergy;
inline constexpr auto& g_PdVoltage = g_Readings.g_PdVoltage;
inline constexpr auto& g_PdCurrent = g_Readings.g_PdCurrent;
inline constexpr auto& g_PdSeconds = g_Readings.g_PdSeconds;
inline constexpr auto& g_PdCharge = g_Readings.g_PdCharge;
inline constexpr auto& g_PdEnergy = g_Readings.g_PdEnergy;
inline constexpr auto& g_PdPower = g_Readings.g_PdPower;
inline constexpr auto& g_Pd1Voltage = g_Readings.g_Pd1Voltage;
inline constexpr auto& g_Pd1Current = g_Readings.g_Pd1Current;
inline constexpr auto& g_Pd2Voltage = g_Readings.g_Pd2Voltage;
inline constexpr auto& g_Pd2Current = g_Readings.g_Pd2Current;
inline constexpr auto& g_Pd1Power = g_Readings.g_Pd1Power;
inline constexpr auto& g_Pd1Seconds = g_Readings.g_Pd1Seconds;
inline constexpr auto& g_Pd1Charge = g_Readings.g_Pd1Charge;
inline constexpr auto& g_Pd1Energy = g_Readings.g_Pd1Energy;
inline constexpr auto& g_Pd2Power = g_Readings.g_Pd2Power;
inline constexpr auto& g_Pd2Seconds = g_Readings.g_Pd2Seconds;
inline constexpr auto& g_Pd2Charge = g_Readings.g_Pd2Charge;
inline constexpr auto& g_Pd2Energy = g_Readings.g_Pd2Energy;
inline constexpr auto& g_CableVoltage = g_Readings.g_CableVoltage;
inline constexpr auto& g_CableCurrent = g_Readings.g_CableCurrent;
inline constexpr auto& g_CablePower = g_Readings.g_CablePower;
inline constexpr auto& g_WelderVoltage = g_Readings.g_WelderVoltage;
inline constexpr auto& g_SampleReady = g_Readings.g_SampleReady;
inline constexpr auto& g_DrellToastRequest = g_Readings.g_DrellToastRequest;
inline constexpr auto& g_PortActive = g_Readings.g_PortActive;
inline constexpr auto& g_HotAirRunState = g_Readings.g_HotAirRunState;
inline constexpr auto& g_Fenn48Channel = g_Readings.g_Fenn48Channel;
inline constexpr auto& g_HotAirRawInnTemp = g_Readings.g_HotAirRawInnTemp;
inline constexpr auto& g_HotAirRawExtTemp = g_Readings.g_HotAirRawExtTemp;
inline constexpr auto& g_HotAirRawAcVoltage = g_Readings.g_HotAirRawAcVoltage;
inline constexpr auto& g_HotAirTemp = g_Readings.g_HotAirTemp;
inline constexpr auto& g_HotAirExtTemp = g_Readings.g_HotAirExtTemp;
// The preserved array type is what lets SetPowerDefaults run a range-for over the 48 entries; a
// plain pointer would not compile there.
inline constexpr auto& g_HotAirTempCurve = g_Readings.g_HotAirTempCurve;
inline constexpr auto& g_HotAirExtCurve = g_Readings.g_HotAirExtCurve;
inline constexpr auto& g_HotAirAcVoltage = g_Readings.g_HotAirAcVoltage;
inline constexpr auto& g_HotAirHeatLevel = g_Readings.g_HotAirHeatLevel;
inline constexpr auto& g_HotAirSensorFault = g_Readings.g_HotAirSensorFault;
inline constexpr auto& g_HotAirNoExtSensor = g_Readings.g_HotAirNoExtSensor;
inline constexpr auto& g_HotAirStatusMark = g_Readings.g_HotAirStatusMark;
inline constexpr auto& g_HotAirAirMark = g_Readings.g_HotAirAirMark;
inline constexpr auto& g_HotAirFanSpeed = g_Readings.g_HotAirFanSpeed;
inline constexpr auto& g_HotAirFanLevel = g_Readings.g_HotAirFanLevel;
inline constexpr auto& g_IronTemp = g_Readings.g_IronTemp;
inline constexpr auto& g_Iron2Temp = g_Readings.g_Iron2Temp;
inline constexpr auto& g_IronTempCurve = g_Readings.g_IronTempCurve;
inline constexpr auto& g_Iron2TempCurve = g_Readings.g_Iron2TempCurve;
inline constexpr auto& g_IronState = g_Readings.g_IronState;
inline constexpr auto& g_Iron2State = g_Readings.g_Iron2State;
inline constexpr auto& g_IronStandSeconds = g_Readings.g_IronStandSeconds;
inline constexpr auto& g_IronSleepSeconds = g_Readings.g_IronSleepSeconds;
inline constexpr auto& g_Iron2StandSeconds = g_Readings.g_Iron2StandSeconds;
inline constexpr auto& g_Iron2SleepSeconds = g_Readings.g_Iron2SleepSeconds;
inline constexpr auto& g_IronIdleCountdown = g_Readings.g_IronIdleCountdown;
inline constexpr auto& g_Iron2IdleCountdown = g_Readings.g_Iron2IdleCountdown;
inline constexpr auto& g_IronAlarm = g_Readings.g_IronAlarm;
inline constexpr auto& g_Iron2Alarm = g_Readings.g_Iron2Alarm;
inline constexpr auto& g_IronHeaterOn = g_Readings.g_IronHeaterOn;
inline constexpr auto& g_IronRunFlag = g_Readings.g_IronRunFlag;
inline constexpr auto& g_IronSensorRaw = g_Readings.g_IronSensorRaw;
inline constexpr auto& g_Iron2SensorRaw = g_Readings.g_Iron2SensorRaw;
inline constexpr auto& g_IronTcValue = g_Readings.g_IronTcValue;
inline constexpr auto& g_Iron2TcValue = g_Readings.g_Iron2TcValue;
inline constexpr auto& g_StationVoltage1 = g_Readings.g_StationVoltage1;
inline constexpr auto& g_StationVoltage2 = g_Readings.g_StationVoltage2;
inline constexpr auto& g_StateRedraw = g_Readings.g_StateRedraw;
// Refers to the nested struct as a whole, so its fields need one more step, as in
// g_Fenn48Readings.ironWork[0].
inline constexpr auto& g_Fenn48Readings = g_Readings.g_Fenn48Readings;
inline constexpr auto& g_HotAirSetScreenTemp = g_Readings.g_HotAirSetScreenTemp;
inline constexpr auto& g_WaveIndex = g_Readings.g_WaveIndex;
inline constexpr auto& g_TesterReady = g_Readings.g_TesterReady;
inline constexpr auto& g_TesterFunction = g_Readings.g_TesterFunction;
inline constexpr auto& g_TesterValue = g_Readings.g_TesterValue;
inline constexpr auto& g_MenuSelection = g_Readings.g_MenuSelection;

// Outside the cleared region; only the screens write and read them.
extern std::uint32_t g_WaveSamples[6400];
// Both arrays are plain integers, not SharedValue, so they bring no atomic access of their own. As
// struct members they would add 6400 * 4 + 6400 * 2 = 38,400 bytes to the temporary object that
// reset() builds.
extern std::uint16_t g_WaveSamples16[6400];
