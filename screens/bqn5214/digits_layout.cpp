/*
 * Paints the Digits screen at fixed places. DrawLayout draws the panel once, and the other public
 * functions then repaint single parts of it, reading the shared settings at the moment of the
 * call. The bands come first because they fill the panel from top to bottom, and the rest is drawn
 * over them. Texts and icons are given the colour of the ground they stand on, so a part moved to
 * another band needs its ground changed too. The clock is not part of DrawLayout and needs a call
 * of its own.
 */
#include "screens/bqn5214/digits_layout.h"

#include <cstdio>
#include <cstring>

#include "gfx/alpha_565.h"
#include "gfx/digit_fonts_565.h"
#include "gfx/generated_assets.h"
#include "gfx/image_alpha.h"
#include "gfx/text_565.h"
#include "lcd/number_formatters.h"
#include "lcd/panel.h"
#include "lcd/shared_settings.h"
#include "lcd/tick_flags.h"
#include "screens/bqn5214/clock_readout.h"
#include "screens/bqn5214/grey_fade.h"
#include "screens/bqn5214/palette.h"
#include "screens/bqn5214/protection_mark.h"
#include "screens/bqn5214/status_marks.h"
#include "screens/bqn5214/texts.h"
#include "screens/common/centred_text.h"
#include "screens/common/crossed_speaker.h"
#include "screens/common/text_use.h"

