/*
 * Shows the readings of all four outputs as large figures, with a marker beside the field that the
 * knob edits. Keys are taken on every pass, while the readings are compared with the display cache
 * and redrawn on the 500 ms tick. A turn of the knob puts the set point in red over the measured
 * value and starts editCount, which the 100 ms tick counts down; at 0 the cached values are
 * spoiled so that measured values return. The marker goes by EditedChannel, so it must be erased
 * before the channel changes.
 */
#include "screens/brann/digits_screen.h"

#include <array>

#include "gfx/alpha_565.h"
#include "gfx/generated_assets.h"
#include "gfx/lines_565.h"
#include "gfx/shaded_lines_565.h"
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
#include "screens/brann/furniture.h"
#include "screens/brann/knob_edit.h"
#include "screens/brann/readouts.h"
#include "screens/common/crossed_speaker.h"
#include "screens/common/key_codes.h"
#include "screens/common/screen_pass.h"

namespace brann {

namespace {

constexpr std::uint16_t kOn = 0xFA08;
constexpr std::uint16_t kOff = 0xC618;
constexpr std::uint16_t kTab = 0x8410;
constexpr std::uint16_t kTabShade = 0x4208;
constexpr std::uint16_t kWithinMillivolts = 5;
// First current in mA at which the port picture changes colour: 50 is still grey.
constexpr std::uint16_t kPortBusyFrom = 51;

// Byte offsets into the display cache; a 32-bit slot takes four bytes, so main current fills 4 to
// 7 and cable voltage follows at 8.
enum Slot : std::size_t {
    kMainVoltageSlot = 0,
    kMainCurrentSlot = 4,  // 32-bit
    kCableVoltageSlot = 8,
    kCableCurrentSlot = 10,
    kPowerSlot = 12,  // 32-bit
    kQcVoltageSlot = 16,
    kQcCurrentSlot = 18,
    kPdVoltageSlot = 20,
    kPdCurrentSlot = 22,
};

// The edited fields in channel order, and where the channel marker stands for each.
const std::array<Readout, 4> kFields = {{
    {80, 20, k28x30Readout, ReadoutFormat::kMilli4, "V"},
    {80, 52, k28x30Readout, ReadoutFormat::kMilli4, "A"},
    {70, 88, k20x29Readout, ReadoutFormat::kMilli4, "V"},
    {200, 88, k20x29Readout, ReadoutFormat::kMilli4, "A"},
}};
constexpr std::array<std::uint16_t, 4> kFieldInks = {kWhite, 0x07E0, kWhite, 0x07F0};
struct Place {
    std::uint16_t x;
    std::uint16_t y;
};
// Top left corners of the 16 x 16 marker, left of its field: 64 + 16 = 80 is where the main fields
// start, and 180 + 16 = 196 lies short of the cable current at 200.
constexpr std::array<Place, 4> kMarkers = {{{64, 36}, {64, 66}, {52, 100}, {180, 100}}};

const Readout kPowerReadout{254, 66, k12x17Readout, ReadoutFormat::kMilli4, "W"};
const Readout kQcVoltage{44, 122, k20x29Readout, ReadoutFormat::kMilli3, "V"};
const Readout kPdVoltage{44, 152, k20x29Readout, ReadoutFormat::kMilli3, "V"};
const Readout kQcCurrent{220, 122, k20x29Readout, ReadoutFormat::kMilli3, "A"};
const Readout kPdCurrent{220, 152, k20x29Readout, ReadoutFormat::kMilli3, "A"};

void DrawTerminals() { GfxAlphaIcon565(2, 54, g_OsselTerminals, g_OutputOn != 0 ? kOn : kOff, kBlack, 0); }
void DrawCablePlug() { GfxAlphaIcon565(2, 92, g_OsselUsbPlug, g_CableOutputOn != 0 ? kOn : kOff, kBlack, 0); }

void DrawMarker() {
    const Place p = kMarkers[ChannelIndex(EditedChannel())];
    GfxAlphaIcon565(p.x, p.y, g_KnobLock != 0 ? g_BrannPadlockSmall : g_BrannEditArrow, kRed, kBlack, 0);
}

void EraseMarker() {
    const Place p = kMarkers[ChannelIndex(EditedChannel())];
    LcdFill565(p.x, p.y, 16, 16, kBlack);
}

void DrawSetCurrent() {
    char text[16];
    FormatMilli3Short(text, sizeof text, g_SetCurrent, "A");
    DrawBrannText(278, 30, text, kWhite, kBlack);
    // Green while the reading is below the set point, red once it is equal or above. It is
    // refreshed with the set current, so callers redraw it when either side moves.
    LcdFill565(262, 34, 8, 8, g_MeasCurrent < g_SetCurrent ? 0x07E0 : 0xF800);
}

// The field's measured value is drawn again on the next 500 ms tick.
void ForgetField(Channel channel) {
    switch (channel) {
        case Channel::kMainVoltage: ForgetU16(kMainVoltageSlot); break;
        case Channel::kMainCurrent: ForgetU32(kMainCurrentSlot); break;
        case Channel::kCableVoltage: ForgetU16(kCableVoltageSlot); break;
        case Channel::kCableCurrent: ForgetU16(kCableCurrentSlot); break;
    }
}

void DrawSetPoint(Channel channel) { DrawReadout(kFields[ChannelIndex(channel)], SetPointOf(channel), kRed, kBlack); }

void DrawTitleTab() {
    LcdHLine565(0, 16, 72, kTab);
    LcdHLine565(0, 17, 72, kTabShade);
    // The line climbs from (72, 16) to (80, 8), runs flat to 230 and comes down to (238, 16),
    // where the next stroke takes over.
    GfxLine565(72, 16, 80, 8, kTab);
    LcdHLine565(80, 8, 150, kTab);
    GfxLine565(230, 8, 238, 16, kTab);
    LcdHLine565(238, 16, 82, kTab);
    LcdHLine565(239, 17, 81, kTabShade);
    LcdHLine565(72, 0, 166, kTab);
    LcdHLine565(74, 2, 162, kTabShade);
    LcdHLine565(76, 4, 158, kTab);
    LcdHLine565(78, 6, 154, kTabShade);
    // Slanted strokes join the four stacked lines above to the base at y 16. For i = 3 the right
    // one runs from (232, 6), the end of the line at y 6, to (242, 16).
    for (int i = 0; i < 4; ++i) {
        GfxLine565(static_cast<std::uint16_t>(238 - 2 * i), static_cast<std::uint16_t>(2 * i),
                   static_cast<std::uint16_t>(254 - 4 * i), 16, kTab);
        GfxLine565(static_cast<std::uint16_t>(72 + 2 * i), static_cast<std::uint16_t>(2 * i),
                   static_cast<std::uint16_t>(56 + 4 * i), 16, kTab);
    }
}

void DrawSoftKeys() {
    LcdHLine565(0, 220, 320, 0x4208);
    for (const std::uint16_t x : {80, 160, 240}) LcdVLine565(x, 226, 12, 0xC618);
    const std::array<SoftKey, 4> keys = {{
        {g_OsselReturnArrow, 0, 4, 224, Text::kReturn},
        {g_OsselPower, 0, 84, 224, Text::kMainPower},
        {g_OsselPower, 0, 164, 224, Text::kCableSwitch},
        {g_BrannCircle, 0, 244, 224, Text::kItems},
    }};
    for (const SoftKey& key : keys) {
        DrawSoftKeyIcon(key, kWhite, kBlack);
        DrawBrannText(static_cast<std::uint16_t>(key.iconX + 22), key.iconY, key.label, kWhite, kBlack);
    }
}

void DrawBeepMark() {
    GfxAlphaIcon565(300, 0, g_OsselSpeaker, kWhite, kBlack, 0);
    if (g_BeepOn == 0) DrawSpeakerCross565(302, 1, SpeakerCross::kWide, 0x8000);
}

// Every main and cable reading drawn again on the next 500 ms tick.
void ForgetReadings() {
    // Adding 10 makes the slot differ from the present reading, also where 16 bits wrap: 65530
    // becomes 4. The offset is wider than the 5 mV given to ShownVoltage.
    g_DisplayCache.setU16(kMainVoltageSlot, static_cast<std::uint16_t>(g_MeasVoltage + 10));
    g_DisplayCache.setU32(kMainCurrentSlot, g_MeasCurrent + 10);
    g_DisplayCache.setU16(kCableVoltageSlot, static_cast<std::uint16_t>(g_CableVoltage + 10));
    g_DisplayCache.setU16(kCableCurrentSlot, static_cast<std::uint16_t>(g_CableCurrent + 10));
    ForgetU32(kPowerSlot);
}

void DrawLayout() {
    LcdFill565(0, 0, 320, 240, kBlack);
    UseBrannText(kWhite, kBlack);
    for (const std::uint16_t y : {84, 119, 183}) GfxGradientHLine565(5, y, 310, 0);
    GfxAlphaIcon565(2, 26, g_CcMode == 1 ? g_OsselModeCc : g_OsselModeCv, kWhite, kBlack, 0);
    DrawLogo(0xC000, kBlack);
    DrawTerminals();
    DrawCablePlug();
    GfxAlphaIcon565(2, 128, g_BrannBattery, kOff, kBlack, 0);
    GfxAlphaIcon565(170, 126, g_OsselPortQc, 0x8410, kBlack, 0);
    GfxAlphaIcon565(170, 158, g_OsselPortPd, 0x8410, kBlack, 0);
    DrawTitleTab();
    DrawSoftKeys();
    DrawBeepMark();
    DrawBlinkingClock(256, 0, kWhite, kBlack);
    DrawSetCurrent();
    DrawMarker();
}

// Lives for one visit, so a screen entered anew starts with no edit running.
struct Screen {
    std::uint16_t editCount = 0;
};

// True while the field belongs to the red set point; its reading is then left uncompared, so the
// slot keeps its old value.
bool Editing(const Screen& s, Channel channel) { return s.editCount != 0 && EditedChannel() == channel; }

void DrawPortCurrent(const Readout& readout, std::size_t slot, std::uint16_t milliamps, std::uint16_t pictureY,
                     const std::uint8_t* picture) {
    if (!MovedU16(slot, milliamps, 0)) return;
    DrawReadout(readout, milliamps, 0x041F, kBlack);
    GfxAlphaIcon565(170, pictureY, picture, milliamps < kPortBusyFrom ? 0x8410 : 0x8000, kBlack, 0);
}

void DrawReadings(const Screen& s) {
    if (MovedU16(kQcVoltageSlot, g_QcVoltage, 0)) DrawReadout(kQcVoltage, g_QcVoltage, kWhite, kBlack);
    DrawPortCurrent(kQcCurrent, kQcCurrentSlot, g_QcCurrent, 126, g_OsselPortQc);
    if (MovedU16(kPdVoltageSlot, g_PdVoltage, 0)) DrawReadout(kPdVoltage, g_PdVoltage, kWhite, kBlack);
    DrawPortCurrent(kPdCurrent, kPdCurrentSlot, g_PdCurrent, 158, g_OsselPortPd);
    const std::uint16_t voltage = ShownVoltage(g_MeasVoltage, g_SetVoltage, kWithinMillivolts);
    if (!Editing(s, Channel::kMainVoltage) && MovedU16(kMainVoltageSlot, voltage, 0)) {
        DrawReadout(kFields[0], voltage, kFieldInks[0], kBlack);
    }
    if (!Editing(s, Channel::kMainCurrent) && MovedU32(kMainCurrentSlot, g_MeasCurrent, 0)) {
        DrawReadout(kFields[1], g_MeasCurrent, kFieldInks[1], kBlack);
        DrawSetCurrent();
    }
    const std::uint32_t power = PowerMilliwatts(g_MeasVoltage, g_MeasCurrent);
    g_MeasPower = power;
    if (MovedU32(kPowerSlot, power, 0)) DrawReadout(kPowerReadout, power, 0xFFE0, kBlack);
    if (!Editing(s, Channel::kCableVoltage) && MovedU16(kCableVoltageSlot, g_CableVoltage, 0)) {
        DrawReadout(kFields[2], g_CableVoltage, kFieldInks[2], kBlack);
    }
    if (!Editing(s, Channel::kCableCurrent) && MovedU16(kCableCurrentSlot, g_CableCurrent, 0)) {
        DrawReadout(kFields[3], g_CableCurrent, kFieldInks[3], kBlack);
    }
}

// The field need not be forgotten here, as ForgetReadings does that when the edit count runs out.
// A main current change also alters the small set current and its square.
void TurnKnob(Screen& s, Step step) {
    if (!TurnEditedChannel(step, s.editCount)) return;
    const Channel channel = EditedChannel();
    DrawSetPoint(channel);
    if (channel == Channel::kMainCurrent) DrawSetCurrent();
}

std::optional<std::int32_t> TakeKey(Screen& s, std::uint8_t key) {
    if (const auto held = HeldSoftKeyResult(key)) return held;
    switch (key) {
        case KEY_F1: return 0;
        case KEY_F2:
            ToggleOutput(g_OutputOn);
            DrawTerminals();
            break;
        case KEY_F3:
            ToggleOutput(g_CableOutputOn);
            DrawCablePlug();
            break;
        case KEY_F4: {
            EraseMarker();
            const Channel old = EditedChannel();
            // Shows the old channel's set point in red for a moment; forgetting the field then
            // lets the next 500 ms tick put the measured value back. Without that a steady reading
            // would leave the red figure standing.
            DrawSetPoint(old);
            ForgetField(old);
            g_BrannChannel = static_cast<std::uint8_t>((ChannelIndex(old) + 1) % 4);
            DrawMarker();
            break;
        }
        case KEY_KNOB1_RIGHT: TurnKnob(s, Step::kUp); break;
        case KEY_KNOB1_LEFT: TurnKnob(s, Step::kDown); break;
        case KEY_KNOB1_PUSH:
            g_KnobLock = g_KnobLock != 0 ? 0 : 1;
            DrawMarker();
            KeyBeep();
            break;
        default: break;
    }
    return std::nullopt;
}

}  // namespace

}  // namespace brann

std::int32_t BrannDigitsScreen() {
    using namespace brann;
    Screen s;
    g_DisplayCache.fill(0xFF);
    DrawLayout();
    // Draws the figures at once; otherwise they would be missing until the first 500 ms tick. The
    // 0xFF fill above makes ordinary readings count as moved.
    DrawReadings(s);
    for (;;) {
        // The tick is taken first, so it is used up even with no edit running. The last test holds
        // only on the pass that brings the count from 1 to 0, so the readings are forgotten once
        // for an edit.
        if (TakeTick(g_Tick100ms) && s.editCount != 0 && --s.editCount == 0) ForgetReadings();
        if (TakeTick(g_SecondTick)) DrawBlinkingClock(256, 0, kWhite, kBlack);
        if (TakeTick(g_Tick500ms)) DrawReadings(s);
        // An empty result keeps the loop going; a value, 0 included, ends the screen.
        if (const auto result = TakeKey(s, PopKey())) return *result;
        PresentLcdBrann();
        if (ScreenMustLeave(g_LcdPortBrann)) return 0;
    }
}
