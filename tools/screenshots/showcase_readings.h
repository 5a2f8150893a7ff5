#pragma once

// Readings and settings the supplies' showcases have in common.

// Set points 12 V / 2 A with protection at 12.5 V, the knobs' steps and locks, and the four
// memories 3.3 V / 0.5 A to 24 V / 3 A.
void ApplyShowcaseSetPoints();

// The main output and QC port counters running for a while, and the clock at 14:35:12.
void ApplyShowcaseCountersAndClock();

// Makes the current folder a scratch folder under the system's temporary one, so files a
// screen writes into the current folder stay out of the checkout.
void EnterShowcaseScratchFolder(const char* name);
