// Every BQN5214D readout of a measured current or power, at readings from a milliamp to past
// a kilowatt: a value is drawn in its field as a steady visit draws it, whatever was shown
// before, and nothing of it lies right of the field.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/bqn5214/charger_screen.h"
#include "screens/bqn5214/digits_screen.h"
#include "screens/bqn5214/needle_screen.h"
#include "screens/bqn5214/wattmeter_screen.h"
#include "screens/bqn5214/wave_screen.h"
#include "screens/common/readout_field.h"
#include "tests/screens/bqn5214/fixture.h"

namespace {

using namespace bqn5214_test;
using testing_support::kTick500ms;

constexpr std::uint16_t kVoltage = 10000;  // mV, so the main power is current x 10 mW
constexpr std::uint16_t kNavy = 0x0210;    // the QC3.0 screen's channel colour

void SetMain(std::uint32_t milliamps) { g_MeasCurrent = milliamps; }
void SetQc(std::uint32_t milliamps) { g_QcCurrent = static_cast<std::uint16_t>(milliamps); }
void SetPd(std::uint32_t milliamps) { g_Pd1Current = static_cast<std::uint16_t>(milliamps); }

// Every field here holds a FormatMilli4 text and its unit.
int FieldWidth(const ReadoutFont& font) { return ReadoutWidth(font, ReadoutFormat::kMilli4, "W"); }

struct Field {
    const char* name;
    SCREEN_FUNC screen;
    void (*set)(std::uint32_t milliamps);
    bool sixteenBit;  // a port current
    int x, y, w, h;
    std::uint16_t ground;
};

const Field kFields[] = {
    {"needle current", BQN5214NeedleScreen, SetMain, false, 80, 208, FieldWidth(k20x22Readout), 22, 0x0000},
    {"needle power", BQN5214NeedleScreen, SetMain, false, 220, 208, FieldWidth(k20x22Readout), 22, 0x0000},
    {"needle qc current", BQN5214NeedleScreen, SetQc, true, 400, 149, FieldWidth(k12x16Readout), 16, 0x0000},
    {"needle pd power", BQN5214NeedleScreen, SetPd, true, 400, 268, FieldWidth(k12x16Readout), 16, 0x0000},
    {"digits current", BQN5214DigitsScreen, SetMain, false, 132, 110, FieldWidth(k32x43Readout), 43, 0x0000},
    {"digits power", BQN5214DigitsScreen, SetMain, false, 132, 170, FieldWidth(k32x43Readout), 43, 0x0000},
    {"digits pd current", BQN5214DigitsScreen, SetPd, true, 400, 228, FieldWidth(k12x16Readout), 16, 0x0000},
    {"wave current", BQN5214WaveScreen, SetMain, false, 332, 281, FieldWidth(k12x17Readout), 17, 0x0000},
    {"wattmeter current", BQN5214WattMeterScreen, SetMain, false, 252, 38, FieldWidth(k16x23Readout), 23, 0x0000},
    {"wattmeter power", BQN5214WattMeterScreen, SetMain, false, 372, 38, FieldWidth(k16x23Readout), 23, 0x0000},
    {"wattmeter qc current", BQN5214WattMeterScreen, SetQc, true, 252, 130, FieldWidth(k16x23Readout), 23, 0x0000},
    {"wattmeter pd power", BQN5214WattMeterScreen, SetPd, true, 372, 222, FieldWidth(k16x23Readout), 23, 0x0000},
    {"qc current", BQN5214QcScreen, SetQc, true, 360, 108, FieldWidth(k16x23Readout), 23, 0xFFFF},
    {"qc power", BQN5214QcScreen, SetQc, true, 360, 280, FieldWidth(k16x23Readout), 23, kNavy},
};

// mA: a milliamp, a fraction of an amp, tens of amps, and the workbench's 150 A.
constexpr std::uint32_t kCurrents[] = {1, 523, 12345, 150000};
constexpr std::uint32_t kPortCurrents[] = {1, 523, 12345, 60000};

struct ReadoutHarness : Harness {
    ReadoutHarness() {
        g_SetVoltage = 5000;
        g_SetCurrent = 9000;  // far from every current shown, so none shows the set point
        g_MeasVoltage = kVoltage;
        g_QcVoltage = kVoltage;
        g_Pd1Voltage = kVoltage;
        g_MeasCurrent = 0;
        g_QcCurrent = 0;
        g_Pd1Current = 0;
    }
};

platform::Canvas Shown(const Field& field, const std::uint32_t* before, std::uint32_t now) {
    ReadoutHarness h;
    int pass = 1;
    if (before != nullptr) {
        h.at(pass++).then([&field, before] { field.set(*before); }).ticks(kTick500ms);
    }
    h.at(pass++).then([&field, now] { field.set(now); }).ticks(kTick500ms);
    h.at(pass).snapshot().stopRun();
    h.run(field.screen);
    return h.snapshots().at(0);
}

TEST(BQN5214ReadoutFields, EachValueFillsItsFieldAsASteadyVisitDrawsItWhateverCameBefore) {
    constexpr int kRightOfField = 6;
    for (const Field& field : kFields) {
        const auto& currents = field.sixteenBit ? kPortCurrents : kCurrents;
        for (const std::uint32_t now : currents) {
            SCOPED_TRACE(std::string(field.name) + " at " + std::to_string(now) + " mA");
            const platform::Canvas steady = Shown(field, nullptr, now);
            EXPECT_EQ(CountColour(steady, field.x + field.w, field.y, kRightOfField, field.h, field.ground),
                      kRightOfField * field.h)
                << "ink right of the field";
            for (const std::uint32_t before : currents) {
                if (before == now) continue;
                SCOPED_TRACE(std::to_string(before) + " mA before");
                const platform::Canvas changed = Shown(field, &before, now);
                EXPECT_EQ(DifferingPixels(steady, changed, field.x, field.y, field.w + kRightOfField, field.h), 0);
            }
        }
    }
}

}  // namespace
