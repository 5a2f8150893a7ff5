/*
 * Unpacks a Readout into the shared drawing calls, so a screen states a place, font and format
 * once and the text and its cleared box agree.
 */
#include "screens/brann/readouts.h"

#include "lcd/panel.h"

namespace brann {

void DrawReadout(const Readout& readout, std::uint32_t value, std::uint16_t fg, std::uint16_t bg) {
    ::DrawReadout(readout.font, readout.format, readout.x, readout.y, value, readout.suffix, fg, bg);
}

void ClearReadout(const Readout& readout, std::uint16_t bg) {
    LcdFill565(readout.x, readout.y, ReadoutWidth(readout.font, readout.format, readout.suffix), readout.font.height,
               bg);
}

}  // namespace brann
