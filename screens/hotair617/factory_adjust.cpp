/*
 * Runs the factory adjust as a loop that serves the 500 ms tick, takes one key, presents the panel
 * and checks whether to leave. The state in g_state is reset on entry and shared with the drawing
 * code through HotAirAdjustState(), so each step changes the state first and then calls the draw
 * that reads it. While the code is locked the knobs turn its two numbers; after a match the upper
 * knob picks a row and the lower one moves its value. Save compares those values with the live raw
 * readings before it stores offsets.
 */
#include "screens/hotair617/factory_adjust.h"

#include <cstdlib>

#include "lcd/display_ports.h"
#include "lcd/key_queue.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "lcd/tick_flags.h"
#include "screens/common/key_codes.h"
#include "screens/common/screen_pass.h"
#include "screens/hotair617/factory_adjust_layout.h"
#include "screens/hotair617/factory_adjust_state.h"
#include "screens/hotair617/main_readouts.h"

namespace {

constexpr std::int32_t kCodeNumbers = 100;
constexpr std::int32_t kMessageTicks = 3;
constexpr std::uint16_t kRawX = 200;
constexpr std::uint16_t kDisplayX = 400;
constexpr std::uint16_t kRawRed = 0xF800;
constexpr std::uint16_t kDisplayWhite = 0xFFFF;

struct AdjustRange {
    std::int32_t low;
    std::int32_t high;
    std::int32_t maxFromRaw;  // how far Save lets a value stand from its raw one
};

constexpr AdjustRange kRanges[kHotAirAdjustRowCount] = {{10, 100, 20}, {10, 100, 20}, {50, 300, 100}};

HotAir617AdjustState g_state;

void StepCode(std::size_t number, std::int32_t step) {
    // Adding kCodeNumbers keeps the remainder from going negative: from 0 a step of -1 gives (0 -
    // 1 + 100) % 100 = 99, and 99 steps up to 0.
    g_state.code[number] = (g_state.code[number] + step + kCodeNumbers) % kCodeNumbers;
    HotAir617AdjustCodeNumbers();
}

void StepRow(std::int32_t step) {
    g_state.row = (g_state.row + step + kHotAirAdjustRowCount) % kHotAirAdjustRowCount;
    HotAir617AdjustSelectRow();
}

// The limits stop single steps but do not pull a value in. A row that starts from a raw 5 with a
// low limit of 10 can step up to 6, yet not down to 4.
void HotAir617AdjustStepValue(std::int32_t step) {
    const AdjustRange& range = kRanges[g_state.row];
    std::int32_t& value = g_state.adjusted[static_cast<std::size_t>(g_state.row)];
    if (step > 0 && value < range.high) ++value;
    if (step < 0 && value > range.low) --value;
    HotAir617AdjustValue(g_state.row);
}

void TryUnlock() {
    if (g_state.code != kHotAirAccessCode) {
        KeyBeep();
        return;
    }
    g_state.unlocked = true;
    // The numbers are drawn again because their colour follows the unlocked flag, and the row
    // frame appears here for the first time.
    HotAir617AdjustCodeNumbers();
    HotAir617AdjustSelectRow();
}

void ShowMessage(HotAirAdjustMessage message) {
    HotAir617AdjustMessage(message);
    // A new message restarts the count. The first tick may come at once, so three ticks keep it up
    // for about 1 to 1.5 seconds.
    g_state.messageCountdown = kMessageTicks;
}

bool AllNearTheirRawValues() {
    for (std::int32_t row = 0; row < kHotAirAdjustRowCount; ++row) {
        // The raw value is read now, not as it was on entry, so a drifting sensor can turn an
        // accepted value into a refused one. For the voltage, raw 230 allows 130 to 330 here,
        // while the knob stops at 300.
        const std::int32_t offset = g_state.adjusted[static_cast<std::size_t>(row)] - HotAirAdjustRaw(row);
        if (std::abs(offset) > kRanges[row].maxFromRaw) return false;
    }
    return true;
}

std::int16_t OffsetOf(std::int32_t row) {
    // Adjusted minus raw: 63 set against a raw 60 stores 3, and 57 stores -3.
    return static_cast<std::int16_t>(g_state.adjusted[static_cast<std::size_t>(row)] - HotAirAdjustRaw(row));
}

// The knob work of one key: code numbers while locked, rows and values once open.
void ServeKnob(std::uint8_t key) {
    const std::int32_t step = key == KEY_KNOB1_RIGHT || key == KEY_KNOB2_RIGHT ? 1 : -1;
    const bool upper = key == KEY_KNOB1_RIGHT || key == KEY_KNOB1_LEFT;
    if (!g_state.unlocked) {
        StepCode(upper ? 0 : 1, step);
    } else if (upper) {
        StepRow(step);
    } else {
        HotAir617AdjustStepValue(step);
    }
}

}  // namespace

