#pragma once

class QPainter;
class QRect;
class QWidget;

// The keyboard focus mark of the workbench's own buttons: a 1-pixel rectangle 2 pixels inside
// `r`, its pixels alternately black and white, so it shows on any picture and in any state.
void DrawFocusMark(QPainter& painter, const QRect& r);

// As Qt's styles do, the mark shows while `w` has the focus, once the user moved the focus in
// its window by keyboard.
bool ShowsFocusMark(const QWidget& w);
