#pragma once

#include <cstdint>

// The Complex screen's right-hand panel, output marks and soft keys.
namespace ossel {

struct ComplexCounters {
    std::uint16_t voltageEdit = 0;  // 20 while a set point is edited, 100 ms steps
    std::uint16_t currentEdit = 0;
    std::uint16_t lowerLock = 0;  // 10 while a lock mark blinks
    std::uint16_t upperLock = 0;
};

void DrawComplexVoltage(const ComplexCounters& counters);
void DrawComplexCurrent(const ComplexCounters& counters);
// The two readouts and the four port values that moved by more than 2.
void DrawComplexReadouts(const ComplexCounters& counters);
// The current readout drawn again at the next readouts.
void ForgetComplexCurrent();
void ForgetComplexVoltage();
void DrawComplexEditArrow(std::uint16_t y, bool shown);
void DrawComplexLockMark(std::uint16_t y, bool shown);
void DrawComplexProtection();
void DrawComplexOutput();
void DrawComplexSoftKeys();
void DrawComplexPanel(const ComplexCounters& counters);

}  // namespace ossel
