#pragma once

#include "screens/6240/main_readouts.h"
#include "screens/6240/memory_boxes.h"
#include "screens/6240/port_readouts.h"
#include "screens/6240/protection_mark.h"

// The Meter screen's places and the parts it draws again as they change.
extern const PortReadoutStyle kMeterPortReadouts;
extern const MainReadoutStyle kMeterMainReadouts;
extern const MemoryBoxStyle kMeterMemoryBoxes;
extern const ProtectionMarkStyle kMeterProtectionMark;

constexpr std::uint16_t kMeterOutputMarkX = 76;
constexpr std::uint16_t kMeterOutputMarkY = 267;
constexpr COLORREF kMeterOutputMarkGround = 0x000000;

void MeterDrawLayout(PortReadoutState& ports);
void MeterDrawSetVoltage();
void MeterDrawSetCurrent();
void MeterDrawVoltageStepMark();
void MeterDrawCurrentStepMark();
// The two marks over the dial swinging apart and together with g_Tick100msCount.
void MeterDrawMovingMarks();
