/*
 * Shows voltage, current and power of the main, QC and PD outputs with their running counters, and
 * lets the knobs change the main set points. Readings are redrawn only when they differ from their
 * display-cache slot, and the cache is emptied on entry so that the first pass draws them all.
 * After a knob turn the set point stands in red in place of the reading until a countdown ends.
 * Changes made here stay in force when the screen is left.
 */
#include "screens/ossel/wattmeter_screen.h"

#include "gfx/alpha_565.h"
#include "gfx/generated_assets.h"
#include "lcd/display_cache.h"
#include "lcd/display_ports.h"
#include "lcd/key_queue.h"
#include "lcd/panel.h"
#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "lcd/tick_flags.h"
#include "lcd/beep.h"
#include "platform/sleep.h"
#include "screens/common/key_codes.h"
#include "screens/common/readout_field.h"
#include "screens/common/screen_pass.h"
#include "screens/ossel/furniture.h"
#include "screens/ossel/held_keys.h"
#include "screens/ossel/knob_edit.h"
#include "screens/ossel/output_marks.h"
#include "screens/ossel/readout_text.h"
#include "screens/ossel/wattmeter_rows.h"

namespace ossel {

namespace {

constexpr std::uint16_t kTitleGround = 0x2110;
// Counted in 100 ms ticks: a set point stays up for two seconds after the last turn.
constexpr std::uint16_t kEditTicks = 20;
constexpr std::uint16_t kPower = 0xFFE0;
constexpr std::uint16_t kCurrent = 0x001F;

const WattMeterRow kMainRow{&g_MainSeconds, &g_MainCharge, &g_MainEnergy, 38, 78};
const WattMeterRow kQcRow{&g_QcSeconds, &g_QcCharge, &g_QcEnergy, 130, 170};
const WattMeterRow kPdRow{&g_PdSeconds, &g_PdCharge, &g_PdEnergy, 222, 262};

// Display-cache slots, 32-bit: main voltage, current, power, then QC and PD likewise.
constexpr std::size_t kSlot = 4;

// Ticks left for each set point; nonzero means it is shown instead of the reading.
struct Editing {
    std::uint16_t voltage = 0;
    std::uint16_t current = 0;
};

std::uint32_t Gap(std::uint32_t a, std::uint32_t b) { return a > b ? a - b : b - a; }

void DrawValue(std::uint16_t x, std::uint16_t y, std::uint32_t value, const char* unit, std::uint16_t ink) {
    DrawReadout(k16x23Readout, ReadoutFormat::kMilli4, x, y, value, unit, ink, kBlack);
}

// Also records the value, so a true result must be followed by the drawing: a second call with the
// same value returns false.
bool Changed(std::size_t slot, std::uint32_t value) {
    const std::uint32_t key = CacheKey(value);
    if (key == g_DisplayCache.u32(slot * kSlot)) return false;
    g_DisplayCache.setU32(slot * kSlot, key);
    return true;
}

// An edit's end shows the reading again, in its own colour, though it did not move.
void CountDownEdit(std::uint16_t& counter, std::size_t slot) {
    // A counter at 0 is left alone, as decrementing it would wrap to 65535. Only the step from 1
    // to 0 gets past this line.
    if (counter == 0 || --counter != 0) return;
    g_DisplayCache.setU32(slot * kSlot, kEmptiedSlot);
}

void DrawPorts(std::size_t firstSlot, std::uint16_t y, std::uint32_t voltage, std::uint32_t current,
               SharedValue<std::uint32_t>& power, const std::uint8_t* picture, std::uint16_t pictureY) {
    if (Changed(firstSlot, voltage)) DrawValue(132, y, voltage, "V", kWhite);
    if (Changed(firstSlot + 1, current)) {
        DrawValue(252, y, current, "A", kCurrent);
        DrawPortPicture(16, pictureY, picture, current, 0x8410, 0x8000, kBlack);
    }
    // Stored on every pass, whether or not it is redrawn.
    power = PowerMilliwatts(current, voltage);
    if (Changed(firstSlot + 2, power)) DrawValue(372, y, power, "W", kPower);
}

void DrawReadings(const Editing& editing) {
    const std::uint32_t voltage = g_MeasVoltage;
    const std::uint32_t current = g_MeasCurrent;
    // During an edit Changed is not called, so the slot never records a reading that was not
    // drawn.
    if (editing.voltage != 0) {
        DrawValue(132, 38, g_SetVoltage, "V", kRed);
    } else if (Changed(0, voltage)) {
        // A difference of 1 mV shows the set point: with 5000 set, 4999 appears as 5000 but 4998
        // as itself.
        DrawValue(132, 38, Gap(voltage, g_SetVoltage) <= 1 ? std::uint32_t{g_SetVoltage} : voltage, "V", kWhite);
    }
    if (editing.current != 0) {
        DrawValue(252, 38, g_SetCurrent, "A", kRed);
    } else if (Changed(1, current)) {
        DrawValue(252, 38, current, "A", kCurrent);
    }
    // Uses the measured pair even while set points are displayed in its place.
    g_MeasPower = PowerMilliwatts(current, voltage);
    if (Changed(2, g_MeasPower)) DrawValue(372, 38, g_MeasPower, "W", kPower);
    DrawPorts(3, 130, g_QcVoltage, g_QcCurrent, g_QcPower, g_OsselPortQc, 124);
    DrawPorts(6, 222, g_PdVoltage, g_PdCurrent, g_PdPower, g_OsselPortPd, 216);
}

// Both pictures depend on g_OutputOn, so this is also the redraw given to ToggleOutput.
void DrawOutput() {
    DrawTerminals(8, 52, 0xFA08, 0xC618, kBlack);
    DrawOutputSwitch(8, 80, 0x07E0, 0xC104, kBlack);
}

void DrawSeparator(std::uint16_t y) {
    // Fades from white in the middle to near black at the sides: c = 0 gives 31, 63, 31 and c =
    // 239 gives 2, 4, 2 for red, green and blue. Stopping at 239 keeps the right half on the
    // panel, whose last column is 479.
    for (std::uint32_t c = 0; c < 240; ++c) {
        const auto colour = static_cast<std::uint16_t>(((255 - c) / 8) << 11 | ((2040 - 8 * c) / 32) << 5 | (255 - c) / 8);
        LcdVLine565(static_cast<std::uint16_t>(240 - c), y, 3, colour);
        LcdVLine565(static_cast<std::uint16_t>(240 + c), y, 3, colour);
    }
}

void DrawLayout() {
    // The title bar's gradient covers columns 113 to 367. At i = 127, a is 33 and the colour comes
    // to 4, 8, 16, which is exactly kTitleGround, so it runs into the flat ends filled below
    // without an edge.
    for (std::uint32_t i = 0; i < 128; ++i) {
        const std::uint32_t a = 96 - i / 2;
        const auto colour = static_cast<std::uint16_t>((a / 8) << 11 | (a / 4) << 5 | (255 - i) / 8);
        LcdVLine565(static_cast<std::uint16_t>(240 - i), 0, 20, colour);
        LcdVLine565(static_cast<std::uint16_t>(240 + i), 0, 20, colour);
    }
    LcdFill565(0, 0, 113, 20, kTitleGround);
    LcdFill565(368, 0, 112, 20, kTitleGround);
    GfxAlphaIcon565(2, 0, g_OsselWattIcon, kRed, kTitleGround, 0);
    DrawOsselText(30, 2, Text::kWattMeterTitle, kWhite, kTitleGround);
    LcdFill565(0, 20, 480, 300, kBlack);
    for (const std::uint16_t y : {108, 200, 292}) DrawSeparator(y);
    DrawSoftKey({g_OsselReturnArrow, kMirrored, 8, 26, Text::kMainMenu}, 300, kWhite, kWhite, kBlack);
    DrawSoftKey({g_OsselPower, 0, 104, 122, Text::kOutputSwitch}, 300, kWhite, kWhite, kBlack);
    DrawSoftKey({g_OsselUpArrow, 0, 200, 218, Text::kMainReset}, 300, kWhite, kWhite, kBlack);
    DrawSoftKey({g_OsselUpArrow, 0, 296, 314, Text::kQcReset}, 300, kWhite, kWhite, kBlack);
    DrawSoftKey({g_OsselUpArrow, 0, 392, 410, Text::kPdReset}, 300, kWhite, kWhite, kBlack);
    DrawBeepIndicator(420, 2, 0xC618, kTitleGround);
    DrawOutput();
    DrawModePicture(10, 24, kWhite, kBlack);
    DrawPortPicture(16, 124, g_OsselPortQc, g_QcCurrent, 0x8410, 0x8000, kBlack);
    DrawPortPicture(16, 216, g_OsselPortPd, g_PdCurrent, 0x8410, 0x8000, kBlack);
}

// The edit display starts even if the step is refused, so the user still sees the set point that
// did not move.
void TurnKnob(const KnobTurn& turn, Editing& editing) {
    (turn.which == SetPoint::kVoltage ? editing.voltage : editing.current) = kEditTicks;
    if (StepSetPointBy(StepScreen::kDigits, turn)) {
        NoteSettingChanged(10);
    } else {
        BeepMs(200);
    }
}

void ToggleLock(SharedValue<std::uint8_t>& lock) {
    lock = lock != 0 ? 0 : 1;
    BeepMs(200);
}

// The zeros appear with the next second tick, when the counters are drawn again.
void Reset(const WattMeterRow& row) {
    ResetCounters(row);
    KeyBeep();
}

}  // namespace

}  // namespace ossel

