/*
 * Turns keys and knob steps into changes of the set points, the output, the current mode, the knob
 * flags and the tester function. DrellServeSharedKey handles the keys the screens have in common,
 * while a screen calls DrellMemoryPageKey, DrellMemoryKey or DrellTesterModeKey for its other
 * keys. An edit writes the shared setting first and then calls screen.drawField, so that the field
 * can show the new value. Completed knob steps, memory keys and the output and current-mode
 * toggles also load g_SaveDelay; the step and lock flags do not.
 */
#include "screens/drell/set_point_keys.h"

#include <functional>

#include "base/abs_diff.h"
#include "lcd/hardware_hooks.h"
#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "platform/sleep.h"
#include "screens/common/key_codes.h"
#include "screens/common/screen_pass.h"
#include "screens/common/toast.h"
#include "screens/drell/readout_slots.h"

namespace {

// Toast types and the messages the controls post.
constexpr std::int32_t kSaved = 0;
constexpr std::int32_t kInfo = 1;
constexpr std::int32_t kRefused = 3;

constexpr std::int32_t kVoltLocked = 0, kVoltUnlocked = 1, kVoltLockedFirst = 2, kVoltFine = 3, kVoltCoarse = 4,
                       kVoltLowest = 5, kVoltHighest = 6;
constexpr std::int32_t kCurrLocked = 7, kCurrUnlocked = 8, kCurrLockedFirst = 9, kCurrFine = 10, kCurrCoarse = 11,
                       kCurrLowest = 12, kCurrHighest = 13;
constexpr std::int32_t kOutputOn = 14, kOutputOff = 15, kMemoryLoaded = 22, kMemorySaved = 23;
constexpr std::int32_t kLowCurrentOn = 28, kLowCurrentOff = 29, kLowCurrentRefused = 30;

constexpr std::uint32_t kMaxVoltage = 30000;
constexpr std::uint32_t kMaxCurrent = 10000;
constexpr std::uint32_t kMinCurrent = 100;
constexpr std::uint32_t kFine = 100;
constexpr std::uint32_t kCoarse = 500;
constexpr std::uint16_t kProtectionNear = 100;
constexpr std::uint16_t kEditHold = 11;
constexpr std::uint8_t kTesterChannel = 1;

void Toggle(platform::SharedValue<std::uint8_t>& flag) { flag = static_cast<std::uint8_t>(flag == 0 ? 1 : 0); }

void Refuse(std::int32_t toast) {
    KeyBeep();
    ToastPost(toast, kRefused);
}

// The set voltage and the protection mark, whose colours follow the set voltage.
void ShowSetVoltage(const DrellSetPointScreen& screen) {
    screen.drawField(DrellSetField::kSetVoltage);
    screen.drawField(DrellSetField::kProtection);
}

// A set point the knob meets at a limit: drawn again when the limit moved it.
void Limit(platform::SharedValue<std::uint16_t>& set, std::uint32_t limit, const std::function<void()>& show) {
    // A set point already at its limit is not drawn again; one beyond it, such as 30500 against
    // 30000, is pulled back and shown.
    if (set == limit) return;
    set = static_cast<std::uint16_t>(limit);
    show();
}

void ToggleOutput(const DrellSetPointScreen& screen) {
    g_OutputOn = static_cast<std::uint16_t>(g_OutputOn == 0 ? 1 : 0);
    g_SaveDelay = kDrellSaveDelayTicks;
    screen.drawField(DrellSetField::kOutput);
    // The protection picture is lit only while the output is on.
    screen.drawField(DrellSetField::kProtection);
    if (screen.plainControls) screen.drawField(DrellSetField::kSetCurrent);
    KeyBeep();
    if (!screen.plainControls) ToastPost(g_OutputOn != 0 ? kOutputOn : kOutputOff, kInfo);
}

void ToggleCurrentMode(const DrellSetPointScreen& screen) {
    Toggle(g_DrellCurrentMode);
    platform::sleepMs(1);
    screen.drawField(DrellSetField::kCurrentMode);
    screen.drawField(DrellSetField::kSetCurrent);
    g_SaveDelay = kDrellSaveDelayTicks;
    KeyBeep();
    if (!screen.plainControls) ToastPost(g_DrellCurrentMode == 1 ? kLowCurrentOn : kLowCurrentOff, kInfo);
    drell::readout_slots::Forget(drell::readout_slots::kMeasCurrent);
}

struct KnobFlags {
    platform::SharedValue<std::uint8_t>& step;
    platform::SharedValue<std::uint8_t>& lock;
    DrellSetField mark;
    // These five share one type and the two functions below fill them by position, so a swapped
    // pair would still compile and post the wrong toast.
    std::int32_t lockedFirst, fine, coarse, locked, unlocked;
};

KnobFlags VoltageKnobFlags() {
    return {g_VoltKnobStep, g_VoltKnobLock, DrellSetField::kVoltageKnob, kVoltLockedFirst, kVoltFine, kVoltCoarse,
            kVoltLocked, kVoltUnlocked};
}

KnobFlags CurrentKnobFlags() {
    return {g_CurrKnobStep, g_CurrKnobLock, DrellSetField::kCurrentKnob, kCurrLockedFirst, kCurrFine, kCurrCoarse,
            kCurrLocked, kCurrUnlocked};
}

void PushKnob(const DrellSetPointScreen& screen, const KnobFlags& knob, bool beeps) {
    if (screen.plainControls) {
        Toggle(knob.step);
        KeyBeep();
        screen.drawField(knob.mark);
        return;
    }
    if (knob.lock != 0) {
        ToastPost(knob.lockedFirst, kRefused);
    } else {
        Toggle(knob.step);
        screen.drawField(knob.mark);
        ToastPost(knob.step != 0 ? knob.coarse : knob.fine, kInfo);
    }
    if (beeps) KeyBeep();
}

void HoldKnob(const DrellSetPointScreen& screen, const KnobFlags& knob) {
    // A hold is not refused on a locked knob, since it is also the way to unlock it.
    Toggle(knob.lock);
    if (screen.plainControls) {
        KeyBeep();
        screen.drawField(knob.mark);
        return;
    }
    screen.drawField(knob.mark);
    ToastPost(knob.lock != 0 ? knob.locked : knob.unlocked, kInfo);
    KeyBeep();
}

bool Crossed(std::uint32_t before, std::uint32_t after, std::uint32_t protect) {
    // True when just one of the two values lies below the protection voltage: with protection at
    // 12000, a step from 11900 to 12000 crosses and one from 12000 to 12100 does not.
    return (before < protect) != (after < protect);
}

}  // namespace

