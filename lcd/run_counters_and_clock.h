#pragma once

// Reads the system clock (UTC): on each change of its second the run times, charges and
// energies advance from the present readings and both second flags rise; the screen clock
// then takes the time. Called with each new set of readings: the workbench's simulation
// tick and the box's HID telemetry.
void KeepRunCountersAndClock();
