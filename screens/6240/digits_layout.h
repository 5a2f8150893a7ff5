#pragma once

#include "screens/6240/main_readouts.h"
#include "screens/6240/memory_boxes.h"
#include "screens/6240/port_readouts.h"
#include "screens/6240/protection_mark.h"

// The Digits screen's places and the parts it draws again as they change.
extern const PortReadoutStyle kDigitsPortReadouts;
extern const MainReadoutStyle kDigitsMainReadouts;
extern const MemoryBoxStyle kDigitsMemoryBoxes;
extern const ProtectionMarkStyle kDigitsProtectionMark;

constexpr COLORREF kDigitsColumnGround = 0x201000;  // the left column
constexpr std::uint16_t kDigitsOutputMarkX = 14;
constexpr std::uint16_t kDigitsOutputMarkY = 130;

void DigitsDrawLayout();
void DigitsDrawSetVoltage();
void DigitsDrawSetCurrent();
void DigitsDrawVoltageKnobMark();
void DigitsDrawCurrentKnobMark();
