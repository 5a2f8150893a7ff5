/*
 * Draws the dial and records which of its pixels lie under each needle line. The recording runs
 * once, on a scratch canvas, so that the needle can later be erased without reading the panel
 * back.
 */
#include "screens/bqn5214/needle_dial.h"

#include "gfx/generated_assets.h"
#include "lcd/panel.h"
#include "platform/canvas.h"
#include "screens/bqn5214/ink_on_white.h"
#include "screens/common/meter_needle_lines.h"

namespace bqn5214 {

namespace {

DialRecords Capture() {
    platform::Canvas scratch(480, 320, 0x00FFFFFFu);
    platform::Canvas* const target = g_pLcdDC;
    const std::uint32_t width = g_LcdWidth;
    const std::uint32_t height = g_LcdHeight;
    // DrawDial paints through these globals, so they point at the scratch canvas for the capture.
    // They must be put back before returning, when the canvas is destroyed.
    g_pLcdDC = &scratch;
    g_LcdWidth = 480;
    g_LcdHeight = 320;
    DrawDial();
    DialRecords records;
    for (std::int32_t p = 0; p <= kMeterNeedleFullScale; ++p) {
        // Offsets are 16 bits wide, so the records of all positions together must stay below
        // 65536.
        records.starts[static_cast<std::size_t>(p)] = static_cast<std::uint16_t>(records.pixels.size());
        const NeedleLine line = MeterNeedleLine(p);
        CaptureLinePixels(line.from.x, line.from.y, line.to.x, line.to.y, kNeedleClipRow, records.pixels);
    }
    records.starts[kMeterNeedleFullScale + 1] = static_cast<std::uint16_t>(records.pixels.size());
    g_pLcdDC = target;
    g_LcdWidth = width;
    g_LcdHeight = height;
    return records;
}

}  // namespace

void DrawDial() {
    DrawInkOnWhite(kDialX, kDialY, g_SupplyHalfDial, InkSide::kAsStored);
    DrawInkOnWhite(static_cast<std::uint16_t>(kDialX + 160), kDialY, g_SupplyHalfDial, InkSide::kMirrored);
}

const DialRecords& NeedleDialRecords() {
    // The static makes the first call do the whole capture and later ones return the same table.
    static const DialRecords records = Capture();
    return records;
}

}  // namespace bqn5214