std::int32_t OsselWattMeterScreen() {
    using namespace ossel;
    // Every 32-bit slot becomes kEmptiedSlot, a value CacheKey never returns, so each reading
    // counts as changed at first.
    g_DisplayCache.fill(0xFF);
    Editing editing;
    DrawLayout();
    for (;;) {
        // The countdown runs before the readings, so an edit that ends in this pass can give way
        // to the measured value at once.
        if (TakeTick(g_Tick100ms)) {
            CountDownEdit(editing.voltage, 0);
            CountDownEdit(editing.current, 1);
        }
        if (TakeTick(g_SecondTick)) {
            DrawBlinkingClock(440, 2, kWhite, kTitleGround);
            for (const WattMeterRow* row : {&kMainRow, &kQcRow, &kPdRow}) DrawCounters(*row);
        }
        // A turned knob shows its new set point here too, at the next half-second tick rather than
        // immediately.
        if (TakeTick(g_Tick500ms)) DrawReadings(editing);
        const std::uint8_t key = PopKey();
        // Unlike the Shorter screen, nothing has to be restored before returning.
        if (key == KEY_F1) return SCREEN_RET_MENU;
        if (const auto held = HeldSoftKeyResult(key)) return *held;
        if (const auto turn = KnobTurnOf(key)) TurnKnob(*turn, editing);
        switch (key) {
            case KEY_F2: ToggleOutput(DrawOutput); break;
            case KEY_F3: Reset(kMainRow); break;
            case KEY_F4: Reset(kQcRow); break;
            case KEY_F5: Reset(kPdRow); break;
            // Each knob's push toggles the other knob's lock here.
            case KEY_KNOB1_PUSH:
            case KEY_KNOB1_HOLD: ToggleLock(g_KnobLock); break;
            case KEY_KNOB2_PUSH:
            case KEY_KNOB2_HOLD: ToggleLock(g_UpperKnobLock); break;
            default: break;
        }
        PresentLcdOssel();
        if (ScreenMustLeave(g_LcdPortOssel)) return 0;
    }
}
