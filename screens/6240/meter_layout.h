#pragma once

#include "screens/6240/main_readouts.h"
#include "screens/6240/memory_boxes.h"
#include "screens/6240/port_readouts.h"
#include "screens/6240/protection_mark.h"
#include "screens/6240/status_marks.h"

// The Meter screen's places and the parts it draws again as they change.
extern const PortReadoutStyle kMeterPortReadouts;
extern const MainReadoutStyle kMeterMainReadouts;
extern const MemoryBoxStyle kMeterMemoryBoxes;
extern const ProtectionMarkStyle kMeterProtectionMark;

extern const StatusMarkPlace kMeterOutputMark;

void MeterDrawLayout(PortReadoutState& ports);
void MeterDrawSetVoltage();
void MeterDrawSetCurrent();
void MeterDrawVoltageStepMark();
void MeterDrawCurrentStepMark();
// The "T" mark, black while indicated; the needle must be off the dial.
void MeterDrawTMark(bool indicated);
// The two marks over the dial swinging apart and together with g_Tick100msCount.
void MeterDrawMovingMarks();
