/*
 * Paints the fixed parts of the WattMeter panel and repaints the few marks that change later.
 * DrawLayout runs once on entry and works from the black ground upwards, because later parts are
 * drawn over earlier ones. After that the screen and the tick work call the small draw functions
 * when a setting or reading changes. The knob cells read the shared settings at the moment of
 * drawing, so a caller changes the setting first and draws second.
 */
#include "screens/6240/wattmeter_layout.h"

#include <iterator>

#include "gfx/alpha_rgb.h"
#include "gfx/generated_assets.h"
#include "lcd/panel.h"
#include "lcd/shared_settings.h"
#include "gfx/text_rgb.h"
#include "screens/6240/knob_mark.h"
#include "screens/6240/palette.h"
#include "screens/6240/status_marks.h"
#include "screens/6240/texts.h"
#include "screens/6240/wattmeter_outputs.h"

namespace supply6240::wattmeter {

namespace {

constexpr COLORREF kKnobMark = 0x0000C0;
constexpr COLORREF kChargingColour = 0x00FF00;

constexpr std::uint16_t kBandHeight = 20;
constexpr std::uint16_t kBandCentre = 240;
constexpr std::uint16_t kBandHalf = 128;
constexpr std::uint16_t kTitleCellWidth = 113;
constexpr std::uint16_t kRightCellX = 368;
// The lines repeat every 69 rows, the same step as kReadoutY and kCounterY. The one at 85 falls
// between the main counter (65 to 80) and the QC30 readout at 97.
constexpr std::uint16_t kSeparatorY[] = {85, 154, 223, 292};
constexpr std::uint16_t kSeparatorHalf = 240;
constexpr std::uint16_t kBottomY = 300;
constexpr std::uint16_t kBottomPitch = 96;

// The lock while the knob is locked, else its step image with the step text under it.
constexpr KnobMarkStyle KnobCell(std::uint16_t x) {
    // For x 100 the step image sits at 100 and the lock at 108, eight columns further in; the step
    // text starts 16 rows below the image's top.
    return {.x = x,
            .y = 26,
            .width = 32,
            .height = 28,
            .ground = kBlack,
            .mixed = false,
            .knob = std::nullopt,
            .lock = KnobMarkPart{.x = static_cast<std::uint16_t>(x + 8), .y = 30, .colour = kKnobMark},
            .step = KnobMarkPart{.x = x, .y = 26, .colour = kKnobMark},
            .text = KnobMarkPart{.x = x, .y = 42, .colour = 0xDEDEDE}};
}

constexpr KnobMarkStyle kVoltageKnob = KnobCell(100);
constexpr KnobMarkStyle kCurrentKnob = KnobCell(232);

constexpr StatusMarkPlace kOutputMark = {.x = 8, .y = 60, .colour = 0x2020C0, .ground = kBlack};
constexpr StatusMarkPlace kBuzzerMark = {.x = 420, .y = 0, .colour = 0xC0C0C0, .ground = kBandColour};
constexpr StatusMarkPlace kModeMark = {.x = 10, .y = 24, .colour = kWhite, .ground = kBlack};

// In key order, F1 to F5; the first four match the output rows those keys reset.
const Text kBottomLabels[] = {Text::kWattMeterMainReset, Text::kWattMeterQcReset, Text::kWattMeterPd1Reset,
                              Text::kWattMeterPd2Reset, Text::kWattMeterMainMenu};

// Indexed by port together with kPortMarkY and PortOf, so the three orders must agree.
const std::uint8_t* const kPortMarks[kPortCount] = {g_Supply6240WattMeterPortQc30, g_Supply6240WattMeterPortPd1,
                                                    g_Supply6240WattMeterPortPd2};

std::uint16_t PanelWidth() { return static_cast<std::uint16_t>(g_LcdWidth); }

// Blue towards the middle, fading to a dark red-grey at either end of the band.
void DrawBand() {
    for (std::uint16_t i = 0; i < kBandHalf; ++i) {
        // At i 0 the colour is 0xFF6060 and at i 127 it is 0x802121, almost kBandColour, so the
        // gradient runs into the plain cells at its ends.
        const std::uint32_t a = 96u - i / 2u;
        const COLORREF colour = a | a << 8 | (255u - i) << 16;
        LcdVLineRgb(static_cast<std::uint16_t>(kBandCentre - i), 0, kBandHeight, colour);
        LcdVLineRgb(static_cast<std::uint16_t>(kBandCentre + i), 0, kBandHeight, colour);
    }
    // The gradient covers columns 113 to 367. The plain cells take 0 to 112 and 368 to the panel's
    // edge, so the three parts meet without gap or overlap.
    LcdFillRgb(0, 0, kTitleCellWidth, kBandHeight, kBandColour);
    LcdFillRgb(kRightCellX, 0, static_cast<std::uint16_t>(PanelWidth() - kRightCellX), kBandHeight, kBandColour);
    UseText(2, kWhite, kBandColour);
    GfxTextRgb(30, 2, TextOf(Text::kWattMeterTitle));
}

// Bright in the middle, darker towards both edges.
void DrawSeparators() {
    for (std::uint16_t y : kSeparatorY) {
        for (std::uint16_t i = 0; i < kSeparatorHalf; ++i) {
            const std::uint32_t level = 255u - i;
            const COLORREF grey = level | level << 8 | level << 16;
            LcdVLineRgb(static_cast<std::uint16_t>(kSeparatorHalf - i), y, 2, grey);
            LcdVLineRgb(static_cast<std::uint16_t>(kSeparatorHalf + i), y, 2, grey);
        }
    }
}

void DrawBottomBar() {
    UseText(2, kWhite, kBlack);
    for (std::size_t i = 0; i < std::size(kBottomLabels); ++i) {
        const auto x = static_cast<std::uint16_t>(kBottomPitch * i);
        const std::uint8_t* image = i + 1 < std::size(kBottomLabels) ? g_SupplyArrow : g_SupplyMenuImage;
        GfxAlphaIconRgb(static_cast<std::uint16_t>(x + 8), kBottomY, image, kWhite, kBlack, 0);
        GfxTextRgb(static_cast<std::uint16_t>(x + 26), kBottomY, TextOf(kBottomLabels[i]));
    }
}

}  // namespace

void DrawVoltageKnobCell() { Supply6240DrawKnobMark(kVoltageKnob, g_VoltKnobLock != 0, g_VoltKnobStep != 0); }

void DrawCurrentKnobCell() { Supply6240DrawKnobMark(kCurrentKnob, g_CurrKnobLock != 0, g_CurrKnobStep != 0); }

void DrawOutputMark() { Supply6240DrawOutputMark(kOutputMark); }

void DrawBuzzer() { Supply6240DrawBuzzerMark(kBuzzerMark); }

void DrawPortMark(std::size_t port, std::uint16_t currentMa) {
    // The index goes straight into the position and image tables, so a port past the last draws
    // nothing.
    if (port >= kPortCount) return;
    const COLORREF colour = currentMa < kPortBusyFromMa ? kPortIdleColour : kPortBusyColour;
    GfxAlphaIconRgb(kPortMarkX, kPortMarkY[port], kPortMarks[port], colour, kBlack, 0);
}

void DrawChargingMark(std::size_t port, bool shown) {
    if (port >= kPortCount) return;
    if (shown) {
        GfxAlphaIconRgb(kChargingMarkX, kChargingMarkY[port], g_Supply6240ChargingMark, kChargingColour, kBlack, 0);
    } else {
        // The cell is 40 rows high, 88 to 127 for port 0, and so ends before the port mark at row
        // 130.
        LcdFillRgb(kChargingMarkX, kChargingMarkY[port], kChargingMarkSize, kChargingMarkSize, kBlack);
    }
}

void DrawLayout() {
    // Must come first, as it wipes everything below the band. The band's own rows are left out
    // because DrawBand covers them completely.
    LcdFillRgb(0, kBandHeight, PanelWidth(), static_cast<std::uint16_t>(g_LcdHeight - kBandHeight), kBlack);
    DrawBand();
    DrawSeparators();
    DrawBottomBar();
    // Has to follow DrawBand: the mark lies at x 420 inside the right-hand band cell, whose fill
    // would erase it.
    DrawBuzzer();
    DrawVoltageKnobCell();
    DrawCurrentKnobCell();
    DrawOutputMark();
    Supply6240DrawModeMark(kModeMark);
    for (std::size_t port = 0; port < kPortCount; ++port) DrawPortMark(port, PortOf(port).current);
}

}  // namespace supply6240::wattmeter
