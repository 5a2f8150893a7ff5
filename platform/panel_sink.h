#pragma once

#include <cstdint>
#include <optional>

#include "platform/canvas.h"

namespace platform {

// Where a present function puts a panel picture on its hosting window, in the window's
// client coordinates; a stretch when the size differs from the copied canvas part.
struct PanelPlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    // Canvas pixels of this colour are not copied, so the window's own background shows.
    std::optional<COLORREF> keyColour;
};

// What a present function copies a canvas into: the Qt window's front image, or a
// recording fake in tests. present() runs on the screen thread and must never wait for
// the UI thread.
class PanelSink {
public:
    virtual ~PanelSink() = default;
    // Copies the canvas part (0, 0)-(sourceWidth, sourceHeight) to the placement.
    virtual bool present(const Canvas& canvas, int sourceWidth, int sourceHeight, const PanelPlacement& placement) = 0;
};

}  // namespace platform
