/*
 * Draws the set fields of an editing screen at the places and in the colours its
 * DrellSetFieldPlaces gives. DrellDrawSetField picks the drawing function for one field, and that
 * function reads the shared settings itself, so a caller changes a setting first and asks for the
 * drawing afterwards. The drawings of the set voltage, the set current and the protection mark
 * also note in g_ShownSetPoints what they showed. DrellFollowSetPoints compares that record with
 * the settings and redraws those of the three that differ.
 */
#include "screens/drell/set_field_places.h"

#include "gfx/alpha_rgb.h"
#include "gfx/digit_fonts_rgb.h"
#include "gfx/generated_assets.h"
#include "gfx/image_alpha.h"
#include "gfx/text_rgb.h"
#include "lcd/number_formatters.h"
#include "lcd/panel.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "lcd/tick_flags.h"
#include "screens/common/clock_texts.h"
#include "screens/common/text_use.h"

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kGrey = 0x808080;
constexpr COLORREF kOutputOn = 0x0000DE;
constexpr COLORREF kProtectArmed = 0x40C040;
constexpr COLORREF kProtectAbove = 0x10FF10;
constexpr std::uint8_t kStepFont = 2;
constexpr std::uint8_t kClockFont = 4;
constexpr std::uint8_t kTextGbkSize = 5;

// The settings each set-point field showed when it was drawn last; one screen runs at a time.
struct ShownSetPoints {
    std::uint16_t setVoltage;
    std::uint8_t currentMode;
    std::uint32_t setCurrent;
    std::uint16_t protect;
    // The set voltage the protection mark was coloured against, kept apart from setVoltage because
    // the two fields can be drawn at different moments.
    std::uint16_t protectAgainst;
    std::uint16_t outputOn;
};
// The record outlives a screen, so a new screen must draw its three recorded fields on entry: a
// value equal to the one the previous screen showed would otherwise count as already drawn.
ShownSetPoints g_ShownSetPoints;

// In mode 1 the set current comes from g_DrellCurrentSet2, otherwise from g_SetCurrent, which is
// widened so that both go through the same comparison and formatter.
std::uint32_t SetCurrentShown() {
    return g_DrellCurrentMode == 1 ? g_DrellCurrentSet2.load() : std::uint32_t{g_SetCurrent.load()};
}

void DrawSetValue(const DrellSetFieldPlaces& p, std::uint16_t x, std::uint16_t y, std::uint32_t value,
                  const char* unit, COLORREF colour) {
    char text[24];
    (p.setMilli4 ? FormatMilli4 : FormatMilli3)(text, sizeof text, value, unit);
    LcdFillRgb(x, y, p.setWidth, p.setHeight, p.background);
    p.setDigits(x, y, text, colour, p.background);
}

void DrawSetVoltage(const DrellSetFieldPlaces& p) {
    // The setting is recorded first and drawn from the record, so a change that arrives during the
    // drawing still differs from the record and is caught by the next DrellFollowSetPoints.
    g_ShownSetPoints.setVoltage = g_SetVoltage;
    DrawSetValue(p, p.setVoltageX, p.setVoltageY, g_ShownSetPoints.setVoltage, "V", p.setVoltageColour);
}

void DrawSetCurrent(const DrellSetFieldPlaces& p) {
    // The colour follows the recorded mode. If the mode switches before SetCurrentShown reads it
    // again, the record no longer matches and the next follow draws the field once more.
    g_ShownSetPoints.currentMode = g_DrellCurrentMode;
    g_ShownSetPoints.setCurrent = SetCurrentShown();
    const bool low = g_ShownSetPoints.currentMode == 1;
    DrawSetValue(p, p.setCurrentX, p.setCurrentY, g_ShownSetPoints.setCurrent, "A",
                 low ? p.lowCurrentSetColour : p.setCurrentColour);
}

void DrawOutput(const DrellSetFieldPlaces& p) {
    // The picture calls below take no background colour, so the box is cleared first; otherwise
    // parts of the picture for the other state could stay visible.
    DrellClear(p.output, p.markBackground);
    const bool on = g_OutputOn != 0;
    if (p.fullColour) {
        GfxImageArgb(p.output.x, p.output.y, on ? g_DrellOnImage : g_DrellOffImage, 0);
    } else {
        GfxAlphaMaskRgb(p.output.x, p.output.y, on ? g_DrellOnPicture : g_DrellOffPicture, on ? kOutputOn : kGrey, 0);
    }
}

void DrawProtection(const DrellSetFieldPlaces& p) {
    // Each setting is read once, so that the colours, the text and the record agree even if a
    // setting changes meanwhile.
    const std::uint16_t protect = g_ProtectVoltage;
    const std::uint16_t set = g_SetVoltage;
    const std::uint16_t outputOn = g_OutputOn;
    g_ShownSetPoints.protect = protect;
    g_ShownSetPoints.protectAgainst = set;
    g_ShownSetPoints.outputOn = outputOn;
    // The bracket counts equal voltages as armed, the value text does not: with the output on and
    // both at 12000 the bracket is green and the text grey, while a protection voltage of 12100
    // turns both green.
    const bool armed = protect >= set && outputOn != 0;
    GfxAlphaIconRgb(p.protectX, p.protectY, g_SupplyProtectBracket, armed ? kProtectArmed : kGrey,
                    p.markBackground, 0);
    char text[24];
    FormatMilli3(text, sizeof text, protect, "V");
    Gfx12x17DigitsRgb(p.protectValueX, p.protectValueY, text, set < protect ? kProtectAbove : kGrey,
                      p.markBackground);
}

