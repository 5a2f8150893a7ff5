#pragma once

#include <QImage>

#include "platform/panel_sink.h"

namespace platform {

// How a window shows the canvas part (0, 0)-(sourceWidth, sourceHeight) at a placement: a
// nearest-neighbour image of the placement's size, key-coloured pixels fully transparent,
// every other pixel opaque.

// Renders into `image`, made the placement's size when it is not. A 1:1 placement of a part
// that lies on the canvas converts whole rows.
void RenderPanelFrame(const Canvas& canvas, int sourceWidth, int sourceHeight, const PanelPlacement& placement,
                      QImage& image);

// The plain form, one canvas pixel at a time, that RenderPanelFrame must equal.
void RenderPanelFramePlain(const Canvas& canvas, int sourceWidth, int sourceHeight, const PanelPlacement& placement,
                           QImage& image);

// -1 when `image` already is what RenderPanelFrame would render now; otherwise a row that
// differs, the first found from startRow on (wrapping round), where a frame's change is
// most likely to be when it changed there the time before.
int FirstChangedRow(const QImage& image, const Canvas& canvas, int sourceWidth, int sourceHeight,
                    const PanelPlacement& placement, int startRow);

}  // namespace platform
