#pragma once

#include "screens/6240/main_readouts.h"
#include "screens/6240/memory_boxes.h"
#include "screens/6240/port_readouts.h"
#include "screens/6240/protection_mark.h"
#include "screens/6240/status_marks.h"

// The Digits screen's places and the parts it draws again as they change.
extern const PortReadoutStyle kDigitsPortReadouts;
extern const MainReadoutStyle kDigitsMainReadouts;
extern const MemoryBoxStyle kDigitsMemoryBoxes;
extern const ProtectionMarkStyle kDigitsProtectionMark;

extern const StatusMarkPlace kDigitsOutputMark;

void DigitsDrawLayout();
void DigitsDrawSetVoltage();
void DigitsDrawSetCurrent();
void DigitsDrawVoltageKnobMark();
void DigitsDrawCurrentKnobMark();
