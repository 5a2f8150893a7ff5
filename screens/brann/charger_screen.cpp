/*
 * Runs the two fast-charge pages with one loop, given a Page that says which port is shown large
 * and which in small print. A pass draws the readings that moved, moves the needle, takes one key,
 * then presents the panel and asks whether to leave. The display cache remembers the figures last
 * drawn and g_BrannState holds the needle position, so both are reset on entry, around the full
 * repaint.
 */
#include "screens/brann/charger_screen.h"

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
#include "screens/brann/needle_source.h"
#include "screens/brann/readouts.h"
#include "screens/common/key_codes.h"
#include "screens/common/needle_meter.h"
#include "screens/common/screen_pass.h"

namespace brann {

namespace {

constexpr std::uint16_t kGround = 0x2C06;
constexpr std::uint16_t kPortHighMillivolts = 6000;

// One port's shared values; needle is a function because the two ports keep their needle reading
// in different places, an array element for one and a single value for the other.
struct Port {
    SharedValue<std::uint16_t>* voltage;
    SharedValue<std::uint16_t>* current;
    std::uint16_t (*needle)();
    SharedValue<std::uint32_t>* power;
    const std::uint8_t* picture;
};

const Port kQc{&g_QcVoltage, &g_QcCurrent, [] { return std::uint16_t{g_QcAux[1]}; }, &g_QcPower, g_OsselPortQc};
const Port kPd{&g_PdVoltage, &g_PdCurrent, [] { return std::uint16_t{g_PdNeedle}; }, &g_PdPower, g_OsselPortPd};

struct Page {
    const Port& port;
    const Port& other;
    const char* otherMark;
};

// Byte offsets into the display cache: the two 16-bit readings take bytes 0 to 3, so the 32-bit
// power starts at 4 and ends at 7.
enum Slot : std::size_t { kVoltageSlot = 0, kCurrentSlot = 2, kPowerSlot = 4 };  // power 32-bit

const Readout kVoltageReadout{10, 166, k28x30Readout, ReadoutFormat::kMilli4, "V"};
const Readout kCurrentReadout{170, 166, k28x30Readout, ReadoutFormat::kMilli4, "A"};
const Readout kPowerReadout{240, 212, k12x16Readout, ReadoutFormat::kMilli4, "W"};

void DrawLayout(const Page& page, const NeedleMeter& meter) {
    LcdFill565(0, 0, 320, 156, kWhite);
    DrawLogo(kTitleRed, kWhite);
    LcdFill565(0, 156, 320, 84, kGround);
    DrawCentredText(40, kSoftKeyRow, TextOf(Text::kReturn), kWhite, kGround);
    GfxAlphaIcon565(32, 200, g_OsselReturnArrow, kWhite, kGround, 0);
    DrawCentredText(120, kSoftKeyRow, TextOf(Text::kScale), kWhite, kGround);
    GfxAlphaIcon565(112, 200, g_BrannSun, kWhite, kGround, 0);
    DrawBeepIndicator(300, 0, 0x8410, kWhite);
    DrawBlinkingClock(256, 0, kBlack, kWhite);
    DrawNeedleBase(meter);
    GfxAlphaIcon565(138, 130, page.port.picture, kBlack, kWhite, 0);
    DrawNeedleScale(meter, g_MeterScale, ScaleName());
    DrawBrannText(192, 134, page.otherMark, 0x0010, kWhite);
}

void DrawReadings(const Page& page) {
    const std::uint16_t voltage = *page.port.voltage;
    const std::uint16_t current = *page.port.current;
    if (MovedU16(kVoltageSlot, voltage, 0)) DrawReadout(kVoltageReadout, voltage, kWhite, kGround);
    if (MovedU16(kCurrentSlot, current, 0)) DrawReadout(kCurrentReadout, current, 0x001F, kGround);
    // Works from the copies taken above, so the power matches the voltage and current just
    // compared even if the shared values change meanwhile.
    const std::uint32_t power = PowerMilliwatts(voltage, current);
    *page.port.power = power;
    if (MovedU32(kPowerSlot, power, 0)) DrawReadout(kPowerReadout, power, 0xFFE0, kGround);
    char text[16];
    const std::uint16_t otherVoltage = *page.other.voltage;
    FormatMilli3(text, sizeof text, otherVoltage, "V");
    // Exactly 6000 mV stays black and 6001 turns red. This small print has no cache slot and is
    // drawn on every pass.
    DrawBrannText(228, 134, text, otherVoltage > kPortHighMillivolts ? kRed : kBlack, kWhite);
    FormatMilli3(text, sizeof text, *page.other.current, "A");
    DrawBrannText(272, 134, text, kBlack, kWhite);
}

std::int32_t RunChargerScreen(const Page& page) {
    NeedleTables tables = EnterNeedleTables();
    const NeedleMeter meter{&tables, &kBrannChargerNeedleStyle};
    // Bytes of 0xFF make the remembered figures 0xFFFF and 0xFFFFFFFF, so ordinary readings count
    // as moved and are drawn on the first pass.
    g_DisplayCache.fill(0xFF);
    DrawLayout(page, meter);
    // The repaint has wiped the needle of the last visit, so its stored position must not be used.
    g_BrannState.chargerNeedle = kNeedleNone;
    for (;;) {
        if (TakeTick(g_SecondTick)) DrawBlinkingClock(256, 0, kBlack, kWhite);
        DrawReadings(page);
        MoveNeedle(meter, g_MeterScale, g_BrannState.chargerNeedle, NeedlePosition(g_MeterScale, page.port.needle()));
        g_Tick100ms = 0;
        const std::uint8_t key = PopKey();
        if (key == KEY_F1) return 0;
        if (const auto held = HeldSoftKeyResult(key)) return *held;
        if (key == KEY_F2) {
            NextScale(meter, g_BrannState.chargerNeedle);
        }
        PresentLcdBrann();
        if (ScreenMustLeave(g_LcdPortBrann)) return 0;
    }
}

}  // namespace

}  // namespace brann

std::int32_t BrannQcScreen() { return brann::RunChargerScreen({brann::kQc, brann::kPd, "PD->"}); }
std::int32_t BrannPdScreen() { return brann::RunChargerScreen({brann::kPd, brann::kQc, "QC->"}); }
