#pragma once

// The 5-degree and 5-percent steps of the set temperatures and the air flow. A value less than
// a step inside its limit steps onto the limit.
namespace fenn48 {

// Inside g_MinTemp..g_MaxTemp; a locked iron beeps first. At the limit it beeps instead,
// unless limitBeep is false.
void IronSetStep(int iron, bool up, bool limitBeep);
// Inside 50..550; at the limit a beep.
void GunSetStep(int gun, bool up);
// Inside 0..100; the gauge drawn, then the screen waits as many ms as the new air.
void AirStep(int gun, bool up);

}  // namespace fenn48
