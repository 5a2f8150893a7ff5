#pragma once

#include <cstdint>

#include "screens/common/needle_meter.h"
#include "screens/common/needle_tables.h"

// What the Brann needle screens give the shared needle meter.
namespace brann {

// The tables of a needle screen's entry, with "Angle.txt" written in the plain form into the
// current folder; a folder that takes no file leaves the screen running all the same.
NeedleTables EnterNeedleTables();

// The reading the Complex needle shows: main, cable, QC or PD by g_MeterChannel, 4 and above
// being the main output.
std::uint16_t ComplexNeedleReading();

// The name of the scale g_MeterScale names, 8 and above being the last.
const char* ScaleName();

// g_MeterScale moved to the next scale (7 wraps to 0) and drawn, with the needle at `needle`
// drawn again over the ticks and numerals the scale repaints; g_SaveDelay set.
void NextScale(const NeedleMeter& meter, std::uint16_t needle);

}  // namespace brann
