/*
 * Shows the needle, the readings of the main, cable, QC and PD outputs and a frame around the
 * field that the knob edits. A pass of the loop counts down the edit time, redraws what moved,
 * takes one key and presents the panel. Display cache slots decide which figures are drawn again,
 * while Screen holds what the port pictures and the status light show at present. Turning the knob
 * puts the set point in red in place of the measured value until editCount reaches 0. The view
 * chosen with the first key lives in g_BrannState and outlasts the visit.
 */
#include "screens/brann/complex_screen.h"

#include <array>
#include <optional>

#include "gfx/alpha_565.h"
#include "gfx/generated_assets.h"
#include "gfx/image_565.h"
#include "gfx/lines_565.h"
#include "gfx/shaded_lines_565.h"
#include "gfx/text_565.h"
#include "lcd/beep.h"
#include "lcd/display_cache.h"
#include "lcd/display_ports.h"
#include "lcd/key_queue.h"
#include "lcd/number_formatters.h"
#include "lcd/panel.h"
#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "lcd/tick_flags.h"
#include "screens/brann/brann_screen_state.h"
#include "screens/brann/furniture.h"
#include "screens/brann/knob_edit.h"
#include "screens/brann/needle_source.h"
#include "screens/brann/readouts.h"
#include "screens/common/key_codes.h"
#include "screens/common/needle_meter.h"
#include "screens/common/screen_pass.h"

