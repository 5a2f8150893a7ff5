/*
 * Runs one screen loop for two outputs: an OutputPage supplies the readings, channels, switch,
 * artwork and key results that differ, and RunOutputScreen does the rest. On entry it builds the
 * needle tables, resets the display cache and draws the full layout. After that each pass moves
 * the needle, refreshes the readouts on the half-second tick, handles a key and presents the
 * frame. g_BrannState holds one knob target shared by both pages and a needle position for each. A
 * key result ends the loop and goes to the caller.
 */
#include "screens/brann/output_screen.h"

#include <algorithm>
#include <array>
#include <optional>

#include "gfx/alpha_565.h"
#include "gfx/generated_assets.h"
#include "gfx/text_565.h"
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

constexpr std::uint16_t kSetInk = 0x0604;
constexpr std::uint16_t kCurrentInk = 0x001F;
constexpr std::uint16_t kPortHighMillivolts = 6000;

// What the Power and Cables screens read, set and switch.
struct OutputPage {
    std::uint16_t theme;
    // Captureless lambdas fill these pointers, so each call reads the shared value afresh instead
    // of a copy made when the page was built.
    std::uint32_t (*voltage)();
    std::uint32_t (*current)();
    std::uint16_t (*needle)();
    void (*storePower)(std::uint32_t milliwatts);
    Channel voltageChannel;
    Channel currentChannel;
    SharedValue<std::uint16_t>* on;
    const std::uint8_t* picture;
    std::uint16_t pictureX;
    bool showsMode;  // CV or CC by g_CcMode; the cable output is always CV
    std::uint16_t withinMillivolts;
    bool targetsVoltageOnEntry;
    // Empty means the held key does nothing and the loop goes on; kPower leaves F1 empty and
    // kCable leaves F2 empty.
    std::optional<std::int32_t> heldF1;
    std::optional<std::int32_t> heldF2;
    // Points into g_BrannState, so it outlives a run of the screen; entry resets it to kNeedleNone
    // because the layout has just been painted over the old needle.
    std::uint16_t* needlePosition;
};

const OutputPage kPower{
    .theme = 0x8146,
    .voltage = [] { return std::uint32_t{g_MeasVoltage}; },
    .current = [] { return std::uint32_t{g_MeasCurrent}; },
    .needle = [] { return std::uint16_t{g_MainNeedle}; },
    .storePower = [](std::uint32_t mw) { g_MeasPower = mw; },
    .voltageChannel = Channel::kMainVoltage,
    .currentChannel = Channel::kMainCurrent,
    .on = &g_OutputOn,
    .picture = g_OsselTerminals,
    .pictureX = 132,
    .showsMode = true,
    .withinMillivolts = 5,
    .targetsVoltageOnEntry = false,
    .heldF1 = std::nullopt,
    .heldF2 = 4,
    .needlePosition = &g_BrannState.powerNeedle,
};

// The cable power is stored in 16 bits, so storePower caps it: 20000 mV at 5000 mA make 100000 mW
// and store 65535, where a bare cast would wrap to 34464.
const OutputPage kCable{
    .theme = 0x3150,
    .voltage = [] { return std::uint32_t{g_CableVoltage}; },
    .current = [] { return std::uint32_t{g_CableCurrent}; },
    .needle = [] { return std::uint16_t{g_CableNeedle}; },
    .storePower = [](std::uint32_t mw) { g_CablePower = static_cast<std::uint16_t>(std::min<std::uint32_t>(mw, 0xFFFF)); },
    .voltageChannel = Channel::kCableVoltage,
    .currentChannel = Channel::kCableCurrent,
    .on = &g_CableOutputOn,
    .picture = g_OsselUsbPlug,
    .pictureX = 140,
    .showsMode = false,
    .withinMillivolts = 4,
    .targetsVoltageOnEntry = true,
    .heldF1 = 2,
    .heldF2 = std::nullopt,
    .needlePosition = &g_BrannState.cableNeedle,
};

// Steps of 4 bytes, one 32-bit value each, keep the three cache entries from overlapping.
enum Slot : std::size_t { kVoltageSlot = 0, kCurrentSlot = 4, kPowerSlot = 8 };  // 32-bit

const Readout kVoltageReadout{5, 162, k20x22Readout, ReadoutFormat::kMilli4, "V"};
const Readout kCurrentReadout{207, 162, k20x22Readout, ReadoutFormat::kMilli4, "A"};
const Readout kPowerReadout{126, 168, k12x16Readout, ReadoutFormat::kMilli4, "W"};
const Readout kSetVoltage{58, 193, k12x17Readout, ReadoutFormat::kMilli3, nullptr};
const Readout kSetCurrent{262, 193, k12x17Readout, ReadoutFormat::kMilli3, nullptr};

struct Screen {
    const OutputPage& page;
    NeedleTables tables;
    // Points at `tables` in the same object, so a copied or moved Screen would still refer to the
    // old one's tables.
    NeedleMeter meter;
};

Channel TargetChannel(const OutputPage& page) {
    return g_BrannState.outputTarget == 0 ? page.voltageChannel : page.currentChannel;
}

