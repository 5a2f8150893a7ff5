#pragma once

#include <cstdint>

#include "lcd/colour.h"
#include "gfx/gauge_tables.h"

// A filled box with rounded, smoothed corners over the ground at its top-left pixel.
// Mode 0: the whole box; 1: only its three top rows; 2: those rows fading into colour
// instead of the box's fill; other modes draw nothing.
void GfxPanelBoxRgb(const PANEL_BOX& box, int mode, COLORREF colour);
