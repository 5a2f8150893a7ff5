/*
 * Prints six lines of raw values at fixed rows, refreshed on the 200 ms tick. The update draws
 * only when it takes that tick, so the loop may call it on every pass and still poll the keys and
 * present the display in between. Each line overwrites its predecessor in place, with no clearing
 * beforehand.
 */
#include "screens/station826/diag_screen.h"

#include <cstdio>

#include "gfx/text_565.h"
#include "lcd/display_ports.h"
#include "lcd/key_queue.h"
#include "lcd/number_formatters.h"
#include "lcd/panel.h"
#include "lcd/shared_readings.h"
#include "lcd/tick_flags.h"
#include "screens/common/key_codes.h"
#include "screens/common/screen_pass.h"
#include "screens/common/text_use.h"
#include "screens/station826/palette.h"
#include "screens/station826/power_screen.h"

namespace station826 {

namespace {

// The widest line, "TV245:65535C-65535": every line is padded to it, so a shorter reading
// leaves nothing of a longer one.
constexpr int kLineCharacters = 18;

void Line(std::uint16_t y, const char* text, std::uint16_t colour) {
    char padded[32];
    // The format pads on the right: a 10-character text gets 8 spaces, whose black ground covers
    // what stood there.
    std::snprintf(padded, sizeof padded, "%-*s", kLineCharacters, text);
    UseText(2, 5, colour, kBlack);
    GfxText565(16, y, padded);
}

}  // namespace

void Station826DiagUpdate() {
    if (!TakeTick(g_Tick200ms)) return;
    char text[32];
    std::snprintf(text, sizeof text, "TV245:%4uC-%04u", static_cast<unsigned>(g_IronTemp),
                  static_cast<unsigned>(g_IronSensorRaw));
    Line(60, text, kRed);
    std::snprintf(text, sizeof text, "TV210:%4uC-%04u", static_cast<unsigned>(g_Iron2Temp),
                  static_cast<unsigned>(g_Iron2SensorRaw));
    Line(80, text, kRed);
    std::snprintf(text, sizeof text, "TC245:%4u", static_cast<unsigned>(g_IronTcValue));
    Line(100, text, 0x07E0);
    std::snprintf(text, sizeof text, "TC210:%4u", static_cast<unsigned>(g_Iron2TcValue));
    Line(120, text, 0x07E0);
    FormatMilli4(text, sizeof text, g_StationVoltage1, "V");
    Line(140, text, kBlue);
    FormatMilli4(text, sizeof text, g_StationVoltage2, "V");
    Line(160, text, kBlue);
}

}  // namespace station826

std::int32_t Station826DiagScreen() {
    using namespace station826;
    DrawPowerHeader();
    // Must follow the header, which paints a light grey strip from row 27; this fill covers it and
    // the rest of the panel down to row 239.
    LcdFill565(0, 27, kWidth, 213, kBlack);
    for (;;) {
        Station826DiagUpdate();
        // One key is taken a pass, and keys other than F1 are dropped.
        if (PopKey() == KEY_F1) return 0;
        PresentLcdRVt826();
        if (ScreenMustLeave(g_LcdPortStation826)) return 0;
    }
}