void DrawSetPoints(const OutputPage& page) {
    DrawReadout(kSetVoltage, SetPointOf(page.voltageChannel), kSetInk, page.theme);
    DrawReadout(kSetCurrent, SetPointOf(page.currentChannel), kSetInk, page.theme);
}

void DrawKnobMark(const OutputPage& page) {
    const bool voltage = g_BrannState.outputTarget == 0;
    // The mark stands on the side of the set point the knob edits; the other side is cleared
    // because F4 moves the mark across.
    LcdFill565(voltage ? 210 : 10, 188, 32, 28, page.theme);
    GfxAlphaIcon565(voltage ? 10 : 210, 188, g_OsselKnobLock, g_KnobLock != 0 ? 0x39E7 : kWhite, page.theme, 0);
}

// With the output off, the pill and the blank fills take the place of the readouts, so this has to
// run after DrawMeasured. With it on, just the picture changes, since the readouts are painted
// elsewhere.
void DrawSwitch(const OutputPage& page) {
    const bool on = *page.on != 0;
    if (!on) {
        LcdFill565(5, 162, 108, 22, page.theme);
        GfxAlphaIcon565(5, 162, g_BrannOffPill, kWhite, page.theme, 0);
        LcdFill565(126, 168, 68, 16, page.theme);
        LcdFill565(207, 162, 109, 22, page.theme);
    }
    GfxAlphaIcon565(page.pictureX, 130, page.picture, on ? 0xC000 : kBlack, kWhite, 0);
}

// The measured values in their first inks; the next 500 ms tick draws them in the running
// ones, and the power, so what the readouts show follows from the readings alone.
void DrawMeasured(const OutputPage& page) {
    DrawReadout(kVoltageReadout, page.voltage(), kWhite, page.theme);
    DrawReadout(kCurrentReadout, page.current(), kCurrentInk, page.theme);
    ForgetU32(kVoltageSlot);
    ForgetU32(kCurrentSlot);
    ForgetU32(kPowerSlot);
}

void DrawSoftKeys(const OutputPage& page) {
    const std::array<SoftKey, 4> keys = {{
        {g_OsselReturnArrow, kMirrored, 4, kSoftKeyRow, Text::kReturn},
        {g_BrannSun, 0, 84, kSoftKeyRow, Text::kScaleKey},
        {g_OsselPower, 0, 164, kSoftKeyRow, Text::kSwitchWide},
        {g_BrannEditArrow, 0, 244, kSoftKeyRow, Text::kItemsKey},
    }};
    for (std::size_t k = 0; k < keys.size(); ++k) {
        DrawSoftKeyIcon(keys[k], kWhite, page.theme);
        // Labels centre on x 56, 136, 216 and 296, each 52 pixels right of its icon's left edge.
        DrawCentredText(static_cast<std::uint16_t>(80 * k + 56), kSoftKeyRow, TextOf(keys[k].label), kWhite,
                        page.theme);
    }
}

void DrawLayout(Screen& s) {
    const OutputPage& page = s.page;
    LcdFill565(0, 0, 320, 156, kWhite);
    DrawLogo(kTitleRed, kWhite);
    // The grounds go down before what stands on them: white to row 155, the page's theme from 156
    // to 239.
    LcdFill565(0, 156, 320, 84, page.theme);
    DrawSoftKeys(page);
    DrawBeepIndicator(300, 0, 0x8410, kWhite);
    DrawBlinkingClock(256, 0, kBlack, kWhite);
    DrawNeedleBase(s.meter);
    DrawNeedleScale(s.meter, g_MeterScale, ScaleName());
    DrawMeasured(page);
    DrawSetPoints(page);
    DrawKnobMark(page);
    DrawSwitch(page);
    const bool cc = page.showsMode && g_CcMode == 1;
    GfxAlphaIcon565(2, 130, cc ? g_OsselModeCc : g_OsselModeCv, 0x2104, kWhite, 0);
    UseBrannText(0x0010, kWhite, kFont6x12);
    GfxText565(204, 128, "QC->");
    GfxText565(204, 140, "PD->");
}

void DrawPortLine(std::uint16_t y, std::uint16_t millivolts, std::uint16_t milliamps) {
    char text[16];
    FormatMilli4(text, sizeof text, millivolts, "V");
    // The limit itself is not high: 6000 mV stays black, 6001 turns red. The ink lasts beyond the
    // call, so it is set again below to keep the current black.
    UseBrannText(millivolts > kPortHighMillivolts ? kRed : kBlack, kWhite, kFont6x12);
    GfxText565(236, y, text);
    FormatMilli4(text, sizeof text, milliamps, "A");
    UseBrannText(kBlack, kWhite, kFont6x12);
    GfxText565(276, y, text);
}

