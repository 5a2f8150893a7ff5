/*
 * Holds the Meter screen's places and colours as constant style records and paints the screen from
 * them. MeterDrawLayout builds it from back to front: grounds, dial, panels, then marks and
 * readouts. The smaller draw functions repaint one part later from the same records, so it lands
 * on the same spot. Two of them depend on what the panel shows: the T mark needs the needle out of
 * the way, and the moving marks need a steady step of the tick count between calls.
 */
#include "screens/6240/meter_layout.h"

#include "gfx/alpha_rgb.h"
#include "gfx/digit_fonts_rgb.h"
#include "gfx/generated_assets.h"
#include "lcd/panel.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "lcd/tick_flags.h"
#include "screens/6240/meter_needle.h"
#include "screens/6240/meter_range.h"
#include "screens/6240/knob_mark.h"
#include "screens/6240/palette.h"
#include "screens/6240/set_point_readouts.h"
#include "screens/6240/texts.h"
#include "screens/6240/titled_panel.h"

namespace {

using supply6240::kBlack;
using supply6240::kDigits12x17;
using supply6240::kDigits20x22;
using supply6240::kWhite;
using supply6240::Text;
using supply6240::TextOf;

constexpr COLORREF kStepColour = 0xC0C000;
constexpr COLORREF kLockColour = 0x0000C0;
constexpr int kMirrored = 1;  // the mask renderer's left-right mirror

// The outer rows are shorter, which rounds the corners: box 1 starts at 96, so its face fills
// columns 98..189 while its top line covers 100..187. The white fill also wipes the old text, so
// the frame has to come before the values.
void MeterMemoryFrame(std::size_t box) {
    const auto x0 = static_cast<std::uint16_t>(96 * box);
    LcdHLineRgb(static_cast<std::uint16_t>(x0 + 4), 300, 88, 0x808080);
    LcdHLineRgb(static_cast<std::uint16_t>(x0 + 4), 319, 88, 0x808080);
    LcdHLineRgb(static_cast<std::uint16_t>(x0 + 3), 301, 90, 0xC0C0C0);
    LcdHLineRgb(static_cast<std::uint16_t>(x0 + 3), 318, 90, 0xC0C0C0);
    LcdFillRgb(static_cast<std::uint16_t>(x0 + 2), 302, 92, 16, kWhite);
}

// The three port panels are 96 rows high and start 98 apart, leaving 2 rows between them. The last
// ends at row 291, clear of the memory boxes that begin at row 300.
void DrawPanels() {
    Supply6240DrawPanel(340, 0, 140, 96, TextOf(Text::kQc30Panel), 0x208020, kBlack);
    Supply6240DrawPanel(340, 98, 140, 96, TextOf(Text::kPd1Panel), 0x804000, kBlack);
    Supply6240DrawPanel(340, 196, 140, 96, TextOf(Text::kPd2Panel), 0x804000, kBlack);
    Supply6240DrawPanel(0, 140, 338, 98, TextOf(Text::kOutputPanel), 0x808080, kBlack);
    Supply6240DrawPanel(0, 240, 338, 52, TextOf(Text::kSettingPanel), 0x008080, kBlack);
    // The port pictures lie inside the panels, 28 rows below each top, so they are drawn after
    // them.
    GfxAlphaMaskRgb(344, 28, g_SupplyPortUsbA, 0x00FF00, 0);
    GfxAlphaMaskRgb(344, 126, g_SupplyPortUsbC, 0xFFFF00, 0);
    GfxAlphaMaskRgb(344, 224, g_SupplyPortUsbC, 0xFFFF00, 0);
}

}  // namespace

// Both states paint the same image over white, so nothing has to be cleared in between.
void MeterDrawTMark(bool indicated) {
    GfxAlphaIconRgb(230, 120, g_SupplyTMark, indicated ? kBlack : 0x008080, kWhite, 0);
}

