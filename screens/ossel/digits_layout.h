#pragma once

#include <cstdint>

// The Digits screen's drawing: bands, marks, set values, soft keys and the readouts.
namespace ossel {

void DrawDigitsLayout();
void DrawDigitsSoftKeys();
void DrawDigitsSetVoltage();
void DrawDigitsSetCurrent();
void DrawDigitsLocks();
void DrawDigitsOutput();
void DrawDigitsProtection();
// The readouts whose values changed since they were drawn.
void DrawDigitsReadouts();
// The main voltage and current drawn again at the next readouts: they show the set point
// while the reading is within 1 of it, so a set point that moves may change them.
void ForgetDigitsMainReadouts();

}  // namespace ossel
