/*
 * Turns the shared clock time into text with space-padded hours and draws it at the caller's
 * place. The colours go through UseText just before, because GfxText565 takes only a place and a
 * text.
 */
#include "screens/bqn5214/clock_readout.h"

#include "gfx/text_565.h"
#include "lcd/tick_flags.h"
#include "screens/common/clock_texts.h"
#include "screens/common/text_use.h"

namespace bqn5214 {

void DrawClock565(ClockForm form, std::uint16_t x, std::uint16_t y, std::uint16_t fore, std::uint16_t back) {
    const ClockString clock =
        form == ClockForm::kWithSeconds
            ? ClockTextWithSeconds(g_ClockHour, g_ClockMinute, g_ClockSecond, ClockHours::kSpacePadded)
            : BlinkingClockText(g_ClockHour, g_ClockMinute, g_ClockSecond, ClockHours::kSpacePadded);
    UseText(2, 5, fore, back);
    GfxText565(x, y, clock.data());
}

}  // namespace bqn5214
