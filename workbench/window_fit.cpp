/*
 * Fits a window into a screen area; the area wins over the minimum, and the minimum over the
 * opening size.
 */
#include "workbench/window_fit.h"

WindowFit FitInArea(const QSize& opening, const QSize& minimum, const QRect& area) {
    const QSize smallest = minimum.boundedTo(area.size());
    const QSize size = opening.expandedTo(smallest).boundedTo(area.size());
    // A 1200 x 600 opening in a 1000 x 700 area becomes 1000 x 600, 50 pixels below the area's
    // top.
    const QPoint centred((area.width() - size.width()) / 2, (area.height() - size.height()) / 2);
    return {QRect(area.topLeft() + centred, size), smallest};
}
