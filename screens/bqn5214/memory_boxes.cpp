/*
 * Paints one memory's box from its index and the shared settings: frame and face first, then three
 * texts over the white, each in a colour the caller supplies.
 */
#include "screens/bqn5214/memory_boxes.h"

#include <cstdio>

#include "gfx/text_565.h"
#include "lcd/number_formatters.h"
#include "lcd/panel.h"
#include "lcd/shared_settings.h"
#include "screens/bqn5214/palette.h"
#include "screens/common/text_use.h"

namespace bqn5214 {

void DrawMemoryBox(int memory, const MemoryBoxColours& colours) {
    // Boxes stand 120 px apart: memory 3 starts at 360 and its face covers 364 to 475.
    const auto x0 = static_cast<std::uint16_t>(120 * memory);
    const auto at = [x0](int dx) { return static_cast<std::uint16_t>(x0 + dx); };
    // The frame lines grow by a pixel at each end towards the face, 108, 110, then 112 wide, which
    // steps the corners.
    LcdHLine565(at(6), 300, 108, 0x8410);
    LcdHLine565(at(6), 319, 108, 0x8410);
    LcdHLine565(at(5), 301, 110, 0xC618);
    LcdHLine565(at(5), 318, 110, 0xC618);
    LcdFill565(at(4), 302, 112, kGlyphHeight, kWhite);
    char text[16];
    std::snprintf(text, sizeof text, "M%d:", memory + 1);
    UseText(2, 5, colours.label, kWhite);
    GfxText565(at(6), 302, text);
    FormatMilli3(text, sizeof text, g_MemoryVolt[memory], "V");
    UseText(2, 5, colours.voltage, kWhite);
    GfxText565(at(34), 302, text);
    FormatMilli3Short(text, sizeof text, g_MemoryCurr[memory], "A");
    UseText(2, 5, colours.current, kWhite);
    GfxText565(at(80), 302, text);
}

}  // namespace bqn5214
