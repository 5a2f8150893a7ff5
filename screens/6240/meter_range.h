#pragma once

#include <cstdint>

// The marks of the Meter's current range: five scale labels along the dial, the unit (mA for
// ranges 0..2, A for 3..5) and the bar under it. A range past the last draws nothing.
void Supply6240DrawRangeMarks(std::uint8_t range);
// Fills each label's rectangle white again.
void Supply6240RemoveRangeLabels(std::uint8_t range);