namespace {

// The needle comes last because it records the pixels it covers: a mark painted over it would be
// lost when those pixels are put back.
void DrawDial() {
    GfxAlphaMaskRgb(0, 20, g_SupplyHalfDial, kBlack, 0);
    // One half image serves both sides; the right half starts at column 160 and is mirrored.
    GfxAlphaMaskRgb(160, 20, g_SupplyHalfDial, kBlack, kMirrored);
    MeterDrawTMark(Supply6240TIndicated());
    // A range the meter lacks has no scale for a needle to point at.
    Supply6240DrawRangeMarks(g_MeterScale);
    if (g_MeterScale < kMeterRangeCount) Supply6240DrawNeedle(0);
}

// The cell covers columns 136..185, so it ends before the set voltage at 192. Lock, step and text
// share this one cell.
constexpr KnobMarkStyle kVoltageKnobMark = {.x = 136,
                                            .y = 267,
                                            .width = 50,
                                            .height = 22,
                                            .ground = kBlack,
                                            .mixed = true,
                                            .knob = std::nullopt,
                                            .lock = KnobMarkPart{.x = 160, .y = 267, .colour = kLockColour},
                                            .step = KnobMarkPart{.x = 166, .y = 270, .colour = kStepColour},
                                            .text = KnobMarkPart{.x = 136, .y = 272, .colour = 0xDEDEDE}};
// The current knob's cell has no room for the step text.
constexpr KnobMarkStyle kCurrentKnobMark = {.x = 252,
                                            .y = 267,
                                            .width = 20,
                                            .height = 22,
                                            .ground = kBlack,
                                            .mixed = true,
                                            .knob = std::nullopt,
                                            .lock = KnobMarkPart{.x = 252, .y = 267, .colour = kLockColour},
                                            .step = KnobMarkPart{.x = 252, .y = 270, .colour = kStepColour},
                                            .text = std::nullopt};

constexpr StatusMarkPlace kBuzzerMark = {.x = 308, .y = 2, .colour = kBlack, .ground = kWhite};
constexpr StatusMarkPlace kModeMark = {.x = 4, .y = 268, .colour = kWhite, .ground = kBlack};

// The mark's "bounce" offset: 0..15 and back over 32 counts.
std::uint32_t Swing(std::uint32_t count) { return (count & 16u) != 0 ? count & 15u : ~count & 15u; }

// The voltage has columns 192..251, up to the current knob's cell. That cell ends at 271, before
// the set current at 278.
constexpr SetPointReadoutStyle kSetPoints = {
    .font = kDigits12x17, .voltageX = 192, .voltageY = 270, .currentX = 278, .currentY = 270};

}  // namespace

// The rows repeat every 98 like the panels: values at 30, 51 and 72 below a panel's top, the mark
// at 50. The 40-pixel mark covers columns 348..387 and the values start at 400, so either can be
// cleared without touching the other.
const PortReadoutStyle kMeterPortReadouts = {
    .x = 400,
    .clearWidth = 76,
    .markX = 348,
    .rows = {{{.voltageY = 30, .currentY = 51, .powerY = 72, .markY = 50},
              {.voltageY = 128, .currentY = 149, .powerY = 170, .markY = 148},
              {.voltageY = 226, .currentY = 247, .powerY = 268, .markY = 246}}},
    .currentColour = 0x00FF00,
    .powerColour = 0x4040FF,
    .afterCurrent = nullptr};

// The voltage stands alone on the upper row; current and power share the lower one. Both rows lie
// within the output panel, rows 140..237.
const MainReadoutStyle kMeterMainReadouts = {.font = kDigits20x22,
                                             .voltage = {.x = 220, .y = 172, .colour = 0xFFFFFF},
                                             .current = {.x = 80, .y = 208, .colour = 0x00FFFF},
                                             .power = {.x = 220, .y = 208, .colour = 0xFF8000},
                                             .units = true,
                                             .powerOf = Supply6240MeterPower};

// Offsets count from a box's left edge: in box 1 the voltage starts at 104, the dash at 144 and
// the current at 152. With y = 302 the text begins on the first row of the frame's white face.
const MemoryBoxStyle kMeterMemoryBoxes = {.y = 302,
                                          .ground = kWhite,
                                          .prefix = {.text = nullptr, .dx = 0, .colour = 0},
                                          .voltageDx = 8,
                                          .voltageColour = 0x004040,
                                          .separator = {.text = "-", .dx = 48, .colour = 0x202020},
                                          .currentDx = 56,
                                          .currentColour = 0x404000,
                                          .menuColour = 0x202020,
                                          .frame = MeterMemoryFrame};

