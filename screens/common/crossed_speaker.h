#pragma once

#include <array>
#include <cstdint>

// The beep setting's mark: a 16 x 16 speaker picture, crossed by four 1-px lines while
// g_BeepOn is 0. The colours are the caller's (RGB565).

// The cross's size: narrow over the sound waves (8 x 16, from the speaker's x + 8) or wide
// over the whole speaker (16 x 15).
enum class SpeakerCross : std::uint8_t { kNarrow, kWide };

struct SpeakerCrossLine {
    std::uint16_t x0;
    std::uint16_t y0;
    std::uint16_t x1;
    std::uint16_t y1;
};

// The four lines of a cross whose box starts at (left, top): two side by side each way.
std::array<SpeakerCrossLine, 4> SpeakerCrossLines(std::uint16_t left, std::uint16_t top, SpeakerCross cross);

// Draws the four lines of the cross in `colour`.
void DrawSpeakerCross565(std::uint16_t left, std::uint16_t top, SpeakerCross cross, std::uint16_t colour);

// The speaker picture at (x, y) in `ink` on `back` (GfxAlphaIcon565) and, while g_BeepOn is 0,
// the narrow cross from (x + 8, y) in `crossColour`.
void DrawSpeakerMark565(std::uint16_t x, std::uint16_t y, const std::uint8_t* speaker, std::uint16_t ink,
                        std::uint16_t back, std::uint16_t crossColour);
