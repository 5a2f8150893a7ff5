/*
 * Holds the WattMeter screen's coordinates and colours and draws its fixed parts and port values.
 * DrellWattMeterLayout paints the panels, captions and set fields once; DrellWattMeterPortReadouts
 * then repaints single values over those panels as they change. The tables are handed to the
 * shared Drell drawing and key code, so their positions and backgrounds have to agree with the
 * panels painted here.
 */
#include "screens/drell/wattmeter_layout.h"

#include "gfx/alpha_rgb.h"
#include "gfx/digit_fonts_rgb.h"
#include "gfx/generated_assets.h"
#include "gfx/image_alpha.h"
#include "gfx/round_shapes_rgb.h"
#include "gfx/text_rgb.h"
#include "lcd/number_formatters.h"
#include "lcd/panel.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/common/text_use.h"
#include "screens/drell/readout_slots.h"
#include "screens/drell/texts.h"

namespace {

constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kTitleBar = 0x204040;
constexpr COLORREF kCaptionPanel = 0x606060;
constexpr COLORREF kMainPanel = 0x606080;
constexpr COLORREF kSetBox = 0x303040;
constexpr COLORREF kCaption = 0xFFFF00;

// One port's strip: its top row, the panel colour its values are drawn on, and its caption and
// picture.
struct PortRow {
    std::uint16_t y;
    COLORREF panel;
    drell::Text caption;
    const std::uint8_t* picture;
};

// The strips are 80 rows high and 82 apart, which leaves a gap of 2 rows between them. The index
// is the port number that ReadingOf takes, so both must keep the order QC, PD-A, PD-B.
const PortRow kPortRows[] = {{184, 0x806060, drell::Text::kWattMeterQcRow, g_SupplyPortUsbA},
                             {266, 0x808060, drell::Text::kWattMeterPdARow, g_SupplyPortUsbC},
                             {348, 0x608060, drell::Text::kWattMeterPdBRow, g_SupplyPortUsbC}};

// Binds this screen's places, since the drawField callback is given the field alone.
void DrawField(DrellSetField field) { DrellDrawSetField(kWattMeterSetFields, field); }

// The lock picture, turned, is 18 rows high.
constexpr std::uint16_t kKnobMarkHeight = 18;

// The two marks differ in row and step texts alone. Lock, knob and step text share the box from
// column 254 to 304, which ends before the set values at column 322.
constexpr DrellKnobMarkPlace KnobMark(std::uint16_t y, const char* fine, const char* coarse) {
    return {.recoloured = false,
            .box = {254, y, 50, kKnobMarkHeight},
            .lockX = 258,
            .lockY = y,
            .lockOrientation = 5,
            .lockBackground = 0x202020,
            .lockColour = 0x0000FF,
            .knobImage = g_DrellKnobSmall,
            .knobX = 254,
            .knobY = y,
            .knobColour = kWhite,
            .stepX = 266,
            .stepY = y,
            .stepColour = 0xC0C0C0,
            .steps = {fine, coarse}};
}

// Voltage and current are copies, so one pass compares, notes and draws the same numbers; power is
// a pointer because the caller writes the result back through it.
struct PortReading {
    std::uint16_t voltage;
    std::uint16_t current;
    platform::SharedValue<std::uint32_t>* power;
};

PortReading ReadingOf(std::size_t port) {
    switch (port) {
        case 0: return {g_QcVoltage, g_QcCurrent, &g_QcPower};
        case 1: return {g_Pd1Voltage, g_Pd1Current, &g_Pd1Power};
        default: return {g_Pd2Voltage, g_Pd2Current, &g_Pd2Power};
    }
}

// The widest port value, four digits, the point and the unit in the 16 x 23 digits.
constexpr std::uint16_t kPortValueWidth = 4 * 16 + 8 + 16;
constexpr std::uint16_t kPortValueHeight = 23;

// The whole field is filled with the background first, so a shorter text leaves nothing of a
// longer one behind. The text has to fit the 88 columns of kPortValueWidth.
void DrawPortValue(std::uint16_t x, std::uint16_t y, std::uint32_t value, const char* unit, COLORREF colour,
                   COLORREF background) {
    char text[24];
    FormatMilli4Clamped(text, sizeof text, value, unit);
    LcdFillRgb(x, y, kPortValueWidth, kPortValueHeight, background);
    Gfx16x23DigitsRgb(x, y, text, colour, background);
}

}  // namespace

