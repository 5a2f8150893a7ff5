#include "screens/common/crossed_speaker.h"

#include "gfx/alpha_565.h"
#include "gfx/lines_565.h"
#include "lcd/shared_settings.h"

namespace {

// A cross is two strokes each way, the second of a pair one column right of the first. The
// narrow cross's later strokes start a row below the first.
struct CrossShape {
    int across;      // columns a stroke moves
    int down;        // rows from the box's top to the strokes' end
    int laterStart;  // rows below the top where the later three strokes start
};

constexpr CrossShape ShapeOf(SpeakerCross cross) {
    return cross == SpeakerCross::kWide ? CrossShape{14, 14, 0} : CrossShape{6, 15, 1};
}

constexpr std::uint16_t kNarrowCrossOffset = 8;  // the narrow cross covers the speaker's waves

}  // namespace

std::array<SpeakerCrossLine, 4> SpeakerCrossLines(std::uint16_t left, std::uint16_t top, SpeakerCross cross) {
    const CrossShape shape = ShapeOf(cross);
    const auto at = [](int value) { return static_cast<std::uint16_t>(value); };
    const std::uint16_t right = at(left + shape.across);
    const std::uint16_t bottom = at(top + shape.down);
    const std::uint16_t later = at(top + shape.laterStart);
    return {{
        {left, top, right, bottom},
        {at(left + 1), later, at(right + 1), bottom},
        {right, later, left, bottom},
        {at(right + 1), later, at(left + 1), bottom},
    }};
}

void DrawSpeakerCross565(std::uint16_t left, std::uint16_t top, SpeakerCross cross, std::uint16_t colour) {
    for (const SpeakerCrossLine& line : SpeakerCrossLines(left, top, cross)) {
        GfxLine565(line.x0, line.y0, line.x1, line.y1, colour);
    }
}

void DrawSpeakerMark565(std::uint16_t x, std::uint16_t y, const std::uint8_t* speaker, std::uint16_t ink,
                        std::uint16_t back, std::uint16_t crossColour) {
    GfxAlphaIcon565(x, y, speaker, ink, back, 0);
    if (g_BeepOn == 0) {
        DrawSpeakerCross565(static_cast<std::uint16_t>(x + kNarrowCrossOffset), y, SpeakerCross::kNarrow, crossColour);
    }
}