void DrellVoltKnob(const DrellSetPointScreen& screen, bool up) {
    if (g_VoltKnobLock != 0) return Refuse(kVoltLockedFirst);
    const std::uint32_t v = g_SetVoltage;
    const std::uint32_t p = g_ProtectVoltage;
    const bool coarse = g_VoltKnobStep != 0;
    std::uint32_t next;
    if (up) {
        if (v > kMaxVoltage - 1) {
            Limit(g_SetVoltage, kMaxVoltage, [&] { ShowSetVoltage(screen); });
            return Refuse(kVoltHighest);
        }
        // Coarse up goes to the next multiple of 500: 12300 becomes 12800 and rounds down to
        // 12500, while 12500 goes to 13000.
        next = coarse ? (v + kCoarse) / kCoarse * kCoarse : v + kFine;
    } else {
        if (v < kFine) {
            Limit(g_SetVoltage, 0, [&] { ShowSetVoltage(screen); });
            return Refuse(kVoltLowest);
        }
        // Coarse steps from 100 to 499 go straight to 0, because the unsigned v - kCoarse would
        // wrap. This path beeps once and skips the two protection checks at the end.
        if (coarse && v < kCoarse) {
            g_SetVoltage = 0;
            KeyBeep();
            ShowSetVoltage(screen);
            g_SaveDelay = kDrellSaveDelayTicks;
            return;
        }
        // Coarse down subtracts before it rounds: 12500 gives 12000, and 12300 gives 11800 and
        // then 11500.
        next = coarse ? (v - kCoarse) / kCoarse * kCoarse : v - kFine;
    }
    g_SetVoltage = static_cast<std::uint16_t>(next);
    ShowSetVoltage(screen);
    // This check and the next are independent. With protection at 12000, a step from 11900 to
    // 12000 meets both and KeyBeep is called twice; with protection at 12250, a coarse step from
    // 12000 to 12500 crosses it but ends 250 away, so it is called once.
    if (Crossed(v, next, p)) KeyBeep();
    if (AbsDiff16(static_cast<std::uint16_t>(next), g_ProtectVoltage) <= kProtectionNear) KeyBeep();
    g_VoltEditHold = kEditHold;
    g_SaveDelay = kDrellSaveDelayTicks;
}