HotAir617AdjustState& HotAirAdjustState() { return g_state; }

std::int32_t HotAirAdjustRaw(std::int32_t row) {
    switch (row) {
        case 0: return g_HotAirRawExtTemp;
        case 1: return g_HotAirRawInnTemp;
        default: return g_HotAirRawAcVoltage;
    }
}

void HotAir617AdjustSave() {
    if (!g_state.unlocked) {
        KeyBeep();
        ShowMessage(HotAirAdjustMessage::kAccessCodeError);
        return;
    }
    if (!AllNearTheirRawValues()) {
        KeyBeep();
        ShowMessage(HotAirAdjustMessage::kCaliDataError);
        return;
    }
    g_HotAirCalExtOffset = OffsetOf(0);
    g_HotAirCalInnOffset = OffsetOf(1);
    g_HotAirCalAcOffset = OffsetOf(2);
    // The marker is written after the three offsets, and neither refusal above reaches it.
    g_HotAirCalMarker = kHotAirCalMarkerValid;
    ShowMessage(HotAirAdjustMessage::kCaliDataOkay);
}

void HotAir617AdjustTick() {
    const std::int32_t shown[kHotAirAdjustRowCount] = {g_HotAirExtTemp, g_HotAirTemp, HotAir617ShownMains()};
    for (std::int32_t row = 0; row < kHotAirAdjustRowCount; ++row) {
        HotAir617AdjustRowValue(kRawX, row, HotAirAdjustRaw(row), kRawRed);
        HotAir617AdjustRowValue(kDisplayX, row, shown[row], kDisplayWhite);
    }
    // Zero means no message is up; without this return the count would run below zero.
    if (g_state.messageCountdown == 0) return;
    if (--g_state.messageCountdown == 0) HotAir617AdjustClearMessage();
}

std::int32_t HotAir617FactoryAdjust() {
    g_state = HotAir617AdjustState{};
    for (std::int32_t row = 0; row < kHotAirAdjustRowCount; ++row) {
        // The values must be seeded before the layout, which draws them.
        g_state.adjusted[static_cast<std::size_t>(row)] = HotAirAdjustRaw(row);
    }
    HotAir617AdjustLayout();
    ClearKeyQueue();
    for (;;) {
        if (TakeTick(g_Tick500ms)) HotAir617AdjustTick();
        switch (const std::uint8_t key = PopKey()) {
            case KEY_KNOB1_RIGHT:
            case KEY_KNOB1_LEFT:
            case KEY_KNOB2_RIGHT:
            case KEY_KNOB2_LEFT: ServeKnob(key); break;
            case KEY_KNOB1_PUSH:
            case KEY_KNOB1_HOLD:
            case KEY_KNOB2_PUSH:
            case KEY_KNOB2_HOLD: TryUnlock(); break;
            case KEY_F1:
            case KEY_F1_HOLD: HotAir617AdjustSave(); break;
            case KEY_F4:
            case KEY_F4_HOLD: return 1;
            default: break;
        }
        PresentLcdPyrrin();
        if (ScreenMustLeave(g_LcdPortHotAir617)) return 0;
    }
}
