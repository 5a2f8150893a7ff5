#pragma once

// The hot-air channels' widgets (gun 0 is CHA, 1 is CHB).
namespace fenn48 {

// The 51-dot arc of the gun's actual temperature and the temperature inside it.
void Fenn48DrawGunArc(int gun);
// The air flow's half-ring gauge and its number.
void Fenn48DrawAirGauge(int gun);
// The gun's picture box and its marks.
void Fenn48DrawGunBox(int gun);
// The rounded set box with its mark and the set temperature.
void Fenn48DrawGunSetBox(int gun);
void Fenn48DrawGunSetTemp(int gun);

constexpr int kFansAtRest = -1;
constexpr int kFansStep = 0;
// kFansAtRest: both fans in their resting orientation; kFansStep: each fan whose air is on
// turns on the ticks its air flow allows.
void Fenn48AnimateFans(int argument);

}  // namespace fenn48
