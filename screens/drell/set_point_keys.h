#pragma once

#include <cstdint>

#include "screens/drell/set_fields.h"
#include "screens/drell/soft_keys.h"

// What the five Drell editing screens share when they edit the set points, and how each
// screen differs.
struct DrellSetPointScreen {
    const DrellSoftKeyBar* bar;
    void (*drawField)(DrellSetField field);
    bool currentPushBeeps;       // a lower-knob push beeps
    bool currentTopToast;        // toast 13 when the current knob meets the top
    bool currentFineOnly;        // the current knob always steps 100 mA, back to the fine step
    // Wave OSC: F6 only on the click, drawing the set current too; F7 and the memories
    // without toasts; knob pushes and holds only toggle their flag, even while locked.
    bool plainControls;
};

constexpr std::uint32_t kDrellSaveDelayTicks = 10;

// One step of a knob with its checks: direction true is up.
void DrellVoltKnob(const DrellSetPointScreen& screen, bool up);
void DrellCurrKnob(const DrellSetPointScreen& screen, bool up);

// The memory of F2..F5 and their holds on the memory page: 0..3; -1 for other keys.
int DrellMemoryOfKey(std::uint8_t key);
bool DrellKeyIsHold(std::uint8_t key);

// Stores (true) or recalls (false) memory 0..3.
void DrellMemoryKey(const DrellSetPointScreen& screen, int memory, bool store);

// A memory key on the memory page of the Digital and NeedleMeter screens: the pair stored or
// recalled, then its slot lit in the hold colour after a held F2, unlit (only its countdown
// runs) for F5, else in the click colour.
void DrellMemoryPageKey(const DrellSetPointScreen& screen, DrellKeyHighlight& highlight, int memory, bool held);

// The tester-mode key: beeps only while no tester is fitted; else the next function.
void DrellTesterModeKey(const DrellSetPointScreen& screen, DrellKeyHighlight& highlight);

// The keys the editing screens share: F1, F6, F7, the knobs and their pushes and holds, and
// KEY_BACK. True when the key was one of them; `result` is then
// the screen's result when it must return (0: stay).
struct DrellSharedKey {
    bool handled;
    std::int32_t result;
};
DrellSharedKey DrellServeSharedKey(const DrellSetPointScreen& screen, std::uint8_t key);
