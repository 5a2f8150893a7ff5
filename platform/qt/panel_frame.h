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

// True when the placement shows the canvas part 1:1 and the part lies on the canvas: its
// rows are the canvas's own.
bool PanelRowsOnCanvas(const Canvas& canvas, int sourceWidth, int sourceHeight, const PanelPlacement& placement);

// The rows of a frame that differ between an image and what RenderPanelFrame would render now.
struct RowSpan {
    int first = 0;
    int last = -1;  // before first: no row
    bool empty() const { return last < first; }
};

// Every row of `image` that differs, as the span from the first to the last; all rows when
// `image` does not fit the placement.
RowSpan ChangedRows(const QImage& image, const Canvas& canvas, int sourceWidth, int sourceHeight,
                    const PanelPlacement& placement);

// RenderPanelFrame for the rows of `rows` only, into an image that fits the placement (any
// other image is rendered whole).
void RenderPanelRows(const Canvas& canvas, int sourceWidth, int sourceHeight, const PanelPlacement& placement,
                     QImage& image, RowSpan rows);

}  // namespace platform
