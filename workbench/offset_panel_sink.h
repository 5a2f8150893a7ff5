#pragma once

#include "platform/panel_sink.h"

// Hands every present on to `target`, moved by (dx, dy): a page that frames a shared
// program's panel elsewhere than that program's present puts it.
class OffsetPanelSink final : public platform::PanelSink {
public:
    OffsetPanelSink(platform::PanelSink& target, int dx, int dy) : target_(target), dx_(dx), dy_(dy) {}

    bool present(const platform::Canvas& canvas, int sourceWidth, int sourceHeight,
                 const platform::PanelPlacement& placement) override {
        platform::PanelPlacement moved = placement;
        moved.x += dx_;
        moved.y += dy_;
        return target_.present(canvas, sourceWidth, sourceHeight, moved);
    }

private:
    platform::PanelSink& target_;
    int dx_;
    int dy_;
};