// Voltage and power have no unit here because the layout paints V and W once at column 562. The
// power field is 4 * 28 + 12 = 124 columns wide and ends at 556, so clearing it spares the W. The
// current's box ends at column 748, where the first two unit positions begin.
const DrellMeasPlace kWattMeterMeasPlace = {
    .digits = Gfx28x30DigitsRgb,
    .voltageX = 432,
    .voltageY = 72,
    .voltageColour = kWhite,
    .voltageSuffix = nullptr,
    .currentDigits = Gfx28x30DigitsRgb,
    .currentX = {666, 616, 616},
    .currentY = 72,
    .currentBox = {616, 68, 132, 38},
    .unitChangeWidth = 156,
    .unitAsText = true,
    .unitX = {748, 748, 772},
    .unitY = 72,
    .unitImages = {nullptr, nullptr, nullptr},
    .currentColour = 0xFFFF00,
    .showsPower = true,
    .power = {432, 132, 4 * 28 + 12, 30},
    .snap = true,
    .background = kMainPanel,
};

// Slots count from 0, so in the screen's key handling F3 lights slot 2 and F4 lights slot 3.
const DrellSoftKeyBar kWattMeterSoftKeys = DrellPagedSoftKeys(false, {{},
                                                                            {drell::Text::kMainMenu, g_DrellKeyMenu},
                                                                            {drell::Text::kQcReset, g_DrellKeyReset},
                                                                            {drell::Text::kPdAReset, g_DrellKeyReset},
                                                                            {drell::Text::kPdBReset, g_DrellKeyReset}});

// The set values lie on the dark box, the output and mode marks on the caption panel, hence two
// backgrounds. A value is 60 + 12 + 14 = 86 columns wide and runs from 322 to 408, inside the box
// that ends at 417.
const DrellSetFieldPlaces kWattMeterSetFields = {
    .background = kSetBox,
    .markBackground = kCaptionPanel,
    .setDigits = Gfx20x29DigitsRgb,
    .setMilli4 = false,
    .setWidth = 3 * 20 + 12 + 14,  // "10.0A"
    .setHeight = 29,
    .setVoltageX = 322,
    .setVoltageY = 72,
    .setCurrentX = 322,
    .setCurrentY = 132,
    .setCurrentColour = 0xC0C0C0,
    .lowCurrentSetColour = 0x00C0C0,
    .fullColour = false,
    .output = {8, 112, 80, 38},
    .currentMode = {150, 112, 80, 34},
    .protectX = 12,
    .protectY = 152,
    .protectValueX = 60,
    .protectValueY = 156,
    .hasPowerMode = true,
    .powerModeX = 180,
    .powerModeY = 152,
    .powerModeColour = 0x00FFFF,
    .knobs = {KnobMark(92, "0.1V", "0.5V"), KnobMark(152, "0.1A", "0.5A")},
    .hasClock = true,
    .clockX = 650,
    .clockY = 14,
    .clockBackground = kTitleBar,
};

// Takes just the address of the soft-key bar, so it does not depend on the bar being initialised
// first.
const DrellSetPointScreen kWattMeterSetPoints = {
    .bar = &kWattMeterSoftKeys,
    .drawField = DrawField,
    .currentPushBeeps = false,
    .currentTopToast = true,
    .currentFineOnly = false,
    .plainControls = false,
};