void DrellCurrKnob(const DrellSetPointScreen& screen, bool up) {
    // Tested before the lock, so in mode 1 even a locked knob gets the low-current toast. The knob
    // edits g_SetCurrent, which is not the set current shown in that mode.
    if (g_DrellCurrentMode == 1) {
        ToastPost(kLowCurrentRefused, kRefused);
        KeyBeep();
        return;
    }
    if (g_CurrKnobLock != 0) return Refuse(kCurrLockedFirst);
    if (screen.currentFineOnly && g_CurrKnobStep != 0) {
        // This must come before `coarse` is read below, so that the present step is already a fine
        // one. The mark is redrawn because it shows the step.
        g_CurrKnobStep = 0;
        screen.drawField(DrellSetField::kCurrentKnob);
    }
    const std::uint32_t c = g_SetCurrent;
    const bool coarse = g_CurrKnobStep != 0;
    std::uint32_t next;
    if (up) {
        if (c > kMaxCurrent - 1) {
            Limit(g_SetCurrent, kMaxCurrent, [&] { screen.drawField(DrellSetField::kSetCurrent); });
            KeyBeep();
            if (screen.currentTopToast) ToastPost(kCurrHighest, kRefused);
            return;
        }
        next = coarse ? (c + kCoarse) / kCoarse * kCoarse : c + kFine;
    } else {
        if (c <= kMinCurrent) {
            Limit(g_SetCurrent, kMinCurrent, [&] { screen.drawField(DrellSetField::kSetCurrent); });
            return Refuse(kCurrLowest);
        }
        // Coarse down rounds to a multiple of 500: 1100 gives 600 and then 500, while 700 gives
        // 200 and then 0, which the next line raises to 100. At 600 or less kMinCurrent replaces
        // the difference, since 300 - 500 would wrap; the result is 100 again. A fine step from
        // 150 gives 50 and is raised too.
        next = coarse ? (c > 600 ? c - kCoarse : kMinCurrent) / kCoarse * kCoarse : c - kFine;
        if (next < kMinCurrent) next = kMinCurrent;
    }
    g_SetCurrent = static_cast<std::uint16_t>(next);
    screen.drawField(DrellSetField::kSetCurrent);
    g_CurrEditHold = kEditHold;
    g_SaveDelay = kDrellSaveDelayTicks;
}

// Relies on each hold code directly following its key code from KEY_F2 on, so halving the distance
// gives both the same memory: distances 2 and 3 both give 1. DrellKeyIsHold needs the same layout,
// with the holds on even codes.
int DrellMemoryOfKey(std::uint8_t key) { return key >= KEY_F2 && key <= KEY_F5_HOLD ? (key - KEY_F2) / 2 : -1; }

bool DrellKeyIsHold(std::uint8_t key) { return key >= KEY_F1 && key <= KEY_F7_HOLD && key % 2 == 0; }

void DrellMemoryKey(const DrellSetPointScreen& screen, int memory, bool store) {
    // The index is not checked here, so callers must sort out the -1 of DrellMemoryOfKey first.
    const auto m = static_cast<std::size_t>(memory);
    if (store) {
        g_MemoryVolt[m] = g_SetVoltage.load();
        g_MemoryCurr[m] = g_SetCurrent.load();
        g_SaveDelay = kDrellSaveDelayTicks;
        KeyBeep();
        if (!screen.plainControls) ToastPost(kMemorySaved, kSaved);
        return;
    }
    // Both set points are replaced before anything is drawn, and the knob locks do not hold a
    // recall back.
    g_SetVoltage = g_MemoryVolt[m].load();
    g_SetCurrent = g_MemoryCurr[m].load();
    KeyBeep();
    g_SaveDelay = kDrellSaveDelayTicks;
    ShowSetVoltage(screen);
    screen.drawField(DrellSetField::kSetCurrent);
    if (!screen.plainControls) ToastPost(kMemoryLoaded, kSaved);
}