namespace brann {

namespace {

constexpr std::uint16_t kGround = 0x2990;
constexpr std::uint16_t kOn = 0xFA08;
constexpr std::uint16_t kOff = 0x630C;
constexpr std::uint16_t kPortBusy = 0xC000;
constexpr std::uint16_t kFrame = 0xFFE0;
constexpr std::uint16_t kPortBusyAbove = 50;
constexpr std::uint16_t kReadingBeyond = 2;

// Cache slots of the readings.
enum Slot : std::size_t {
    kQcVoltageSlot = 0,
    kQcCurrentSlot = 2,
    kPdVoltageSlot = 4,
    kPdCurrentSlot = 6,
    kMainVoltageSlot = 8,
    // Fills bytes 12 to 15; 10 and 11 stay unused, which puts this value on a 4-byte boundary.
    kMainCurrentSlot = 12,  // 32-bit
    kCableVoltageSlot = 16,
    kCableCurrentSlot = 18,
    kPowerSlot = 20,  // 32-bit
};

Readout Field(std::uint16_t x, std::uint16_t y, const char* suffix) {
    return {x, y, k12x17Readout, ReadoutFormat::kMilli4, suffix};
}

// The four edited fields in channel order: main voltage, main current, cable voltage, cable current.
const std::array<Readout, 4> kFields = {{Field(8, 180, "V"), Field(8, 200, "A"), Field(88, 180, "V"), Field(88, 200, "A")}};
constexpr std::array<std::uint16_t, 4> kFieldInks = {kWhite, 0x07E0, kWhite, 0x07F0};

// meter points at the tables in this same object, so a copied Screen would still use the tables of
// the one it came from. The pointer is set once the object stands in its final place.
struct Screen {
    NeedleTables tables;
    NeedleMeter meter;
    std::uint16_t editCount = 0;
    std::uint16_t qcBusy = 0;
    std::uint16_t pdBusy = 0;
    std::optional<bool> lightBelowSet = std::nullopt;  // what the status light shows; none before its first draw
};

const std::array<SoftKey, 4> kSwitchKeys = {{
    {g_BrannList, 0, 4, 224, Text::kSubFunction},
    {g_OsselPower, 0, 84, 224, Text::kMainSwitch},
    {g_OsselPower, 0, 164, 224, Text::kCableSwitch},
    {g_OsselReturnArrow, 0, 244, 224, Text::kReturn},
}};
const std::array<SoftKey, 4> kMeterKeys = {{
    {g_BrannList, 0, 4, 224, Text::kSubFunction},
    {g_BrannEditArrow, 0, 84, 224, Text::kMeterChannel},
    {g_BrannSun, 0, 164, 224, Text::kScale},
    {g_BrannCircle, 0, 244, 224, Text::kItems},
}};

void DrawSoftKeys() {
    for (const SoftKey& key : g_BrannState.complexMode == 0 ? kSwitchKeys : kMeterKeys) {
        // The labels of the two key sets differ, so the old one is cleared first. The strip is 74
        // wide: from x 4 it ends at 77, short of the divider at 80.
        LcdFill565(key.iconX, key.iconY, 74, 16, kGround);
        DrawSoftKeyIcon(key, kWhite, kGround);
        DrawBrannText(static_cast<std::uint16_t>(key.iconX + 22), key.iconY, key.label, kWhite, kGround);
    }
}

void DrawChannelName() {
    const std::uint8_t channel = g_MeterChannel;
    UseBrannText(0x0418, kWhite, kFont8x16, kGbk12);
    // A channel above 3 shows the first name; the four names must follow kMainChannel in the text
    // table in channel order.
    GfxText565(2, 18, TextAfter(Text::kMainChannel, channel < 4 ? channel : 0));
}

void DrawModePicture() {
    GfxAlphaIcon565(6, 130, g_CcMode == 1 ? g_OsselModeCc : g_OsselModeCv, g_OutputOn != 0 ? kOn : kOff, kWhite, 0);
}

void DrawCablePicture() { GfxAlphaIcon565(96, 130, g_OsselUsbPlug, g_CableOutputOn != 0 ? kOn : kOff, kWhite, 0); }

void DrawLock() {
    GfxAlphaIcon565(298, 100, g_KnobLock != 0 ? g_BrannPadlockClosed : g_BrannPadlockOpen, 0x2104, kWhite, 0);
}

void DrawSetCurrent() {
    char text[16];
    FormatMilli3Short(text, sizeof text, g_SetCurrent, "A");
    DrawBrannText(278, 18, text, kBlack, kWhite);
}

// The light follows the reading and the set point alike, whichever of them moved.
void UpdateStatusLight(Screen& s) {
    const bool below = g_MeasCurrent < g_SetCurrent;
    // An empty optional equals neither true nor false, so the first call of a visit draws the
    // light. A reading equal to the set point counts as not below and gives red.
    if (s.lightBelowSet == below) return;
    s.lightBelowSet = below;
    GfxImage565(262, 18, below ? g_BrannLightGreen : g_BrannLightRed);
}

void DrawFrame(Channel channel, std::uint16_t colour) {
    const Readout& f = kFields[ChannelIndex(channel)];
    // With the field at (8, 180) the frame covers x 6 to 73 and y 179 to 198; the field under it
    // starts its frame at 199, so erasing one leaves the other whole.
    GfxRect565(static_cast<std::uint16_t>(f.x - 2), static_cast<std::uint16_t>(f.y - 1), 68, 20, colour);
}

constexpr std::array<std::size_t, 4> kFieldSlots = {kMainVoltageSlot, kMainCurrentSlot, kCableVoltageSlot, kCableCurrentSlot};

// The field's measured value is drawn again on the next pass.
void ForgetField(Channel channel) {
    const std::size_t slot = kFieldSlots[ChannelIndex(channel)];
    // Main current is the only one of the four kept in 32 bits; the 16-bit call would touch just
    // half of its slot.
    if (channel == Channel::kMainCurrent) {
        ForgetU32(slot);
    } else {
        ForgetU16(slot);
    }
}

void DrawLayout(Screen& s) {
    LcdFill565(0, 0, 320, 156, kWhite);
    DrawLogo(kTitleRed, kWhite);
    LcdFill565(0, 156, 320, 84, kGround);
    LcdHLine565(0, 220, 320, 0x4208);
    for (const std::uint16_t x : {80, 160, 240}) LcdVLine565(x, 226, 12, 0xC618);
    DrawSoftKeys();
    DrawChannelName();
    DrawBeepIndicator(300, 0, 0x8410, kWhite);
    DrawBlinkingClock(256, 0, kBlack, kWhite);
    UseBrannText(kWhite, kGround);
    for (const std::uint16_t x : {0, 80, 160, 240, 319}) GfxGradientVLine565(x, 150, 72, 0);
    DrawNeedleBase(s.meter);
    DrawModePicture();
    DrawCablePicture();
    // Both ports are drawn as idle to agree with qcBusy and pdBusy, which start at 0;
    // DrawPortPicture repaints only on a change.
    GfxAlphaIcon565(178, 130, g_OsselPortQc, kOff, kWhite, 0);
    GfxAlphaIcon565(260, 130, g_OsselPortPd, kOff, kWhite, 0);
    DrawNeedleScale(s.meter, g_MeterScale, ScaleName());
    DrawLock();
    DrawSetCurrent();
    UpdateStatusLight(s);
    DrawFrame(EditedChannel(), kFrame);
}

// While this holds, the field keeps the red set point and its measured value is neither compared
// nor drawn.
bool Editing(const Screen& s, Channel channel) { return s.editCount != 0 && EditedChannel() == channel; }

void DrawReadings(const Screen& s) {
    const auto drawn = [](std::size_t slot, std::uint16_t v) { return MovedU16(slot, v, kReadingBeyond); };
    if (drawn(kQcVoltageSlot, g_QcVoltage)) DrawReadout(Field(168, 180, "V"), g_QcVoltage, kWhite, kGround);
    if (drawn(kQcCurrentSlot, g_QcCurrent)) DrawReadout(Field(168, 200, "A"), g_QcCurrent, 0x041F, kGround);
    if (drawn(kPdVoltageSlot, g_PdVoltage)) DrawReadout(Field(248, 180, "V"), g_PdVoltage, kWhite, kGround);
    if (drawn(kPdCurrentSlot, g_PdCurrent)) DrawReadout(Field(248, 200, "A"), g_PdCurrent, 0x041F, kGround);
    if (!Editing(s, Channel::kMainVoltage) && drawn(kMainVoltageSlot, g_MeasVoltage)) {
        DrawReadout(kFields[0], g_MeasVoltage, kFieldInks[0], kGround);
    }
    if (!Editing(s, Channel::kMainCurrent) && MovedU32(kMainCurrentSlot, g_MeasCurrent, kReadingBeyond)) {
        DrawReadout(kFields[1], g_MeasCurrent, kFieldInks[1], kGround);
    }
    if (!Editing(s, Channel::kCableVoltage) && drawn(kCableVoltageSlot, g_CableVoltage)) {
        DrawReadout(kFields[2], g_CableVoltage, kFieldInks[2], kGround);
    }
    if (!Editing(s, Channel::kCableCurrent) && drawn(kCableCurrentSlot, g_CableCurrent)) {
        DrawReadout(kFields[3], g_CableCurrent, kFieldInks[3], kGround);
    }
    const std::uint32_t power = PowerMilliwatts(g_MeasVoltage, g_MeasCurrent);
    g_MeasPower = power;
    if (MovedU32(kPowerSlot, power, 0)) DrawReadout(Field(8, 160, "W"), power, 0xFFE0, kGround);
}

void DrawPortPicture(std::uint16_t& busy, std::uint16_t milliamps, std::uint16_t x, const std::uint8_t* picture) {
    // 50 mA is idle and 51 mA is busy; the picture is painted only when that answer changes.
    const std::uint16_t now = milliamps > kPortBusyAbove ? 1 : 0;
    if (now == busy) return;
    busy = now;
    GfxAlphaIcon565(x, 130, picture, now != 0 ? kPortBusy : kOff, kWhite, 0);
}

void TurnKnob(Screen& s, Step step) {
    if (!TurnEditedChannel(step, s.editCount)) return;
    const Channel channel = EditedChannel();
    DrawReadout(kFields[ChannelIndex(channel)], SetPointOf(channel), kRed, kGround);
    // Needed for the end of the edit: without it a reading that has not moved would leave the red
    // set point standing.
    ForgetField(channel);
    if (channel == Channel::kMainCurrent) {
        DrawSetCurrent();
        UpdateStatusLight(s);
    }
}

// Repaints the old frame in the ground colour while the old channel is still known, then moves on,
// 3 wrapping to 0. The old field is forgotten so that a red set point there gives way to the
// measured value on the next pass.
void NextEditedChannel() {
    const Channel old = EditedChannel();
    DrawFrame(old, kGround);
    ForgetField(old);
    g_BrannChannel = static_cast<std::uint8_t>((static_cast<unsigned>(old) + 1) % 4);
    DrawFrame(EditedChannel(), kFrame);
}

void ToggleSaved(SharedValue<std::uint16_t>& output, void (*redraw)()) {
    ToggleOutput(output);
    g_SaveDelay = kSaveDelay;
    redraw();
}

// What a key does; a value when the screen returns.
std::optional<std::int32_t> TakeKey(Screen& s, std::uint8_t key) {
    if (const auto held = HeldSoftKeyResult(key)) return held;
    // Taken before the switch, so the first key can flip the stored view and the other keys read
    // the view their labels show.
    const bool meterView = g_BrannState.complexMode != 0;
    switch (key) {
        case KEY_F1:
            g_BrannState.complexMode = meterView ? 0 : 1;
            DrawSoftKeys();
            break;
        case KEY_F2:
            if (!meterView) {
                ToggleSaved(g_OutputOn, DrawModePicture);
                break;
            }
            g_MeterChannel = static_cast<std::uint8_t>(g_MeterChannel >= 3 ? 0 : g_MeterChannel + 1);
            DrawChannelName();
            break;
        case KEY_F3:
            if (!meterView) {
                ToggleSaved(g_CableOutputOn, DrawCablePicture);
                break;
            }
            NextScale(s.meter, g_BrannState.complexNeedle);
            break;
        case KEY_F4:
            // The fourth key is labelled Return in the switch view and picks the next field in the
            // meter view.
            if (!meterView) return 0;
            NextEditedChannel();
            break;
        case KEY_KNOB1_RIGHT: TurnKnob(s, Step::kUp); break;
        case KEY_KNOB1_LEFT: TurnKnob(s, Step::kDown); break;
        case KEY_KNOB1_PUSH:
            g_KnobLock = g_KnobLock != 0 ? 0 : 1;
            DrawLock();
            break;
        default: break;
    }
    return std::nullopt;
}

}  // namespace

}  // namespace brann

