#pragma once

// The soldering-iron channels' widgets (iron 0 is CH1, 1 is CH2).
namespace fenn48 {

// The 41-step ring of the iron's actual temperature and the temperature under it.
void Fenn48DrawIronRing(int iron);
// The ring's temperature drawn again when the device's temperature state asks for the other
// colour.
void Fenn48FollowIronTempState(int iron);
// The iron's picture box: the picture of its handle type and its marks.
void Fenn48DrawChannel(int iron);
// The ON or OFF picture of the iron's work flag.
void Fenn48DrawWork(int iron);
// The work picture drawn again when the device switched the iron.
void Fenn48FollowWork(int iron);
// The lock picture while the iron is locked, else its box cleared.
void Fenn48DrawLockMark(int iron);
// The set temperature under the ring, with the ring segments that lie over its cells.
void Fenn48DrawIronSetTemp(int iron);

}  // namespace fenn48
