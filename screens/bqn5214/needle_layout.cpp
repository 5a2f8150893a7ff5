/*
 * Lays out the whole Needle screen and offers the small redraws that the screen's loop and key
 * handling call afterwards. DrawLayout fills the grounds, then adds the meter, the panels and the
 * marks on top. The small redraws bind this screen's places and colours to drawers shared with
 * other screens, and DrawLayout uses the same functions, so a place changed here holds for both.
 */
#include "screens/bqn5214/needle_layout.h"

#include <cstdio>

#include "gfx/alpha_565.h"
#include "gfx/digit_fonts_565.h"
#include "gfx/generated_assets.h"
#include "gfx/image_alpha.h"
#include "lcd/number_formatters.h"
#include "lcd/panel.h"
#include "lcd/shared_settings.h"
#include "lcd/tick_flags.h"
#include "screens/bqn5214/clock_readout.h"
#include "screens/bqn5214/memory_boxes.h"
#include "screens/bqn5214/needle.h"
#include "screens/bqn5214/needle_dial.h"
#include "screens/bqn5214/needle_range.h"
#include "screens/bqn5214/palette.h"
#include "screens/bqn5214/protection_mark.h"
#include "screens/bqn5214/texts.h"
#include "screens/bqn5214/titled_panel.h"
#include "screens/common/crossed_speaker.h"

namespace bqn5214::needle {

namespace {

constexpr std::uint16_t kLowerArea = 0x1082;
constexpr MemoryBoxColours kMemoryColours{.label = 0x0104, .voltage = 0xD904, .current = 0x2104};
constexpr ProtectionMarkStyle kProtection{.bracketX = 10, .bracketY = 192, .bracketWhenBelow = 0x4208,
                                          .bracketOtherwise = 0x1402, .ground = kBlack, .showsVoltage = true,
                                          .voltageX = 4, .voltageY = 214, .voltageWhenAbove = 0x1402,
                                          .voltageWhenEqual = 0x4208, .voltageWhenBelow = 0x4208};

// The port icons come after the panels, as they stand inside them and would be painted over
// otherwise.
void DrawPanels() {
    BQN5214DrawPanel(340, 0, 140, 96, TextOf(Text::kNeedleUserSet), 0xC400, kBlack);
    BQN5214DrawPanel(340, 98, 140, 96, TextOf(Text::kNeedleQc30), 0x2404, kBlack);
    BQN5214DrawPanel(340, 196, 140, 96, TextOf(Text::kNeedlePd30), 0x0214, kBlack);
    BQN5214DrawPanel(0, 140, 338, 98, TextOf(Text::kNeedleMainOut), 0x8410, kBlack);
    BQN5214DrawPanel(0, 240, 338, 52, TextOf(Text::kNeedleMessage), 0x0618, kBlack);
    GfxAlphaIcon565(344, 128, g_SupplyPortUsbA, 0x07E0, kBlack, 0);
    GfxAlphaIcon565(344, 226, g_SupplyPortUsbC, 0x07FF, kBlack, 0);
}

// Both set values share the column at x 420 and differ only in row, unit and colour.
void DrawSetValue(std::uint16_t y, std::uint16_t value, const char* unit, std::uint16_t colour) {
    char text[16];
    FormatMilli3(text, sizeof text, value, unit);
    Gfx12x16Digits565(420, y, text, colour, kBlack);
}

}  // namespace

void DrawSetVoltage() { DrawSetValue(33, g_SetVoltage, "V", 0xFA08); }
void DrawSetCurrent() { DrawSetValue(66, g_SetCurrent, "A", 0x47FF); }

void DrawSetPoints() {
    DrawSetVoltage();
    DrawSetCurrent();
}

// The bqn5214:: prefix reaches the shared drawer. Without it the name would find this function
// itself, which takes no arguments.
void DrawOutputMark() { bqn5214::DrawOutputMark(344, 30, 0x07E0, 0x4208, kBlack); }
void DrawProtectionMark() { bqn5214::DrawProtectionMark(kProtection); }
void DrawMemoryBox(int memory) { bqn5214::DrawMemoryBox(memory, kMemoryColours); }
void DrawVoltageKnobMark() { bqn5214::DrawVoltageKnobMark(kVoltageKnob); }
void DrawCurrentKnobMark() { bqn5214::DrawCurrentKnobMark(kCurrentKnob); }

// Black on white, because the clock stands on the meter's white ground.
void DrawClock() {
    DrawClock565(ClockForm::kBlinkingColon, 264, 2, kBlack, kWhite);
}

// Repaints everything, whatever the panel held before. The order matters: each fill must precede
// what stands on it, and the needle goes over the finished dial, labels and unit.
void DrawLayout() {
    LcdFill565(0, 0, 337, 140, kWhite);
    // The left-hand panels are 338 px wide and so overlap this 3 px gap by one column; they must
    // be drawn after it.
    LcdFill565(337, 0, 3, 320, kBlack);
    LcdFill565(340, 0, 140, 320, kBlack);
    LcdFill565(0, 140, 337, 180, kLowerArea);
    GfxImageAlpha565(0, 0, g_BQN5214Logo, kWhite, 0, 1);
    DrawDial();
    DrawPanels();
    // The range kept from earlier use is shown as it stands. The screen's sampling redraws labels
    // only when the range differs from g_MeterScale, so the two must agree here.
    DrawRangeLabels(g_MeterScale);
    DrawRangeUnit(g_MeterScale);
    // The old needle went with the fills; erasing it now would paint a white line through the
    // fresh labels.
    ForgetNeedle();
    // Starts at rest; the first 20 ms tick moves the needle to the measured current.
    BQN5214MoveNeedle(0);
    DrawSpeakerMark565(316, 0, g_BQN5214Buzzer, kDarkGrey, kWhite, kCrossRed);
    DrawClock();
    DrawSetPoints();
    DrawVoltageKnobMark();
    DrawCurrentKnobMark();
    DrawModeMark(4, 168, kWhite, kBlack);
    DrawOutputMark();
    DrawProtectionMark();
    for (int memory = 0; memory < kMemoryCount; ++memory) DrawMemoryBox(memory);
}

}  // namespace bqn5214::needle