namespace bqn5214::digits {

namespace {

constexpr std::uint16_t kRuleColour = 0x4190;
constexpr std::uint16_t kEdgeColour = 0x4414;
constexpr std::uint16_t kColumnRule = 0x018C;
constexpr std::uint16_t kBarColour = 0x118A;
constexpr std::uint16_t kPortTitleColour = 0xDEFB;
constexpr std::uint16_t kLabelColour = 0xC618;
constexpr std::uint16_t kSetCurrentColour = 0x841F;
constexpr std::uint16_t kUnitColour = 0xC7FF;
constexpr std::uint16_t kColumnWidth = 80;

// The voltage text has one colour for both the above and the equal case; below, it takes the same
// grey as the bracket.
constexpr ProtectionMarkStyle kProtection{.bracketX = 20, .bracketY = 190, .bracketWhenBelow = 0x630C,
                                          .bracketOtherwise = 0x07E0, .ground = kColumnColour, .showsVoltage = true,
                                          .voltageX = 18, .voltageY = 214, .voltageWhenAbove = 0x1402,
                                          .voltageWhenEqual = 0x1402, .voltageWhenBelow = 0x630C};

struct KnobCell {
    std::uint16_t x;
    std::uint16_t y;
};

constexpr KnobCell kVoltageCell{36, 246};
constexpr KnobCell kCurrentCell{204, 246};

std::uint16_t Width() { return static_cast<std::uint16_t>(g_LcdWidth); }
std::uint16_t Height() { return static_cast<std::uint16_t>(g_LcdHeight); }

// The strips at the top and at the bottom take 39 pixels each, hence the h - 78 in the middle.
// With a height of 320 the black area runs from 39 to 280, the lower edge from 281 to 286, its
// rule is at 287 and the lower band starts at 288.
void DrawBands() {
    const std::uint16_t w = Width();
    const std::uint16_t h = Height();
    LcdFill565(0, 0, w, 32, kBandColour);
    LcdHLine565(0, 32, w, kRuleColour);
    LcdFill565(0, 33, w, 6, kEdgeColour);
    LcdFill565(0, 39, w, static_cast<std::uint16_t>(h - 78), kBlack);
    LcdFill565(0, static_cast<std::uint16_t>(h - 39), w, 6, kEdgeColour);
    LcdHLine565(0, static_cast<std::uint16_t>(h - 33), w, kRuleColour);
    LcdFill565(0, static_cast<std::uint16_t>(h - 32), w, 32, kBandColour);
    // The divider takes columns 330 to 336: six of edge colour and one of rule. The port panel
    // therefore starts at 337, and its 143 pixels end at 479.
    LcdFill565(330, 39, 6, static_cast<std::uint16_t>(h - 78), kEdgeColour);
    LcdVLine565(336, 39, static_cast<std::uint16_t>(h - 78), kRuleColour);
    // Runs from 39 to 234 and so ends right above the bar at 235. It covers part of the black
    // middle and has to be drawn after it.
    LcdFill565(0, 39, kColumnWidth, 196, kColumnColour);
    LcdHLine565(0, 102, kColumnWidth, kColumnRule);
    LcdHLine565(0, 162, kColumnWidth, kColumnRule);
    LcdFill565(0, 235, 330, 2, kBarColour);
    LcdFill565(337, 159, 143, 2, kBarColour);
}

// Takes the width as the byte count times one cell, so a two-byte character comes out centred only
// if it fills two cells.
void DrawCentred(int centre, std::uint16_t y, const char* text) {
    GfxText565(CentredTextLeft(centre, std::strlen(text), kCellWidth), y, text);
}

void DrawHeader() {
    UseText(2, 5, kWhite, kBandColour);
    DrawCentred(Width() / 2, 8, TextOf(Text::kDigitsTitle));
    GfxImageAlpha565(0, 2, g_BQN5214Logo, kBandColour, 0, 1);
    GfxAlphaIcon565(450, 8, g_BQN5214Buzzer, 0xDEFB, kBandColour, 0);
    // Goes over the buzzer icon, so the icon has to be there first. Nothing here takes the cross
    // away again except a new drawing of the header.
    if (g_BeepOn == 0) DrawSpeakerCross565(450, 9, SpeakerCross::kWide, 0xC600);
}

// Each caption is centred on 40, the middle of the 80-pixel column, and heads one of three
// sections parted by the lines at 102 and 162.
void DrawLeftColumn() {
    UseText(2, 5, kWhite, kColumnColour);
    DrawCentred(kColumnWidth / 2, 50, TextOf(Text::kDigitsWorkMode));
    DrawCentred(kColumnWidth / 2, 110, TextOf(Text::kDigitsSwitch));
    DrawCentred(kColumnWidth / 2, 170, TextOf(Text::kDigitsUsbCable));
    DrawModeMark(14, 70, kWhite, kColumnColour);
    DrawOutputMark();
    DrawProtectionMark();
}

void DrawPortPanel() {
    UseText(2, 5, kPortTitleColour, kBlack);
    // The integer division gives 337 + 71 = 408, the same centre as the fades below the titles.
    DrawCentred(337 + 143 / 2, 48, TextOf(Text::kDigitsQc30));
    DrawCentred(337 + 143 / 2, 168, TextOf(Text::kDigitsPd30));
    GfxAlphaIcon565(344, 80, g_SupplyPortUsbA, 0x07E0, kBlack, 0);
    GfxAlphaIcon565(344, 200, g_SupplyPortUsbC, 0x07FF, kBlack, 0);
    // The grey falls by 3 for each column away from the centre. The last pair, at k = 69, has 255
    // - 3 * 69 = 48 and stands at 339 and 477, just inside the panel.
    DrawGreyFade(408, 66, 2, 70, 255, -3);
    DrawGreyFade(408, 186, 2, 70, 255, -3);
}

void DrawSetLabels() {
    UseText(2, 5, kLabelColour, kBlack);
    GfxText565(0, 242, TextOf(Text::kDigitsVoltTop));
    GfxText565(0, 260, TextOf(Text::kDigitsVoltBottom));
    GfxText565(168, 242, TextOf(Text::kDigitsCurrTop));
    GfxText565(168, 260, TextOf(Text::kDigitsCurrBottom));
}

// The cell is cleared first because the lock and the step marks cover different parts of it. A
// locked knob shows the lock alone, as its step size has no effect until it is unlocked.
void DrawKnobCell(const KnobCell& cell, bool locked, bool coarse) {
    LcdFill565(cell.x, cell.y, 32, 32, kBlack);
    if (locked) {
        GfxAlphaIcon565(static_cast<std::uint16_t>(cell.x + 8), static_cast<std::uint16_t>(cell.y + 5),
                        g_SupplyLock, 0xC000, kBlack, 0);
        return;
    }
    GfxAlphaIcon565(cell.x, cell.y, coarse ? g_SupplyStepCoarse : g_SupplyStepFine, 0x0618, kBlack, 0);
    UseText(0, 5, kWhite, kBlack);
    GfxText565(cell.x, static_cast<std::uint16_t>(cell.y + 16), coarse ? "><0.5" : "><0.1");
}

void DrawMemoryFrames() {
    // The frames are 112 wide and 120 apart, which leaves gaps of 8 pixels: the first spans 4 to
    // 115 and the next starts at 124. They have a top and a bottom edge of two lines each, and no
    // sides.
    for (const std::uint16_t x0 : {4, 124, 244, 364}) {
        LcdHLine565(x0, 292, 112, 0x2610);
        LcdHLine565(x0, 315, 112, 0x2610);
        LcdHLine565(x0, 293, 112, 0x2410);
        LcdHLine565(x0, 314, 112, 0x2410);
    }
}

void DrawSetValue(std::uint16_t x, std::uint16_t value, const char* unit, std::uint16_t colour) {
    char text[16];
    FormatMilli3(text, sizeof text, value, unit);
    Gfx20x29Digits565(x, 246, text, colour, kBlack);
}

}  // namespace

// An odd count draws black on black and so hides the digits, while an even one shows them.
// Counting from 10 down to 0 hides them five times, at 9, 7, 5, 3 and 1, and ends with them on
// show.
void DrawSetVoltage(std::uint16_t countdown) {
    DrawSetValue(72, g_SetVoltage, "V", countdown % 2 != 0 ? kBlack : kRed);
}

void DrawSetCurrent(std::uint16_t countdown) {
    DrawSetValue(240, g_SetCurrent, "A", countdown % 2 != 0 ? kBlack : kSetCurrentColour);
}

void DrawVoltageKnobCell() { DrawKnobCell(kVoltageCell, g_VoltKnobLock != 0, g_VoltKnobStep != 0); }
void DrawCurrentKnobCell() { DrawKnobCell(kCurrentCell, g_CurrKnobLock != 0, g_CurrKnobStep != 0); }

// The namespace has to be written out: inside digits the plain name finds this function, which
// takes no arguments, and hides the shared one.
void DrawOutputMark() { bqn5214::DrawOutputMark(14, 130, 0x07E0, 0x630C, kColumnColour); }

void DrawProtectionMark() { bqn5214::DrawProtectionMark(kProtection); }

void DrawMemoryRow() {
    LcdFill565(0, 296, Width(), kGlyphHeight, kBandColour);
    for (int i = 0; i < 4; ++i) {
        // Every box counts its places from 120 * i. For M3, i is 2 and the label, voltage and
        // current start at 244, 274 and 320. The current has 36 pixels up to the end of its frame,
        // so its text has to be short.
        const auto x0 = static_cast<std::uint16_t>(120 * i);
        char text[16];
        std::snprintf(text, sizeof text, "M%d:", i + 1);
        UseText(2, 5, 0xF81F, kBandColour);
        GfxText565(static_cast<std::uint16_t>(x0 + 4), 296, text);
        FormatMilli3(text, sizeof text, g_MemoryVolt[i], "V");
        UseText(2, 5, kWhite, kBandColour);
        GfxText565(static_cast<std::uint16_t>(x0 + 34), 296, text);
        FormatMilli3Short(text, sizeof text, g_MemoryCurr[i], "A");
        UseText(2, 5, 0x07F8, kBandColour);
        GfxText565(static_cast<std::uint16_t>(x0 + 80), 296, text);
    }
}

void DrawClock() {
    DrawClock565(ClockForm::kWithSeconds, 370, 8, kWhite, kBandColour);
}

void DrawLayout() {
    DrawBands();
    DrawHeader();
    DrawLeftColumn();
    // Just the units are drawn here, and they stay as they are; the numbers to the left of them
    // come from the main readouts.
    Gfx40x45Digits565(282, 50, "V", kUnitColour, kBlack);
    Gfx40x45Digits565(282, 110, "A", kUnitColour, kBlack);
    Gfx40x45Digits565(282, 170, "W", kUnitColour, kBlack);
    DrawPortPanel();
    DrawSetLabels();
    // A count of 0 is even, so both set values start out visible.
    DrawSetVoltage(0);
    DrawSetCurrent(0);
    DrawVoltageKnobCell();
    DrawCurrentKnobCell();
    DrawMemoryFrames();
    DrawMemoryRow();
}

}  // namespace bqn5214::digits
