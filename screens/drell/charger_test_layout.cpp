/*
 * Paints the static face and the moving parts of a screen that shows one of three ports at a time.
 * The port number in g_DrellState picks the colours, title, arrows and sample history, so a port
 * change needs the whole layout painted again. The trace and the status text are erased by drawing
 * them once more in the panel colour. DrellChargerTrace therefore has to hold exactly what is on
 * the panel, and a fresh one belongs with a freshly painted layout.
 */
#include "screens/drell/charger_test_layout.h"

#include <cstdio>
#include <cstring>

#include "gfx/alpha_rgb.h"
#include "gfx/generated_assets.h"
#include "gfx/lines_rgb.h"
#include "gfx/round_shapes_rgb.h"
#include "gfx/text_rgb.h"
#include "lcd/panel.h"
#include "lcd/sample_history.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "lcd/tick_flags.h"
#include "screens/common/chart_window.h"
#include "screens/common/clock_texts.h"
#include "screens/common/text_use.h"
#include "screens/drell/drell_screen_state.h"
#include "screens/drell/trace_window.h"

namespace {

constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kTracePanel = 0x404040;
constexpr COLORREF kMeterPanel = 0x808080;
constexpr COLORREF kDot = 0xFF00FF;
constexpr COLORREF kTraceColour = 0x0000FF;
constexpr COLORREF kArrow = 0x00FFFF;
constexpr COLORREF kPortColours[kDrellChargerPortCount] = {0x208000, 0x802000, 0x004080};
constexpr drell::Text kPortTitles[kDrellChargerPortCount] = {
    drell::Text::kWattMeterQcRow, drell::Text::kWattMeterPdARow, drell::Text::kWattMeterPdBRow};
constexpr std::uint16_t kTraceBase = 329;
constexpr std::uint16_t kTraceTop = 36;
// At 20 mA a pixel one ampere is 50 rows, the spacing DrawCurrentLabels uses; changing one means
// changing the other.
constexpr std::uint32_t kMilliampsAPixel = 20;
constexpr std::int64_t kSamplesPerStep = 10;

struct ArrowPair {
    std::uint16_t leftX;
    std::uint16_t rightX;
    std::uint16_t y;
};
// The last two ports share their columns and differ by 40 rows, so their 16-pixel arrows do not
// overlap.
constexpr ArrowPair kArrows[kDrellChargerPortCount] = {{10, 110, 366}, {130, 230, 366}, {130, 230, 406}};

// Dots run from column 36 to 486 and from row 54 to 329, so the lowest row of dots lies on the
// trace's zero line.
void DrawGrid() {
    for (int i = 0; i < 12; ++i) {
        for (int j = 0; j < 19; ++j) {
            LcdPlotRgb(static_cast<std::uint16_t>(36 + 25 * j), static_cast<std::uint16_t>(54 + 25 * i), kDot);
        }
    }
}

// The tick marks climb from row 329 for zero to row 79 for 5.0, each text starting 7 rows above
// its tick.
void DrawCurrentLabels() {
    static constexpr const char* kLabels[] = {" 0", "1.0", "2.0", "3.0", "4.0", "5.0"};
    UseText(0, 5, kWhite, kTracePanel);
    for (int i = 0; i < 6; ++i) {
        GfxTextRgb(5, static_cast<std::uint16_t>(322 - 50 * i), kLabels[i]);
        LcdHLineRgb(29, static_cast<std::uint16_t>(329 - 50 * i), 5, kWhite);
    }
}

// The other ports' arrows are blanked, so this also works when the selection has moved without a
// new layout.
void DrawArrows() {
    const COLORREF panel = DrellChargerColour();
    const int port = DrellChargerPort();
    for (int p = 0; p < kDrellChargerPortCount; ++p) {
        if (p == port) continue;
        LcdFillRgb(kArrows[p].leftX, kArrows[p].y, 16, 16, panel);
        LcdFillRgb(kArrows[p].rightX, kArrows[p].y, 16, 16, panel);
    }
    GfxAlphaIconRgb(kArrows[port].leftX, kArrows[port].y, g_SupplyArrow, kArrow, panel, 4);
    GfxAlphaIconRgb(kArrows[port].rightX, kArrows[port].y, g_SupplyArrow, kArrow, panel, 5);
}

// Points stand 5 columns apart, from 36 to 481. Erasing and drawing both come through here, so the
// same rows give the same lines and the old trace is covered.
void DrawTraceLines(const DrellChargerTrace& trace, COLORREF colour) {
    for (std::size_t i = 1; i < kChargerTracePoints; ++i) {
        GfxLineRgb(static_cast<std::uint16_t>(31 + 5 * i), trace.rows[i - 1], static_cast<std::uint16_t>(36 + 5 * i),
                   trace.rows[i], colour);
    }
}

// The port's entry in g_pAuxHistory must point to a history before this screen runs.
AUX_HISTORY& History() { return *g_pAuxHistory[DrellChargerPort()]; }

}  // namespace