const ProtectionMarkStyle kMeterProtectionMark = {.bracketX = 8,
                                                  .bracketY = 172,
                                                  .valueX = 4,
                                                  .valueY = 214,
                                                  .armed = 0x20C020,
                                                  .idle = 0x202020,
                                                  .ground = kBlack};

const StatusMarkPlace kMeterOutputMark = {.x = 76, .y = 267, .colour = 0x202020, .ground = kBlack};

void MeterDrawSetVoltage() { Supply6240DrawSetVoltage(kSetPoints); }

void MeterDrawSetCurrent() { Supply6240DrawSetCurrent(kSetPoints); }

// The flags are read at the call, and a nonzero value counts as set.
void MeterDrawVoltageStepMark() { Supply6240DrawKnobMark(kVoltageKnobMark, g_VoltKnobLock != 0, g_VoltKnobStep != 0); }

void MeterDrawCurrentStepMark() { Supply6240DrawKnobMark(kCurrentKnobMark, g_CurrKnobLock != 0, g_CurrKnobStep != 0); }

// Wipes both marks at the offset for the present count, then draws them at the offset two counts
// on. The next call must come two counts later to wipe what this one drew: count 4 wipes offset 11
// and draws at 9, count 6 wipes 9 and draws at 7.
void MeterDrawMovingMarks() {
    const std::uint32_t count = g_Tick100msCount;
    // Counts 0..15 give 15 down to 0 and counts 16..31 go back up. The left mark thus starts at
    // columns 5..20 and the right one at 60..75, both clear of the still mark on 40..55.
    const std::uint32_t cleared = Swing(count);
    LcdFillRgb(static_cast<std::uint16_t>(20 - cleared), 2, 16, 16, kWhite);
    LcdFillRgb(static_cast<std::uint16_t>(60 + cleared), 2, 16, 16, kWhite);
    // Only the low five bits matter, so the count may wrap round without a jump.
    const std::uint32_t drawn = Swing(count + 2);
    GfxAlphaIconRgb(static_cast<std::uint16_t>(20 - drawn), 2, g_Supply6240MovingMark, 0x0000CC, kWhite, 0);
    GfxAlphaIconRgb(static_cast<std::uint16_t>(60 + drawn), 2, g_Supply6240MovingMark, 0xDE8030, kWhite, 0);
}

// The needle must be reset before this call: DrawDial draws one, and that first puts back any
// pixels still recorded from an earlier needle, over the new picture.
void MeterDrawLayout(PortReadoutState& ports) {
    // The white meter area ends at column 336 and row 139; a black bar 3 columns wide parts it
    // from the port panels.
    LcdFillRgb(0, 0, 337, 140, kWhite);
    LcdFillRgb(337, 0, 3, 140, kBlack);
    LcdFillRgb(340, 0, 140, 320, kBlack);
    LcdFillRgb(0, 140, 480, 180, kBlack);
    DrawDial();
    DrawPanels();
    // The middle mark stands still, so it is drawn here and not with the moving ones.
    GfxAlphaIconRgb(40, 2, g_Supply6240MovingMark, 0x40C040, kWhite, 0);
    Supply6240DrawMemoryBoxes(kMeterMemoryBoxes);
    MeterDrawSetVoltage();
    MeterDrawSetCurrent();
    Supply6240DrawOutputMark(kMeterOutputMark);
    MeterDrawVoltageStepMark();
    MeterDrawCurrentStepMark();
    Supply6240DrawProtectionMark(kMeterProtectionMark);
    Supply6240DrawBuzzerMark(kBuzzerMark);
    Supply6240DrawModeMark(kModeMark);
    // The fills above have wiped the port rows, so what the state remembers of them is dropped
    // before they are drawn.
    ports = PortReadoutState{};
    DrawPortReadouts(kMeterPortReadouts, ports);
}
