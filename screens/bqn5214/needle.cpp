/*
 * Moves the needle over the dial without redrawing the dial. An erase paints the old line white,
 * restores the dial pixels recorded for that position and, if the line touched it, the range unit.
 * The last drawn position is kept here between calls, so whoever repaints the ground under the
 * needle must call ForgetNeedle before the next move.
 */
#include "screens/bqn5214/needle.h"

#include "lcd/panel.h"
#include "lcd/shared_settings.h"
#include "screens/bqn5214/needle_dial.h"
#include "screens/bqn5214/needle_range.h"
#include "screens/bqn5214/palette.h"
#include "screens/bqn5214/smooth_line.h"
#include "screens/common/meter_needle_lines.h"

namespace bqn5214 {

namespace {

// kNeedleNone lies beyond full scale, so the first move of a visit erases nothing.
std::int32_t drawnPosition = kNeedleNone;

void DrawLine(std::int32_t p, std::uint16_t colour, std::uint16_t ground) {
    const NeedleLine line = MeterNeedleLine(p);
    DrawSmoothLine(line.from.x, line.from.y, line.to.x, line.to.y, kNeedleClipRow, colour, ground);
}

bool CrossesUnit(std::int32_t p) {
    const NeedleLine line = MeterNeedleLine(p);
    return SmoothLineTouches(line.from.x, line.from.y, line.to.x, line.to.y, kNeedleClipRow, kUnitLeft, kUnitTop,
                             kUnitWidth, kUnitHeight);
}

// Keeps the top 5, 6 and 5 bits of the grey: 0x84 becomes 0x8430.
std::uint16_t Grey565(std::uint8_t g) {
    return static_cast<std::uint16_t>((g & 0xF8) << 8 | (g & 0xFC) << 3 | g >> 3);
}

// The records of a position end where the next one's start; position 200 relies on the closing
// entry starts[201].
void PutBack(std::int32_t position) {
    const DialRecords& dial = NeedleDialRecords();
    const auto first = dial.starts[static_cast<std::size_t>(position)];
    const auto end = dial.starts[static_cast<std::size_t>(position + 1)];
    for (std::size_t i = first; i < end; ++i) {
        const DialPixel& pixel = dial.pixels[i];
        LcdPlot565(pixel.x, pixel.y, Grey565(pixel.grey));
    }
}

}  // namespace

void BQN5214EraseNeedle(std::int32_t position) {
    if (position < 0 || position > kMeterNeedleFullScale) return;
    // White has to go first, as it also covers dial pixels that PutBack then restores.
    DrawLine(position, kWhite, kWhite);
    PutBack(position);
    // The records hold only the dial: the unit and its bar come back whole.
    if (CrossesUnit(position)) DrawRangeUnit(g_MeterScale);
}

void BQN5214MoveNeedle(std::int32_t position) {
    BQN5214EraseNeedle(drawnPosition);
    const std::int32_t p = position > kMeterNeedleFullScale ? kMeterNeedleFullScale : position;
    DrawLine(p, kRed, kWhite);
    // Stores the limited position, the one whose pixels the next erase must restore.
    drawnPosition = p;
}

std::int32_t NeedlePositionDrawn() { return drawnPosition; }

void ForgetNeedle() { drawnPosition = kNeedleNone; }

}  // namespace bqn5214
