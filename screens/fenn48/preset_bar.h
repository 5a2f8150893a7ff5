#pragma once

// The bottom bar: the selected channel's caption (slot 0) and its four presets (slots 1..4).
namespace fenn48 {

constexpr int kWholeBar = -1;
constexpr int kBlinkStep = 0;
constexpr int kPresetSlots = 5;

// kWholeBar: every slot for the selected channel; kBlinkStep: one step of the blinking slot
// while its countdown runs.
void Fenn48DrawPresetBar(int argument);

// The slot blinks twice and ends in its own colour.
void Fenn48StartBlink(int slot);

}  // namespace fenn48
