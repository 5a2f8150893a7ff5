#include "screens/drell/digits.h"

#include "lcd/panel.h"

void DrellClear(const DrellBox& box, COLORREF colour) { LcdFillRgb(box.x, box.y, box.w, box.h, colour); }
