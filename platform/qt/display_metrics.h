#pragma once

#include <QRect>

class QScreen;

// The primary screen; null before the application object exists or with no screen.
QScreen* PrimaryMonitor();

// The screen that holds the mouse cursor, else the primary screen; null as PrimaryMonitor.
QScreen* ScreenUnderCursor();

// The display's pixel width divided by the primary monitor's width in layout units: the
// desktop's scale factor. 1 when there is no screen.
float DisplayScale();

// The part of `area` (logical pixels) that a window may fill at `scale`: a logical size is
// rounded to device pixels, so one that fills an area exactly may reach a device pixel past it.
QRect RoundingSafeArea(const QRect& area, double scale);

// The screen's available area kept from that rounding.
QRect RoundingSafeAvailableArea(const QScreen& screen);
