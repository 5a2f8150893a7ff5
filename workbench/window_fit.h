#pragma once

#include <QRect>
#include <QSize>

// A window's opening place in a screen's available area (logical pixels).
struct WindowFit {
    QRect geometry;
    QSize minimum;
};

// `opening` and `minimum` kept to the area, the whole window centred in it: nothing of the
// window, its title buttons at the top right neither, lies past the area's edges.
WindowFit FitInArea(const QSize& opening, const QSize& minimum, const QRect& area);