void DrellMemoryPageKey(const DrellSetPointScreen& screen, DrellKeyHighlight& highlight, int memory, bool held) {
    // Runs first, so that on the memory page a slot drawn below already shows the stored pair. The
    // slot of F5 is not drawn now and shows a new pair when its countdown ends.
    DrellMemoryKey(screen, memory, held);
    const int slot = memory + 1;
    if (slot == kDrellSoftKeySlots - 1) {
        DrellHighlightSlot(*screen.bar, highlight, slot, kDrellKeyClick, false);
    } else {
        DrellHighlightSlot(*screen.bar, highlight, slot, slot == 1 && held ? kDrellKeyHold : kDrellKeyClick);
    }
}

void DrellTesterModeKey(const DrellSetPointScreen& screen, DrellKeyHighlight& highlight) {
    if (g_TesterReady == 0) {
        KeyBeep();
        return;
    }
    g_TesterModeChanged = 1;
    // Steps through 1 to 4 and wraps, so 4 goes back to 1. It is written before the soft key is
    // drawn, because a tester slot takes its icon and caption from g_TesterMode.
    g_TesterMode = static_cast<std::uint8_t>(g_TesterMode >= 4 ? 1 : g_TesterMode + 1);
    SetHardwareMode(kTesterChannel, g_TesterMode, 0);
    screen.drawField(DrellSetField::kTesterMode);
    DrellDrawSoftKeys(*screen.bar, kDrellSoftKeySlots - 1, kDrellKeyClick);
    KeyBeep();
    // The slot was drawn just above, so this only starts its countdown and puts out another slot
    // that is still lit.
    DrellHighlightSlot(*screen.bar, highlight, kDrellSoftKeySlots - 1, kDrellKeyClick, false);
}

DrellSharedKey DrellServeSharedKey(const DrellSetPointScreen& screen, std::uint8_t key) {
    switch (key) {
        case KEY_F1:
        case KEY_F1_HOLD:
            g_SubMode = static_cast<std::uint8_t>(g_SubMode == 0 ? 1 : 0);
            // The whole bar is drawn again, because on a paged bar g_SubMode decides what slots 1
            // to 4 show.
            DrellDrawSoftKeys(*screen.bar, kDrellAllSlots, kDrellKeyNormal);
            KeyBeep();
            return {true, 0};
        case KEY_F6_HOLD:
            if (screen.plainControls) return {false, 0};
            [[fallthrough]];
        case KEY_F6: ToggleOutput(screen); return {true, 0};
        case KEY_F7:
        case KEY_F7_HOLD: ToggleCurrentMode(screen); return {true, 0};
        case KEY_KNOB1_RIGHT: DrellVoltKnob(screen, true); return {true, 0};
        case KEY_KNOB1_LEFT: DrellVoltKnob(screen, false); return {true, 0};
        case KEY_KNOB2_RIGHT: DrellCurrKnob(screen, true); return {true, 0};
        case KEY_KNOB2_LEFT: DrellCurrKnob(screen, false); return {true, 0};
        case KEY_KNOB1_PUSH: PushKnob(screen, VoltageKnobFlags(), true); return {true, 0};
        case KEY_KNOB1_HOLD: HoldKnob(screen, VoltageKnobFlags()); return {true, 0};
        case KEY_KNOB2_PUSH: PushKnob(screen, CurrentKnobFlags(), screen.currentPushBeeps); return {true, 0};
        case KEY_KNOB2_HOLD: HoldKnob(screen, CurrentKnobFlags()); return {true, 0};
        case KEY_BACK: return {true, SCREEN_RET_BACK};
        default: return {false, 0};
    }
}
