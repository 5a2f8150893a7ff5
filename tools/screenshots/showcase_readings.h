#pragma once

// Readings and settings the supplies' showcases have in common.

// Set points 12 V / 2 A with protection at 12.5 V, the knobs' steps and locks, and the four
// memories 3.3 V / 0.5 A to 24 V / 3 A.
void ApplyShowcaseSetPoints();

// The main output and QC port counters running for a while, and the clock at 14:35:12.
void ApplyShowcaseCountersAndClock();

// Makes the temporary folder's `name` the current folder (left as it is when that fails), so
// the table files the needle screens write land there.
void EnterShowcaseScratchFolder(const char* name);

// The Ossel and Brann needles' readings: the main output at 12 V and 1.5 A, the QC port at
// 9 V and the PD port at 20 V charging, the welder's capacitor below 5.2 V.
void ApplyShowcaseMeterReadings();

// The main and port currents swinging from tick to tick, so that needles and traces move.
void AdvanceShowcaseMeterReadings(int tick);