const DrellSoftKeyBar kChargerSoftKeys = {
    .y = 446,
    .height = 34,
    .captionRow = 451,
    .colours = {0x3F3F3F, 0x808080, 0xC0C0C0},
    .iconColour = 0x800080,
    .iconDx = 7,
    .iconY = 453,
    .paged = false,
    .switchIconY = 0,
    .testerSlot = false,
    .keys = {{drell::Text::kMainMenu, g_DrellKeyMenu, 0},
             {drell::Text::kChargeChannel, g_DrellKeySwitch, 0},
             {},
             {},
             {drell::Text::kWavePlayStop, g_DrellKeyPlayStop, 0}},
};

int DrellChargerPort() {
    const std::int32_t port = g_DrellState.chargerPort;
    return port >= 0 && port < kDrellChargerPortCount ? port : 0;
}

COLORREF DrellChargerColour() { return kPortColours[DrellChargerPort()]; }

// Labels the axis in steps of 0.5, falling to the right: offset 0 gives 4.5 down to 0.0, offset 4
// gives 6.5 down to 2.0.
void DrellDrawChargerTimeAxis() {
    LcdFillRgb(36, 334, 460, 16, kTracePanel);
    UseText(2, 5, kWhite, kTracePanel);
    const auto offset = static_cast<std::int32_t>(History().browseOffset.load());
    for (int i = 0; i <= 9; ++i) {
        char text[16];
        std::snprintf(text, sizeof text, "%3.1f", (offset - i + 9) * 0.5);
        const auto n = static_cast<int>(std::strlen(text));
        // Counting 8 columns a character, labels are centred on their mark. The last ends at
        // column 498 instead, since a centred "10.0" would reach 504, past the 500-column panel.
        const int x = i < 9 ? 38 + 50 * i - 4 * n : 498 - 8 * n;
        GfxTextRgb(static_cast<std::uint16_t>(x), 334, text);
    }
}

// The order matters: the old lines go first, which also wipes the dots they cross, then the grid
// is mended, and the new trace is drawn on top.
void DrellDrawChargerTrace(DrellChargerTrace& trace) {
    DrawTraceLines(trace, kTracePanel);
    DrawGrid();
    AUX_HISTORY& history = History();
    const auto offset = static_cast<std::int32_t>(history.browseOffset.load());
    // One browse step is 10 samples, or 50 columns at 5 a sample, so the trace moves by exactly
    // one axis label.
    std::size_t s = RingWindowStart(history.index, kSamplesPerStep * offset, kChargerTracePoints, AUX_HISTORY::kLength);
    for (std::size_t i = 0; i < kChargerTracePoints; ++i) {
        trace.rows[i] = DrellTraceRow(history.current[s], kMilliampsAPixel, kTraceBase, kTraceTop);
        // The history is a ring, so a window may run past its last element and go on at element 0.
        s = s + 1 < AUX_HISTORY::kLength ? s + 1 : 0;
    }
    DrawTraceLines(trace, kTraceColour);
}

