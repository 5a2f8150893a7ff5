/*
 * Draws the two soldering-iron channels: temperature ring, actual and set temperature, handle
 * picture, work picture and lock. The ring and the set temperature share pixels, so a changed
 * segment that reaches into the text's cells is not drawn alone but through a redraw of the text
 * with the segments blended over it. The drawing functions record in g_Fenn48ScreenState what they
 * showed of the temperature and the work flag, and the Follow functions compare the readings with
 * that record to redraw just when they differ.
 */
#include "screens/fenn48/iron_widgets.h"

#include <cstdio>
#include <string>

#include "gfx/alpha_rgb.h"
#include "gfx/digit_fonts_rgb.h"
#include "gfx/generated_assets.h"
#include "gfx/segment_ring_rgb.h"
#include "gfx/text_rgb.h"
#include "lcd/panel.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/common/temperature_ring.h"
#include "screens/common/text_use.h"
#include "screens/fenn48/iron_ring_segment.h"
#include "screens/fenn48/palette.h"
#include "screens/fenn48/screen_state.h"
#include "screens/fenn48/texts.h"

namespace fenn48 {

namespace {

constexpr int kRowOffset = 202;  // CH2's widgets sit this far below CH1's
constexpr std::uint16_t kRingX = 160;
constexpr COLORREF kRingDark = 0x808080;
constexpr int kSetTempX = 128;
// The digit and unit widths must match the glyphs of the 20 x 29 font, because SetTempField
// computes the text's box from them.
constexpr int kSetDigitWidth = 20;
constexpr int kSetUnitWidth = 14;
constexpr int kSetTempHeight = 29;
constexpr COLORREF kHandleNameColour = 0xFFFF00;
constexpr std::uint16_t kTempStateWhite = 2;

std::uint16_t Row(int iron, int ch1Row) { return static_cast<std::uint16_t>(ch1Row + kRowOffset * iron); }

// The order fixes the values 0 to 3 that handleType readings are compared with, so a new type
// belongs at the end.
enum HandleType : std::uint16_t { kNoHandle, kHandleT210, kHandleT245, kHandleFault };

COLORREF RingColour(bool lit) { return lit ? kRed : kRingDark; }

// Both the drawing and the overlap test take their text from here, so the tested box fits the text
// that is drawn.
std::string SetTempText(int iron) {
    char text[16];
    std::snprintf(text, sizeof text, "%3dC", static_cast<int>(g_Fenn48Settings.ironSetTemp[iron]));
    return text;
}

// The cells of the set temperature's digits and its C.
PixelBox SetTempField(int iron, const std::string& text) {
    // The last character is the C, which is narrower than a digit: "350C" takes 3 * 20 + 14 = 74
    // columns, 128 to 201.
    const int width = static_cast<int>(text.size() - 1) * kSetDigitWidth + kSetUnitWidth;
    return {kSetTempX, Row(iron, 170), width, kSetTempHeight};
}

bool CoversSetTemp(int iron, int segment) {
    return Overlap(RingSegmentBox(kRingX, Row(iron, 142), segment), SetTempField(iron, SetTempText(iron)));
}

// Marks three corners of the box with one picture in three orientations; the lower right corner
// gets none.
void DrawCornerMarks(std::uint16_t x, std::uint16_t y, COLORREF colour) {
    GfxAlphaIconRgb(x, y, g_Fenn48CornerMark, colour, kPanelFill, 0);
    GfxAlphaIconRgb(x + 32, y, g_Fenn48CornerMark, colour, kPanelFill, 6);
    GfxAlphaIconRgb(x, y + 32, g_Fenn48CornerMark, colour, kPanelFill, 1);
}

void HandleText(std::uint8_t font, std::uint16_t x, std::uint16_t y, HandleName name) {
    // The font and colours are set first because the text call takes none of its own.
    UseText(font, kGbkSize, kHandleNameColour, kPanelFill);
    GfxTextTransparentRgb(x, y, HandleNameText(name));
}

bool TempStateWhite(int iron) { return g_Fenn48Readings.tempState[iron] == kTempStateWhite; }

// A text of more than four characters is not drawn.
void DrawIronTemp(int iron, int t) {
    ScreenState& state = g_Fenn48ScreenState;
    // Both values are recorded before the length check. Otherwise a reading too long to draw, such
    // as 1000, would leave the old colour on record and Fenn48FollowIronTempState would try again
    // on each call.
    state.ironTempShown[iron] = t;
    state.ironTempWhite[iron] = TempStateWhite(iron);
    char text[16];
    if (std::snprintf(text, sizeof text, "%3dC", t) > 4) return;
    Gfx32x36DigitsRgb(102, Row(iron, 128), text, state.ironTempWhite[iron] ? kWhite : kRed, kPanelFill);
}

}  // namespace

void Fenn48DrawIronRing(int iron) {
    const int t = g_Fenn48Readings.ironActual[iron];
    const std::uint16_t cy = Row(iron, 142);
    bool coveredChanged = false;
    UpdateTemperatureRing(g_Fenn48ScreenState.ironRingDrawn[iron], TemperatureRingLevel(t, g_MinTemp, g_MaxTemp),
                          [&](int segment, bool lit) {
                              // A segment over the set temperature's cells is just noted here,
                              // because drawing it on plain panel fill would cut into the digits.
                              if (CoversSetTemp(iron, segment)) {
                                  coveredChanged = true;
                              } else {
                                  GfxSegmentRingRgb(kRingX, cy, RingColour(lit), kPanelFill, segment);
                              }
                          });
    // Done after the update, so one redraw of the text serves however many covered segments
    // changed.
    if (coveredChanged) Fenn48DrawIronSetTemp(iron);
    DrawIronTemp(iron, t);
}

void Fenn48FollowIronTempState(int iron) {
    const ScreenState& state = g_Fenn48ScreenState;
    // Redraws the temperature last shown, not the newest reading, so the number stays in step with
    // the ring and just its colour changes.
    if (TempStateWhite(iron) != state.ironTempWhite[iron]) DrawIronTemp(iron, state.ironTempShown[iron]);
}

// The ring's two ends reach into the set temperature's cells. The set temperature is drawn
// first and the segments there blended over it, so both stay whole whichever changes.
void Fenn48DrawIronSetTemp(int iron) {
    const std::string text = SetTempText(iron);
    const PixelBox field = SetTempField(iron, text);
    // The text must be on the panel before the loop, which reads these pixels back as the ground
    // for the segments.
    Gfx20x29DigitsRgb(kSetTempX, static_cast<std::uint16_t>(field.y), text.c_str(), kSetTempColour, kPanelFill);
    const std::uint16_t cy = Row(iron, 142);
    const std::uint8_t(&drawn)[kTemperatureRingSteps] = g_Fenn48ScreenState.ironRingDrawn[iron];
    for (int step = 0; step < kTemperatureRingSteps; ++step) {
        if (drawn[step] > 1) continue;  // not drawn yet
        const int segment = TemperatureRingSegment(step);
        // Segments clear of the text are left alone; Fenn48DrawIronRing draws those directly.
        if (!Overlap(RingSegmentBox(kRingX, cy, segment), field)) continue;
        DrawRingSegmentOver(kRingX, cy, RingColour(drawn[step] == 1), kPanelFill, segment, field);
    }
}

void Fenn48DrawChannel(int iron) {
    const std::uint16_t x = 8;
    const std::uint16_t y = Row(iron, 50);
    // The clear removes the previous picture and marks, so a handle type not listed in the switch
    // leaves an empty box.
    LcdFillRgb(x, y, 72, 70, kPanelFill);
    const std::uint16_t type = g_Fenn48Readings.handleType[iron];
    const bool marked = g_Fenn48Readings.ironMark[iron] == 1;
    if ((type == kHandleT210 || type == kHandleT245) && marked) DrawCornerMarks(x, y, kYellow);
    const COLORREF handle = marked ? 0xDEDEDE : 0xC0C0DE;
    switch (type) {
        case kNoHandle: GfxAlphaMaskRgb(x + 8, y + 8, g_Fenn48IronIdle, kRed, 0); break;
        case kHandleT210:
            GfxAlphaMaskRgb(x, y, g_Fenn48IronHandle, handle, 0);
            // The names go on after the handle picture because they are drawn transparently over
            // it.
            HandleText(2, x + 32, y + 32, HandleName::kT210);
            HandleText(2, x + 32, y + 48, HandleName::kT115);
            break;
        case kHandleT245:
            GfxAlphaMaskRgb(x, y, g_Fenn48IronHandle, handle, 0);
            HandleText(5, x + 22, y + 36, HandleName::kT245);
            break;
        case kHandleFault: GfxAlphaMaskRgb(x + 8, y + 8, g_Fenn48IronCrossed, 0x0000C0, 0); break;
        default: break;
    }
}

void Fenn48DrawWork(int iron) {
    const std::uint16_t y = Row(iron, 48);
    const std::uint16_t work = g_Fenn48Readings.ironWork[iron];
    // Stored even when the value is neither 0 nor 1. The box then stays empty, and
    // Fenn48FollowWork does not redraw it until the reading changes.
    g_Fenn48ScreenState.ironWorkShown[iron] = work;
    LcdFillRgb(244, y, 80, 38, kPanelFill);
    if (work == 1) {
        GfxAlphaIconRgb(244, y, g_Fenn48WorkOn, 0x808080, kPanelFill, 0);
    } else if (work == 0) {
        GfxAlphaIconRgb(244, y, g_Fenn48WorkOff, 0x00A000, kPanelFill, 0);
    }
}

void Fenn48FollowWork(int iron) {
    if (g_Fenn48Readings.ironWork[iron] != g_Fenn48ScreenState.ironWorkShown[iron]) Fenn48DrawWork(iron);
}

// Has to be called after locking and after unlocking alike, since it keeps no record of what is
// shown.
void Fenn48DrawLockMark(int iron) {
    const std::uint16_t y = Row(iron, 90);
    if (g_Fenn48Settings.ironLock[iron] != 0) {
        GfxAlphaIconRgb(300, y, g_Fenn48Lock, kYellow, kPanelFill, 0);
    } else {
        LcdFillRgb(300, y, 24, 30, kPanelFill);
    }
}

}  // namespace fenn48
