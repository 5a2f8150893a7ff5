#pragma once

#include <cstdint>

#include "platform/shared_value.h"

// The instruments' settings, shared by the programs (one runs at a time), the device
// link and the page drivers. Zero at start.
using platform::SharedValue;

// Output settings of the power-supply programs
extern SharedValue<std::uint8_t> g_ChargerChannel;  // port of the 6240 charger screen: 0 QC30, 1 PD#1, 2 PD#2
extern SharedValue<std::uint8_t> g_MeterScale;
extern SharedValue<std::uint8_t> g_MeterChannel;
extern SharedValue<std::uint8_t> g_BrannChannel;  // output channel 0..3 of the Brann screens
extern SharedValue<std::uint8_t> g_CcMode;  // Brann and Ossel regulation: 0 CV, 1 CC
extern SharedValue<std::uint8_t> g_PowerMode;  // BQN5214, Drell, 6240 output mode: 0 CV, 1 CC
extern SharedValue<std::uint8_t> g_VoltKnobStep;  // 0 fine (0.1 V), 1 coarse (0.5 V)
extern SharedValue<std::uint8_t> g_CurrKnobStep;  // 0 fine (0.1 A), 1 coarse (0.5 A)
extern SharedValue<std::uint8_t> g_VoltKnobLock;
extern SharedValue<std::uint8_t> g_CurrKnobLock;
extern SharedValue<std::uint8_t> g_UpperKnobLock;
extern SharedValue<std::uint8_t> g_KnobLock;
extern SharedValue<std::uint8_t> g_DrellCurrentMode;
extern SharedValue<std::uint16_t> g_SetVoltage;  // mV
extern SharedValue<std::uint16_t> g_SetCurrent;  // mA
extern SharedValue<std::uint32_t> g_DrellCurrentSet2;
extern SharedValue<std::uint16_t> g_CableSetVoltage;  // mV
extern SharedValue<std::uint16_t> g_CableSetCurrent;  // mA
extern SharedValue<std::uint16_t> g_MemoryPairs[10];  // five memories {voltage mV, current mA}
extern SharedValue<std::uint16_t> g_MemoryVolt[4];  // mV
extern SharedValue<std::uint16_t> g_MemoryCurr[4];  // mA
extern SharedValue<std::uint16_t> g_OutputOn;
extern SharedValue<std::uint16_t> g_CableOutputOn;
extern SharedValue<std::uint16_t> g_ProtectVoltage;  // mV
extern SharedValue<std::uint16_t> g_UsbProtectVoltage;  // mV
extern SharedValue<std::uint16_t> g_ProtectCurrent;  // mA
extern SharedValue<std::uint8_t> g_ScreenOffMinutes;
extern SharedValue<std::uint8_t> g_ShortPeriod;
extern SharedValue<std::uint16_t> g_WeldPulse1Ms;
extern SharedValue<std::uint16_t> g_WeldPeriodMs;
extern SharedValue<std::uint16_t> g_WeldPulse2Ms;
extern SharedValue<std::uint16_t> g_LcdBrightness;  // percent
extern SharedValue<std::uint8_t> g_BeepOn;
extern SharedValue<std::uint16_t> g_BoxNumber;
extern SharedValue<std::uint8_t> g_TipsOn;
extern SharedValue<std::uint8_t> g_MessagePrompt;
extern SharedValue<std::uint8_t> g_ChargeReminder;
extern SharedValue<std::uint8_t> g_DiodeTestBeep;
extern SharedValue<std::uint8_t> g_ShortThreshold;
extern SharedValue<std::uint8_t> g_WaveVoltScale;
extern SharedValue<std::uint8_t> g_TesterMode;
extern SharedValue<std::uint8_t> g_TesterModeChanged;

// Temperature settings of the station programs (degrees C, seconds)
extern SharedValue<std::uint16_t> g_SetTemp;
extern SharedValue<std::uint16_t> g_IronSetTemp;
extern SharedValue<std::uint16_t> g_HeatSpeed;
extern SharedValue<std::uint16_t> g_TempStep;
extern SharedValue<std::uint16_t> g_MaxTemp;
extern SharedValue<std::uint16_t> g_MinTemp;
extern SharedValue<std::uint16_t> g_SleepDelay;
extern SharedValue<std::uint16_t> g_HibernateDelay;
extern SharedValue<std::uint16_t> g_Presets1[4];
extern SharedValue<std::uint16_t> g_Presets2[4];
extern SharedValue<std::uint16_t> g_PresetIndex;
extern SharedValue<std::uint16_t> g_PresetIndex2;
extern SharedValue<std::uint16_t> g_PresetMode;
extern SharedValue<std::int32_t> g_HotAirSetTemp;
extern SharedValue<std::int32_t> g_HotAirSetAir;  // 0..100
extern SharedValue<std::int32_t> g_HotAirPresets[6];  // three presets {temperature, air}
extern SharedValue<std::int32_t> g_HotAirTempLock;
extern SharedValue<std::int32_t> g_HotAirAirLock;
extern SharedValue<std::int32_t> g_HotAirHoseSet;
extern SharedValue<std::uint32_t> g_HotAirCalMarker;
extern SharedValue<std::int16_t> g_HotAirCalInnOffset;
extern SharedValue<std::int16_t> g_HotAirCalExtOffset;
extern SharedValue<std::int16_t> g_HotAirCalAcOffset;
extern SharedValue<std::uint16_t> g_LcdSleepTime;  // hot-air screen sleep choice 0..3

// The soldering station's setup values and the four-channel station's settings
extern SharedValue<std::uint16_t> g_SleepTemp;
extern SharedValue<std::uint16_t> g_TempSetSave;  // remember the last set temperature: 0 off, 1 on
extern SharedValue<std::uint16_t> g_PowerOnProtect;  // 0 off, 1 on

struct FENN48_GUN_PRESET {
    SharedValue<std::uint16_t> temperature;
    SharedValue<std::uint16_t> air;
};

struct FENN48_GUN_SETTINGS {
    SharedValue<std::uint16_t> setTemp;
    SharedValue<std::uint16_t> air;  // 0..100
    FENN48_GUN_PRESET presets[4];
};

// Index 0 is CH1 (CHA for the guns), 1 CH2 (CHB).
struct FENN48_SETTINGS {
    SharedValue<std::uint16_t> ironSetTemp[2];
    SharedValue<std::uint8_t> ironLock[2];
    SharedValue<std::uint16_t> ironPresets[2][4];
    FENN48_GUN_SETTINGS gun[2];
};
extern FENN48_SETTINGS g_Fenn48Settings;
extern SharedValue<std::uint16_t> g_CableTextBack;  // RGB565 back of the cable's labels
