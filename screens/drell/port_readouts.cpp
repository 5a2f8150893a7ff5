#include "screens/drell/port_readouts.h"

#include "gfx/digit_fonts_rgb.h"
#include "gfx/generated_assets.h"
#include "gfx/image_565.h"
#include "lcd/number_formatters.h"
#include "lcd/panel.h"
#include "lcd/shared_readings.h"
#include "screens/drell/readout_slots.h"

namespace {

namespace slots = drell::readout_slots;

// What the power slot holds while the power is not shown; no port power comes near it.
constexpr std::uint32_t kPowerNotShown = 0xFFFFFFFF;
// The widest text, four digits, the point and the unit in the 12 x 16 digits.
constexpr std::uint16_t kFieldWidth = 4 * 12 + 8 + 12;
constexpr std::uint16_t kFieldHeight = 16;
constexpr COLORREF kVoltageColour = 0xFFFFFF;
constexpr COLORREF kCurrentColour = 0x00FF00;
constexpr COLORREF kPowerColour = 0x4040FF;

struct PortReadings {
    std::uint16_t voltage;
    std::uint16_t current;
    platform::SharedValue<std::uint32_t>* power;
};

// Every change is drawn: a field that kept a reading a few mV off would stay off for as long
// as the port held still.
bool Changed(slots::Slot slot, std::uint32_t value) { return slots::Drawn(slot) != value; }

PortReadings ReadingsOf(std::size_t port) {
    switch (port) {
        case 0: return {g_QcVoltage, g_QcCurrent, &g_QcPower};
        case 1: return {g_Pd1Voltage, g_Pd1Current, &g_Pd1Power};
        default: return {g_Pd2Voltage, g_Pd2Current, &g_Pd2Power};
    }
}

void DrawField(const DrellPortPlace& place, std::uint16_t y, std::uint32_t value, const char* unit, COLORREF colour,
               bool shown) {
    LcdFillRgb(place.x, y, kFieldWidth, kFieldHeight, place.background);
    if (!shown) return;
    char text[24];
    FormatMilli4Clamped(text, sizeof text, value, unit);
    Gfx12x16DigitsRgb(place.x, y, text, colour, place.background);
}

const std::uint8_t* const kChargingFrames[] = {g_DrellCharging0, g_DrellCharging1, g_DrellCharging2,
                                                g_DrellCharging3, g_DrellCharging4};
constexpr std::uint16_t kFrameWidth = 40;
constexpr std::uint16_t kFrameHeight = 41;

// Runs before the port's activity mark moves: a port that just fell idle clears its frame once.
void DrawCharging(std::size_t port, const DrellPortPlace& place, const DrellChargingFrames& charging,
                  std::uint16_t current) {
    if (current > kDrellPortActiveAbove) {
        GfxImageBgr565(charging.x[port], charging.y[port], kChargingFrames[*charging.counter % 5], place.background, 0);
    } else if (g_PortActive[port] == 1) {
        const DrellBox box{charging.x[port], charging.y[port], kFrameWidth, kFrameHeight};
        DrellClear(box, place.background);
        DrellRestoreRoundCorners(charging.panels[port], box, place.background);
    }
}

void DrawPort(std::size_t port, const DrellPortPlace& place, const DrellChargingFrames* charging) {
    const slots::PortSlots& s = slots::kPorts[port];
    const PortReadings r = ReadingsOf(port);
    const bool shown = port == 0 ? r.current > kDrellPortActiveAbove : r.current != 0;
    if (Changed(s.voltage, r.voltage)) {
        slots::NoteDrawn(s.voltage, r.voltage);
        DrawField(place, place.voltageY, r.voltage, "V", kVoltageColour, true);
    }
    if (Changed(s.current, r.current)) {
        slots::NoteDrawn(s.current, r.current);
        DrawField(place, place.currentY, r.current, "A", kCurrentColour, shown);
    }
    const std::uint32_t power = std::uint32_t{r.voltage} * r.current / 1000;
    *r.power = power;
    // The power comes and goes with the current, also when its value stays.
    const std::uint32_t shownPower = shown ? power : kPowerNotShown;
    if (Changed(s.power, shownPower)) {
        slots::NoteDrawn(s.power, shownPower);
        DrawField(place, place.powerY, power, "W", kPowerColour, shown);
    }
    if (charging != nullptr) DrawCharging(port, place, *charging, r.current);
    g_PortActive[port] = r.current > kDrellPortActiveAbove ? 1 : 0;
}

}  // namespace

void DrellPortReadouts(const DrellPortPlaces& places, const DrellChargingFrames* charging) {
    if (charging != nullptr) ++*charging->counter;
    for (std::size_t port = 0; port < kDrellPortCount; ++port) DrawPort(port, places[port], charging);
}
