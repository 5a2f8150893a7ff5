#pragma once

#include "lcd/display_ports.h"

// The program the screen thread runs, recorded by its driver, so that shared routines such
// as the message box present and leave on that program's behalf.
using PresentFunction = bool (*)();

void SetRunningProgram(LCD_PORT* port, PresentFunction present);
// Null while no program runs.
LCD_PORT* RunningPort();
PresentFunction RunningPresent();
