#pragma once

class QScreen;

// The primary screen; null before the application object exists or with no screen.
QScreen* PrimaryMonitor();

// The screen that holds the mouse cursor, else the primary screen; null as PrimaryMonitor.
QScreen* ScreenUnderCursor();

// The display's pixel width divided by the primary monitor's width in layout units: the
// desktop's scale factor. 1 when there is no screen.
float DisplayScale();