void DrawCurrentMode(const DrellSetFieldPlaces& p) {
    DrellClear(p.currentMode, p.markBackground);
    const bool low = g_DrellCurrentMode == 1;
    if (p.fullColour) {
        GfxImageArgb(p.currentMode.x, p.currentMode.y, low ? g_DrellLowRangeImage : g_DrellHighRangeImage, 0);
    } else {
        GfxAlphaMaskRgb(p.currentMode.x, p.currentMode.y, low ? g_DrellLowRangePicture : g_DrellHighRangePicture,
                        kWhite, 0);
    }
}

const std::uint8_t* TesterPicture(std::uint8_t mode) {
    switch (mode) {
        case 1: return g_DrellKeyResistance;
        case 2: return g_DrellKeyDiode;
        case 3: return g_DrellKeyVoltage;
        case 4: return g_DrellKeyContinuity;
        default: return nullptr;
    }
}

void DrawTesterMode(const DrellSetFieldPlaces& p) {
    if (!p.hasTesterMode) return;
    const std::uint8_t* picture = TesterPicture(g_TesterMode);
    if (picture != nullptr) GfxAlphaIconRgb(p.testerX, p.testerY, picture, p.testerColour, p.testerBackground, 0);
    // The readout compares this unit with the new one, so 0xFF makes the next DrellTesterReadout
    // draw value and unit again even when the reading stayed the same.
    if (p.tester != nullptr) p.tester->unit = 0xFF;
}

void DrawKnobMark(const DrellSetFieldPlaces& p, const DrellKnobMarkPlace& k, bool locked, bool coarse) {
    if (k.recoloured) {
        GfxAlphaIconRgb(k.knobX, k.knobY, k.knobImage, locked ? k.lockColour : k.knobColour, p.background, 0);
    } else {
        // Lock and knob pictures replace each other here, and the step text has to vanish while
        // locked, so the whole box is cleared each time.
        DrellClear(k.box, p.background);
        if (locked) {
            GfxAlphaIconRgb(k.lockX, k.lockY, g_SupplyLock, k.lockColour, k.lockBackground, k.lockOrientation);
            return;
        }
        GfxAlphaMaskRgb(k.knobX, k.knobY, k.knobImage, k.knobColour, 0);
    }
    UseText(kStepFont, kTextGbkSize, k.stepColour, p.background);
    GfxTextRgb(k.stepX, k.stepY, k.steps[coarse ? 1 : 0]);
}

void DrawClock(const DrellSetFieldPlaces& p) {
    const ClockString text = ClockTextWithSeconds(g_ClockHour, g_ClockMinute, g_ClockSecond, ClockHours::kSpacePadded);
    UseText(kClockFont, kTextGbkSize, p.clockColour, p.clockBackground);
    GfxTextRgb(p.clockX, p.clockY, text.data());
}

}  // namespace

void DrellDrawSetField(const DrellSetFieldPlaces& places, DrellSetField field) {
    switch (field) {
        case DrellSetField::kSetVoltage: DrawSetVoltage(places); return;
        case DrellSetField::kSetCurrent: DrawSetCurrent(places); return;
        case DrellSetField::kOutput: DrawOutput(places); return;
        case DrellSetField::kProtection: DrawProtection(places); return;
        case DrellSetField::kCurrentMode: DrawCurrentMode(places); return;
        case DrellSetField::kPowerMode:
            if (places.hasPowerMode) {
                GfxAlphaIconRgb(places.powerModeX, places.powerModeY,
                                g_PowerMode == 0 ? g_SupplyModeCv : g_SupplyModeCc, places.powerModeColour,
                                places.markBackground, 0);
            }
            return;
        case DrellSetField::kTesterMode: DrawTesterMode(places); return;
        case DrellSetField::kVoltageKnob: DrawKnobMark(places, places.knobs[0], g_VoltKnobLock != 0, g_VoltKnobStep != 0); return;
        case DrellSetField::kCurrentKnob: DrawKnobMark(places, places.knobs[1], g_CurrKnobLock != 0, g_CurrKnobStep != 0); return;
        case DrellSetField::kClock:
            if (places.hasClock) DrawClock(places);
            return;
    }
}

void DrellFollowSetPoints(const DrellSetFieldPlaces& places) {
    const ShownSetPoints& shown = g_ShownSetPoints;
    if (shown.setVoltage != g_SetVoltage) DrellDrawSetField(places, DrellSetField::kSetVoltage);
    if (shown.currentMode != g_DrellCurrentMode || shown.setCurrent != SetCurrentShown()) {
        DrellDrawSetField(places, DrellSetField::kSetCurrent);
    }
    // The mark depends on three settings, so a changed set voltage redraws both the voltage and
    // this mark. Drawing refreshes the record, and the next call finds nothing to do until a
    // setting changes again.
    if (shown.protect != g_ProtectVoltage || shown.protectAgainst != g_SetVoltage || shown.outputOn != g_OutputOn) {
        DrellDrawSetField(places, DrellSetField::kProtection);
    }
}
