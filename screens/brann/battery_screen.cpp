/*
 * Plots one channel's current as a moving curve and shows that channel's voltage and current below
 * it. Channel, pause flag, scroll, write index and sample ring live in g_BrannState, and the
 * drawing functions read them there. Erasing means drawing the same thing again in the background
 * colour, so old curves and labels must be removed before the state they came from changes. While
 * running, each 20 ms tick adds a sample; while paused the ring stands still and the knob moves
 * the window through it. Readings are redrawn on change, through two cache slots that
 * ClearReadings empties.
 */
#include "screens/brann/battery_screen.h"

#include <array>
#include <cstring>

#include "gfx/alpha_565.h"
#include "gfx/generated_assets.h"
#include "gfx/lines_565.h"
#include "gfx/text_565.h"
#include "lcd/display_cache.h"
#include "lcd/display_ports.h"
#include "lcd/key_queue.h"
#include "lcd/panel.h"
#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "lcd/tick_flags.h"
#include "screens/brann/battery_curve.h"
#include "screens/brann/brann_screen_state.h"
#include "screens/brann/furniture.h"
#include "screens/brann/readouts.h"
#include "screens/common/chart_window.h"
#include "screens/common/crossed_speaker.h"
#include "screens/common/key_codes.h"
#include "screens/common/screen_pass.h"