// Paints from back to front: black, panels, then captions and fields, because each later step
// covers what lies under it. Measured values and port readings are not drawn here; they follow
// with the ticks.
void DrellWattMeterLayout() {
    LcdFillRgb(0, 0, 800, 480, kBlack);
    GfxRoundRectRgb(0, 0, 800, 46, kTitleBar);
    GfxRoundRectRgb(0, 52, 240, 130, kCaptionPanel);
    GfxRoundRectRgb(242, 52, 558, 130, kMainPanel);
    for (const PortRow& row : kPortRows) {
        GfxRoundRectRgb(0, row.y, 240, 80, kCaptionPanel);
        GfxRoundRectRgb(242, row.y, 558, 80, row.panel);
    }
    DrellDrawSoftKeys(kWattMeterSoftKeys, kDrellAllSlots, kDrellKeyNormal);
    GfxImageArgb(10, 62, g_DrellMainOutput, 0);
    UseText(5, 16, kWhite, kTitleBar);
    GfxTextRgb(60, 10, drell::TextOf(drell::Text::kWattMeterTitle));
    // Stays in force for the port captions in the loop below as well.
    UseText(5, 16, kCaption, kCaptionPanel);
    GfxTextRgb(100, 64, drell::TextOf(drell::Text::kWattMeterMainRow));
    for (const PortRow& row : kPortRows) {
        GfxAlphaIconRgb(12, static_cast<std::uint16_t>(row.y + 10), row.picture, kWhite, kCaptionPanel, 0);
        GfxTextRgb(90, static_cast<std::uint16_t>(row.y + 12), drell::TextOf(row.caption));
    }
    // Lies inside the main panel, so it has to come after it.
    GfxRoundRectRgb(247, 57, 170, 120, kSetBox);
    UseText(5, 16, 0xC0C0C0, kSetBox);
    GfxTextRgb(252, 61, drell::TextOf(drell::Text::kDigitalVoltageCaption));
    GfxTextRgb(252, 121, drell::TextOf(drell::Text::kDigitalCurrentCaption));
    GfxAlphaIconRgb(562, 72, g_Unit24_V, kWhite, kMainPanel, 0);
    GfxAlphaIconRgb(562, 132, g_Unit24_W, kWhite, kMainPanel, 0);
    // The picture follows g_BeepOn as it stands when the layout is drawn.
    GfxAlphaIconRgb(750, 10, g_BeepOn != 0 ? g_SupplyBuzzerOn : g_SupplyBuzzerOff, 0xDFDFDF, kTitleBar, 0);
    // Drawn last, since these fields stand on the panels and the box painted above.
    for (DrellSetField field :
         {DrellSetField::kClock, DrellSetField::kSetVoltage, DrellSetField::kSetCurrent, DrellSetField::kOutput,
          DrellSetField::kProtection, DrellSetField::kCurrentMode, DrellSetField::kPowerMode,
          DrellSetField::kVoltageKnob, DrellSetField::kCurrentKnob}) {
        DrawField(field);
    }
}

// Each value is compared with the one last noted and repainted alone, so a steady reading costs no
// drawing. The same index picks the slots, the strip and the reading.
void DrellWattMeterPortReadouts() {
    for (std::size_t port = 0; port < 3; ++port) {
        const drell::readout_slots::PortSlots& slots = drell::readout_slots::kPorts[port];
        using drell::readout_slots::Drawn;
        using drell::readout_slots::NoteDrawn;
        const PortReading r = ReadingOf(port);
        const PortRow& row = kPortRows[port];
        const std::uint16_t y = static_cast<std::uint16_t>(row.y + 10);
        if (Drawn(slots.voltage) != r.voltage) {
            NoteDrawn(slots.voltage, r.voltage);
            DrawPortValue(312, y, r.voltage, "V", kWhite, row.panel);
        }
        if (Drawn(slots.current) != r.current) {
            NoteDrawn(slots.current, r.current);
            DrawPortValue(502, y, r.current, "A", 0x00FF00, row.panel);
        }
        // The widened product cannot overflow: 65535 * 65535 still fits 32 bits. The division
        // brings it back to thousandths, rounding down: 5000 mV * 2999 mA / 1000 = 14995 mW, or
        // 14.995 W.
        const std::uint32_t power = std::uint32_t{r.voltage} * r.current / 1000;
        *r.power = power;
        if (Drawn(slots.power) != power) {
            NoteDrawn(slots.power, power);
            DrawPortValue(692, y, power, "W", 0x00FFFF, row.panel);
        }
    }
}
