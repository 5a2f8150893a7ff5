/*
 * Turns knob keys into set-point steps: a screen passes what KnobTurnOf finds to StepSetPointBy,
 * which writes the shared set point.
 */
#include "screens/ossel/knob_edit.h"

#include "lcd/shared_settings.h"
#include "screens/common/key_codes.h"

namespace ossel {

std::optional<KnobTurn> KnobTurnOf(std::uint8_t key) {
    switch (key) {
        case KEY_KNOB1_RIGHT: return KnobTurn{SetPoint::kCurrent, Step::kUp};
        case KEY_KNOB1_LEFT: return KnobTurn{SetPoint::kCurrent, Step::kDown};
        case KEY_KNOB2_RIGHT: return KnobTurn{SetPoint::kVoltage, Step::kUp};
        case KEY_KNOB2_LEFT: return KnobTurn{SetPoint::kVoltage, Step::kDown};
        default: return std::nullopt;
    }
}

bool StepSetPointBy(StepScreen screen, const KnobTurn& turn) {
    const auto next = SteppedSetPoint(screen, turn.which, turn.step, g_SetVoltage, g_SetCurrent);
    // An empty result is a refusal, and neither set point is touched. Both are passed in,
    // whichever one moves.
    if (!next) return false;
    (turn.which == SetPoint::kVoltage ? g_SetVoltage : g_SetCurrent) = *next;
    return true;
}

}  // namespace ossel
