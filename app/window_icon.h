#pragma once

#include <QPainter>

// The program's icon, a screen with a lightning bolt: drawn into a size x size square, so
// that the window and the desktop's menu show the same picture at any size.
void DrawWindowIcon(QPainter& painter, int size);