void HalfSecondWork(const OutputPage& page) {
    // With the output off, the readouts and the stored power stay as they are; the port lines
    // below are refreshed either way.
    if (*page.on != 0) {
        const std::uint32_t current = page.current();
        const std::uint32_t measured = page.voltage();
        const std::uint16_t shown = ShownVoltage(static_cast<std::uint16_t>(measured), SetPointOf(page.voltageChannel),
                                                 page.withinMillivolts);
        if (MovedU32(kVoltageSlot, shown, 0)) DrawReadout(kVoltageReadout, shown, 0xFFE0, page.theme);
        if (MovedU32(kCurrentSlot, current, 0)) DrawReadout(kCurrentReadout, current, 0x07FF, page.theme);
        // Taken from the measured voltage, not the shown one: set 5000, measured 4996 and 2000 mA
        // show 5000 but give 9992 mW.
        const std::uint32_t power = PowerMilliwatts(measured, current);
        page.storePower(power);
        if (MovedU32(kPowerSlot, power, 0)) {
            // Zero power blanks the field instead of drawing zeros. It can occur while current
            // flows, because the division truncates: 100 mV at 9 mA is 0 mW.
            if (power != 0 && current != 0) {
                DrawReadout(kPowerReadout, power, kWhite, page.theme);
            } else {
                LcdFill565(126, 168, 68, 16, page.theme);
            }
        }
    }
    DrawPortLine(128, g_QcVoltage, g_QcCurrent);
    DrawPortLine(140, g_PdVoltage, g_PdCurrent);
}

void Switch(const OutputPage& page) {
    ToggleOutput(*page.on);
    // The flag already holds the new state here. Switching on brings back the voltage and current
    // and forgets the cached values, so the next half-second tick draws them even if the readings
    // equal those from before.
    if (*page.on != 0) DrawMeasured(page);
    g_SaveDelay = kSaveDelay;
    KeyBeep();
    DrawSwitch(page);
}

void TurnKnob(const OutputPage& page, Step step) {
    // The lock is tested first, so a locked knob never reaches StepChannel and nothing is stored.
    if (g_KnobLock != 0 || !StepChannel(StepScreen::kPower, TargetChannel(page), step)) {
        KeyBeep();
        return;
    }
    if (TargetChannel(page) == Channel::kCableCurrent) g_SaveDelay = kSaveDelay;
    // Both fields are redrawn because StepChannel stores the voltage and the current together.
    DrawSetPoints(page);
}

// An empty result keeps the screen running; a value ends it, 0 included, which is why the result
// is optional and not a plain number.
std::optional<std::int32_t> TakeKey(Screen& s, std::uint8_t key) {
    const OutputPage& page = s.page;
    switch (key) {
        case KEY_F1: return 0;
        case KEY_F1_HOLD: return page.heldF1;
        case KEY_F2_HOLD: return page.heldF2;
        case KEY_F3_HOLD: return 3;
        case KEY_F4_HOLD: return 8;
        case KEY_F2:
            NextScale(s.meter, *page.needlePosition);
            break;
        case KEY_F3: Switch(page); break;
        case KEY_F4:
            g_BrannState.outputTarget = g_BrannState.outputTarget != 0 ? 0 : 1;
            DrawKnobMark(page);
            KeyBeep();
            break;
        case KEY_KNOB1_RIGHT: TurnKnob(page, Step::kUp); break;
        case KEY_KNOB1_LEFT: TurnKnob(page, Step::kDown); break;
        case KEY_KNOB1_PUSH:
            g_KnobLock = g_KnobLock != 0 ? 0 : 1;
            DrawKnobMark(page);
            KeyBeep();
            break;
        default: break;
    }
    return std::nullopt;
}

std::int32_t RunOutputScreen(const OutputPage& page) {
    Screen s{page, EnterNeedleTables(), {}};
    // Filled in after construction because it needs the address of s.tables.
    s.meter = {&s.tables, &kBrannPowerNeedleStyle};
    // Both pages share outputTarget: the cable page starts on the voltage, while the power page
    // takes over the last target, even one left by the cable page.
    if (page.targetsVoltageOnEntry) g_BrannState.outputTarget = 0;
    // Drops what an earlier screen left in the cache, which could otherwise pass for values
    // already drawn here.
    g_DisplayCache.fill(0xFF);
    DrawLayout(s);
    *page.needlePosition = kNeedleNone;
    for (;;) {
        if (TakeTick(g_SecondTick)) DrawBlinkingClock(256, 0, kBlack, kWhite);
        // Runs on each pass and not on a tick, so the needle follows the reading between the
        // half-second readout updates.
        MoveNeedle(s.meter, g_MeterScale, *page.needlePosition, NeedlePosition(g_MeterScale, page.needle()));
        if (TakeTick(g_Tick500ms)) HalfSecondWork(page);
        // The test is for a result, not for a nonzero one, so the 0 from F1 leaves too.
        if (const auto result = TakeKey(s, PopKey())) return *result;
        PresentLcdBrann();
        if (ScreenMustLeave(g_LcdPortBrann)) return 0;
    }
}

}  // namespace

}  // namespace brann

std::int32_t BrannPowerScreen() { return brann::RunOutputScreen(brann::kPower); }
std::int32_t BrannCableScreen() { return brann::RunOutputScreen(brann::kCable); }
