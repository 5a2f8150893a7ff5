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

}  // namespace ossel

extern std::uint16_t g_OsselDigitsView;  // 0 function keys, 1 memories