namespace brann {

namespace {

constexpr std::uint16_t kGround = 0x2104;
constexpr std::uint16_t kGrid = 0x4208;
constexpr std::uint16_t kCurveInk = 0xF800;
constexpr std::uint16_t kChartHeight = 180;
constexpr std::uint16_t kWithinMillivolts = 5;
constexpr std::size_t kTimeLabels = 7;

// The order is also that of kChannelPictures, and kChannelCount sizes that table and wraps the
// channel key.
enum BatteryChannel : std::uint32_t { kMain, kCable, kQc, kPd, kChannelCount };
// Offsets of two 16-bit slots, hence 2 apart.
enum Slot : std::size_t { kVoltageSlot = 0, kCurrentSlot = 2 };

const Readout kVoltageReadout{64, 198, k12x17Readout, ReadoutFormat::kMilli3, "V"};
const Readout kCurrentReadout{134, 198, k12x17Readout, ReadoutFormat::kMilli3, "A"};

const std::array<const std::uint8_t*, kChannelCount> kChannelPictures = {g_OsselTerminals, g_OsselUsbPlug,
                                                                         g_OsselPortQc, g_OsselPortPd};

// Main and cable have an output flag that Switch can toggle here. For the other two channels the
// switch key is neither drawn nor obeyed.
bool Switchable() { return g_BrannState.batteryChannel == kMain || g_BrannState.batteryChannel == kCable; }

std::uint32_t ChannelCurrent() {
    switch (g_BrannState.batteryChannel) {
        case kCable: return g_CableCurrent;
        case kQc: return g_QcCurrent;
        case kPd: return g_PdCurrent;
        default: return g_MeasCurrent;
    }
}

void DrawGridDots() {
    for (std::uint16_t i = 1; i <= 8; ++i) {
        const auto y = static_cast<std::uint16_t>(20 * i);
        for (std::uint16_t j = 0; j < 30; ++j) LcdPlot565(static_cast<std::uint16_t>(10 * j + 20), y, kGrid);
        // The next dot of the 10 px pitch would be x 320, one past the chart's right edge, so the
        // last one is set at 319.
        LcdPlot565(319, y, kGrid);
    }
}

void DrawChart() {
    LcdFill565(0, 0, 320, kChartHeight, kBlack);
    DrawGridDots();
    // Red labels are amperes on the coarse upper scale, the white ones below are milliamperes on
    // the fine scale. Each stands around its grid line: 1000 mA falls on row 59, next to the dots
    // at row 60, and its label starts at row 54.
    UseBrannText(kRed, kBlack, kFont6x12);
    GfxText565(2, 14, "2.0");
    GfxText565(2, 34, "1.5");
    GfxText565(2, 54, "1.0");
    GfxTextTransparent565(2, 74, "0.5");
    UseBrannText(kWhite, kBlack, kFont6x12);
    GfxText565(2, 94, "400");
    GfxText565(2, 114, "300");
    GfxText565(2, 134, "200");
    GfxText565(2, 154, "100");
}

// Joins the 300 samples of the window with 299 lines, from x 20 to x 319. Called with black it
// removes the curve, provided that write index, scroll and samples are still those it was drawn
// with.
void DrawCurve(std::uint16_t ink) {
    std::size_t at = CurveWindowStart(g_BrannState.batteryWrite, g_BrannState.batteryScroll);
    for (std::size_t k = 0; k + 1 < kCurveWindow; ++k) {
        const std::size_t next = (at + 1) % kCurveSamples;
        GfxLine565(static_cast<std::uint16_t>(20 + k), CurveRow(g_BrannState.batteryCurve[at]),
                   static_cast<std::uint16_t>(21 + k), CurveRow(g_BrannState.batteryCurve[next]), ink);
        at = next;
    }
}

void EraseCurve() {
    DrawCurve(kBlack);
    // The black lines also wipe the grid dots they cross.
    DrawGridDots();
}

void DrawTimeAxis(std::uint16_t ink) {
    // Drawing in the ground colour makes the labels vanish, as long as the scroll is still the one
    // they show.
    UseBrannText(ink, kGround, kFont6x12);
    for (std::size_t i = 0; i + 1 < kTimeLabels; ++i) {
        const ChartTimeLabel label = ChartTimeLabelOf(g_BrannState.batteryScroll, i, kTimeLabels);
        GfxText565(label.x, 181, label.text.data());
    }
    const ChartTimeLabel last = ChartTimeLabelOf(g_BrannState.batteryScroll, kTimeLabels - 1, kTimeLabels);
    // The last label is set against the right edge by its length at 6 px a character: two
    // characters start at x 308.
    GfxText565(static_cast<std::uint16_t>(320 - 6 * std::strlen(last.text.data())), 181, last.text.data());
}

void DrawChannelPicture() {
    LcdFill565(2, 196, 60, 24, kGround);
    GfxAlphaIcon565(2, 196, kChannelPictures[g_BrannState.batteryChannel], 0xC000, kGround, 0);
}

void DrawSoftKeys() {
    // The whole row is cleared first, so the switch key disappears when the new channel has none
    // and the longer of two labels leaves no remains.
    LcdFill565(0, kSoftKeyRow, 320, 20, kGround);
    const bool paused = g_BrannState.batteryPaused != 0;
    const std::array<SoftKey, 4> keys = {{
        {g_OsselReturnArrow, kMirrored, 4, kSoftKeyRow, Text::kReturn},
        {g_BrannEditArrow, 0, 84, kSoftKeyRow, Text::kChannelKey},
        {g_OsselPower, 0, 164, kSoftKeyRow, Text::kSwitch},
        {paused ? g_BrannPlay : g_BrannPause, 0, 244, kSoftKeyRow, paused ? Text::kPlay : Text::kPause},
    }};
    for (std::size_t k = 0; k < keys.size(); ++k) {
        if (k == 2 && !Switchable()) continue;
        DrawSoftKeyIcon(keys[k], kWhite, kGround);
        DrawCentredText(static_cast<std::uint16_t>(80 * k + 56), kSoftKeyRow, TextOf(keys[k].label), kWhite, kGround);
    }
}

void DrawLayout() {
    LcdFill565(0, kChartHeight, 320, 40, kGround);
    DrawChart();
    GfxAlphaIcon565(300, 200, g_OsselSpeaker, kBlack, kGround, 0);
    if (g_BeepOn == 0) DrawSpeakerCross565(308, 200, SpeakerCross::kNarrow, 0x8000);
    DrawSoftKeys();
    DrawChannelPicture();
    DrawTimeAxis(kWhite);
}

void DrawReadings() {
    std::uint16_t voltage = 0;
    std::uint16_t current = 0;
    switch (g_BrannState.batteryChannel) {
        case kMain:
            // An output that is off leaves the area as ClearReadings left it. The QC and PD
            // channels have no such test and are shown at all times.
            if (g_OutputOn == 0) return;
            voltage = ShownVoltage(g_MeasVoltage, g_SetVoltage, kWithinMillivolts);
            // The main current is wider than the 16-bit slot, so it is capped at 65535 as for the
            // curve.
            current = CurveSample(g_MeasCurrent);
            break;
        case kCable:
            if (g_CableOutputOn == 0) return;
            voltage = ShownVoltage(g_CableVoltage, g_CableSetVoltage, kWithinMillivolts);
            current = g_CableCurrent;
            break;
        case kQc:
            voltage = g_QcVoltage;
            current = g_QcCurrent;
            break;
        default:
            voltage = g_PdVoltage;
            current = g_PdCurrent;
            break;
    }
    if (MovedU16(kVoltageSlot, voltage, 0)) DrawReadout(kVoltageReadout, voltage, 0xFFE0, kGround);
    if (MovedU16(kCurrentSlot, current, 0)) DrawReadout(kCurrentReadout, current, 0x07FF, kGround);
}

void Sample() {
    // Goes first, because the old curve can be redrawn in black just while the write index and the
    // ring are unchanged.
    EraseCurve();
    g_BrannState.batteryWrite = static_cast<std::uint16_t>((g_BrannState.batteryWrite + 1u) % kCurveSamples);
    g_BrannState.batteryCurve[g_BrannState.batteryWrite] = CurveSample(ChannelCurrent());
    DrawCurve(kCurveInk);
}

// Resuming starts afresh: the labels go back to the newest window, the chart is wiped whole and
// the ring is zeroed, since samples from before the pause would otherwise join directly onto those
// after it. DrawSoftKeys comes after the flag has changed, because it picks the icon and label
// from it.
void PlayOrPause() {
    if (g_BrannState.batteryPaused != 0) {
        g_BrannState.batteryPaused = 0;
        LcdFill565(2, 182, 318, 12, kGround);
        g_BrannState.batteryScroll = 0;
        DrawTimeAxis(kWhite);
        DrawChart();
        g_BrannState.batteryCurve.fill(0);
        DrawCurve(kCurveInk);
    } else {
        g_BrannState.batteryPaused = 1;
        g_BrannState.batteryScroll = 0;
    }
    DrawSoftKeys();
    KeyBeep();
}

// While running, a turn of the knob just beeps. While paused, each step moves the window by one
// second, and at either end the turn is ignored.
void Scroll(bool back) {
    if (g_BrannState.batteryPaused == 0) {
        KeyBeep();
        return;
    }
    // Scroll 114 moves back 114 * 50 = 5700 samples, which with the 300 in the window spans the
    // whole ring of 6000.
    if (back ? g_BrannState.batteryScroll >= kCurveLongestScroll : g_BrannState.batteryScroll == 0) return;
    // Curve and labels are removed with the old scroll, then drawn with the new one; changing it
    // earlier would leave the old pixels standing.
    EraseCurve();
    DrawTimeAxis(kGround);
    g_BrannState.batteryScroll =
        static_cast<std::uint16_t>(back ? g_BrannState.batteryScroll + 1 : g_BrannState.batteryScroll - 1);
    DrawTimeAxis(kWhite);
    DrawCurve(kCurveInk);
}

// A channel's readings go when it changes or its output switches: an output that is off shows
// none, and one that comes on shows its own on the next 500 ms tick.
void ClearReadings() {
    ClearReadout(kVoltageReadout, kGround);
    ClearReadout(kCurrentReadout, kGround);
    // Without this, a new reading equal to the cached one would count as unchanged and the blanked
    // area would stay empty.
    g_DisplayCache.fill(0xFF);
}

void Switch() {
    if (!Switchable()) return;
    ToggleOutput(g_BrannState.batteryChannel == kMain ? g_OutputOn : g_CableOutputOn);
    g_SaveDelay = kSaveDelay;
    KeyBeep();
    ClearReadings();
}

}  // namespace

}  // namespace brann

