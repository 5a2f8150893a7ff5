/*
 * Turns a knob step into stored set points: the channel picks an output and one of its two values,
 * SteppedSetPoints returns a new pair or refuses, and the pair goes back to the shared settings.
 * TurnEditedChannel adds the knob lock, the beep and the edit count.
 */
#include "screens/brann/knob_edit.h"

#include "lcd/shared_settings.h"
#include "screens/common/screen_pass.h"

namespace brann {

Channel EditedChannel() {
    const std::uint8_t channel = g_BrannChannel;
    return channel > static_cast<std::uint8_t>(Channel::kCableCurrent) ? Channel::kMainVoltage
                                                                        : static_cast<Channel>(channel);
}

// The mask keeps a table index in range even for a value outside the enum: 5 gives 1.
std::size_t ChannelIndex(Channel channel) { return static_cast<std::size_t>(channel) & 3u; }

std::uint16_t SetPointOf(Channel channel) {
    switch (channel) {
        case Channel::kMainVoltage: return g_SetVoltage;
        case Channel::kMainCurrent: return g_SetCurrent;
        case Channel::kCableVoltage: return g_CableSetVoltage;
        case Channel::kCableCurrent: return g_CableSetCurrent;
    }
    return 0;
}

bool StepChannel(StepScreen screen, Channel channel, Step step) {
    const bool cable = channel == Channel::kCableVoltage || channel == Channel::kCableCurrent;
    const SetPoint which =
        channel == Channel::kMainCurrent || channel == Channel::kCableCurrent ? SetPoint::kCurrent : SetPoint::kVoltage;
    auto& voltage = cable ? g_CableSetVoltage : g_SetVoltage;
    auto& current = cable ? g_CableSetCurrent : g_SetCurrent;
    // The rule works on the output's voltage and current together, so both are stored; a refusal
    // leaves both untouched.
    const auto next =
        SteppedSetPoints(screen, cable ? Output::kCable : Output::kMain, which, step, SetPair{voltage, current});
    if (!next) return false;
    voltage = next->voltage;
    current = next->current;
    return true;
}

bool TurnEditedChannel(Step step, std::uint16_t& editCount) {
    if (g_KnobLock != 0) {
        KeyBeep();
        return false;
    }
    // Restarted before the step is tried, so a refused step also renews the count; a locked knob
    // leaves it alone.
    editCount = kEditTicks;
    if (StepChannel(StepScreen::kComplex, EditedChannel(), step)) return true;
    KeyBeep();
    return false;
}

}  // namespace brann