void DrellDrawChargerStatus(DrellChargerTrace& trace) {
    const bool held = History().hold != 0;
    const drell::Text status = held ? drell::Text::kBrowsing : drell::Text::kSampling;
    if (trace.status == status) return;
    // The text is drawn without a background, so the old one must be redrawn in the panel colour
    // first. Nothing is erased on the first call, when status is empty.
    if (trace.status) {
        UseText(4, 12, kTracePanel, kTracePanel);
        GfxTextTransparentRgb(360, 56, drell::TextOf(*trace.status));
    }
    UseText(4, 12, held ? 0x00FF00 : 0x0000FF, kTracePanel);
    GfxTextTransparentRgb(360, 56, drell::TextOf(status));
    trace.status = status;
}

void DrellChargerLayout() {
    const COLORREF colour = DrellChargerColour();
    const int port = DrellChargerPort();
    // Black goes down first because the panels laid over it have rounded corners.
    LcdFillRgb(0, 0, 800, 480, kBlack);
    GfxRoundRectRgb(0, 0, 800, 36, colour);
    GfxRoundRectRgb(0, 36, 500, 320, kTracePanel);
    GfxRoundRectRgb(500, 36, 300, 320, kMeterPanel);
    GfxRoundRectRgb(0, 356, 800, 90, colour);
    // The two white faces start at rows 46 and 201, each 145 high with a gap of 10; the needle
    // geometry in the screen code relies on the same 155-row pitch.
    for (std::uint16_t w = 0; w < 2; ++w) {
        const auto top = static_cast<std::uint16_t>(46 + 155 * w);
        LcdFillRgb(510, top, 280, 145, kWhite);
        GfxAlphaMaskRgb(510, static_cast<std::uint16_t>(top + 10), g_DrellChargerDial, kBlack, 0);
        GfxAlphaIconRgb(636, static_cast<std::uint16_t>(top + 100), w == 0 ? g_Unit24_A : g_Unit24_V, kBlack, kWhite,
                        0);
        LcdFillRgb(636, static_cast<std::uint16_t>(top + 130), 24, 4, kBlack);
    }
    DrellDrawSoftKeys(kChargerSoftKeys, kDrellAllSlots, kDrellKeyNormal);
    GfxAlphaIconRgb(10, 3, g_SupplyLogo, 0xDEDEDE, colour, 0);
    DrawGrid();
    DrawCurrentLabels();
    GfxAlphaIconRgb(36, 361, g_SupplyPortUsbA, port == 0 ? kWhite : kMeterPanel, colour, 0);
    GfxAlphaIconRgb(156, 361, g_SupplyPortUsbC, port == 1 ? kWhite : kMeterPanel, colour, 0);
    GfxAlphaIconRgb(156, 401, g_SupplyPortUsbC, port == 2 ? kWhite : kMeterPanel, colour, 0);
    UseText(5, 16, kWhite, colour);
    GfxTextRgb(70, 6, "->");
    GfxTextRgb(100, 6, drell::TextOf(kPortTitles[port]));
    // The buzzer icon is read here alone, so a changed setting shows at the next full layout.
    GfxAlphaIconRgb(750, 5, g_BeepOn != 0 ? g_SupplyBuzzerOn : g_SupplyBuzzerOff, 0xDFDFDF, colour, 0);
    DrellDrawChargerClock();
    DrawArrows();
    UseText(2, 5, kWhite, kTracePanel);
    GfxTextRgb(5, 46, "A/G");
    DrellDrawChargerTimeAxis();
}

void DrellDrawChargerClock() {
    const ClockString text = ClockTextWithSeconds(g_ClockHour, g_ClockMinute, g_ClockSecond, ClockHours::kSpacePadded);
    // The clock sits on the title bar, so its background has to be the port's colour.
    UseText(4, 12, kWhite, DrellChargerColour());
    GfxTextRgb(650, 7, text.data());
}
