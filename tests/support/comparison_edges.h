#pragma once

#include <cstdint>
#include <span>

#include "lcd/screen_control.h"
#include "platform/canvas.h"

// Table tests of the comparisons a screen draws by, below, at and above their edges: a random
// walk and the fresh draw it is held to make the same comparison, so only such a table sees a
// `<` turned `<=`.
namespace testing_support {

struct PanelRect {
    int x, y, w, h;
};

// The frame a program's screen draws, settled, once `write` has set the compared value.
using ScreenFrame = platform::Canvas (*)(SCREEN_FUNC screen, void (*write)(std::int64_t value), std::int64_t value);

enum class EdgeSide { kBelow, kAbove };

struct EdgeCase {
    const char* what;
    SCREEN_FUNC screen;
    PanelRect shown;
    void (*write)(std::int64_t value);
    std::int64_t edge;  // or, for a value shown as its reference, the largest gap that is
    EdgeSide atEdge = EdgeSide::kAbove;
    // How far from the edge the two sides are drawn for reference; 0 takes the edge, so that the
    // side below is drawn at 0. At 1 a text that reads alike on both sides shows only its colour.
    std::int64_t distance = 0;
};

// In `shown`, the frames at edge - distance and edge + distance differ; edge - 1 draws as the
// first, edge + 1 as the second, and the edge itself as `atEdge` says.
void ExpectSidesMeetAtTheirEdges(ScreenFrame frame, std::span<const EdgeCase> cases);

// A value this near its reference is shown as the reference: the frame at a gap of `edge`
// draws `shown` as the gap 0 does, gaps of edge + 1 and edge + 2 do not.
void ExpectShownAsReferenceUpToTheirEdges(ScreenFrame frame, std::span<const EdgeCase> cases);

}  // namespace testing_support