std::int32_t BrannBatteryScreen() {
    using namespace brann;
    // The state persists between visits, so it is brought into range first: the channel indexes
    // the picture table, and write index and scroll place the window in the ring.
    if (g_BrannState.batteryChannel >= kChannelCount) g_BrannState.batteryChannel = kMain;
    if (g_BrannState.batteryScroll > kCurveLongestScroll) g_BrannState.batteryScroll = 0;
    g_BrannState.batteryWrite = static_cast<std::uint16_t>(g_BrannState.batteryWrite % kCurveSamples);
    g_BrannState.batteryCurve.fill(0);
    g_DisplayCache.fill(0xFF);
    DrawLayout();
    for (;;) {
        // No work here runs on the 100 ms tick; it is cleared on each pass so that it does not
        // stay pending.
        g_Tick100ms = 0;
        // The pause flag is tested first, so a paused screen neither takes the 20 ms tick nor adds
        // samples.
        if (g_BrannState.batteryPaused == 0 && TakeTick(g_Tick20ms)) Sample();
        if (TakeTick(g_SecondTick)) DrawBlinkingClock(256, 200, kWhite, kGround);
        if (TakeTick(g_Tick500ms)) DrawReadings();
        switch (PopKey()) {
            case KEY_F1: return 0;
            case KEY_F2_HOLD: return 4;
            case KEY_F3_HOLD: return 3;
            case KEY_F4_HOLD: return 8;
            case KEY_F2:
                // The channel changes before the redraws, since picture and soft keys both depend
                // on it. After PD, 3 + 1 wraps to the main output.
                g_BrannState.batteryChannel = (g_BrannState.batteryChannel + 1) % kChannelCount;
                ClearReadings();
                DrawChannelPicture();
                DrawSoftKeys();
                break;
            case KEY_F3: Switch(); break;
            case KEY_F4: PlayOrPause(); break;
            case KEY_KNOB1_RIGHT: Scroll(false); break;
            case KEY_KNOB1_LEFT: Scroll(true); break;
            case KEY_KNOB1_PUSH: KeyBeep(); break;
            default: break;
        }
        PresentLcdBrann();
        if (ScreenMustLeave(g_LcdPortBrann)) return 0;
    }
}
