#pragma once

#include <cstdint>

#include "screens/6240/knob_actions.h"
#include "screens/6240/main_readouts.h"
#include "screens/6240/memory_boxes.h"
#include "screens/6240/protection_mark.h"
#include "screens/6240/status_marks.h"

// The memory, output, set-point knob and leaving keys as the Meter and Digits screens serve
// them; each screen names the parts it draws again after each one.
struct SetPointKeyScreen {
    KnobScreen knobs;
    const MemoryBoxStyle* memoryBoxes;
    const ProtectionMarkStyle* protectionMark;
    const StatusMarkPlace* outputMark;
    void (*drawSetVoltage)();
    void (*drawSetCurrent)();
    void (*drawVoltageKnobMark)();
    void (*drawCurrentKnobMark)();
};

// SCREEN_RET_MENU or SCREEN_RET_BACK when the key leaves the screen, else 0. The lower knob's
// push is not one of these keys. A changed set point leaves its main readout pending, since
// the readout may show the set point.
std::int32_t ServeSetPointKey(std::uint8_t key, const SetPointKeyScreen& screen, MainReadoutState& readouts);