std::int32_t BrannComplexScreen() {
    using namespace brann;
    Screen s{EnterNeedleTables(), {}};
    s.meter = {&s.tables, &kBrannComplexNeedleStyle};
    g_DisplayCache.fill(0xFF);
    DrawLayout(s);
    // The layout has just painted over the needle, so the position kept from an earlier visit is
    // not on the panel.
    g_BrannState.complexNeedle = kNeedleNone;
    for (;;) {
        // The tick is taken first, so it is used up even with no edit running and cannot shorten
        // the next one.
        if (TakeTick(g_Tick100ms) && s.editCount != 0) --s.editCount;
        if (TakeTick(g_SecondTick)) DrawBlinkingClock(256, 0, kBlack, kWhite);
        DrawReadings(s);
        DrawPortPicture(s.qcBusy, g_QcCurrent, 178, g_OsselPortQc);
        DrawPortPicture(s.pdBusy, g_PdCurrent, 260, g_OsselPortPd);
        UpdateStatusLight(s);
        MoveNeedle(s.meter, g_MeterScale, g_BrannState.complexNeedle,
                   NeedlePosition(g_MeterScale, ComplexNeedleReading()));
        if (const auto result = TakeKey(s, PopKey())) return *result;
        PresentLcdBrann();
        if (ScreenMustLeave(g_LcdPortBrann)) return 0;
    }
}
