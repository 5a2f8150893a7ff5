#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "screens/drell/meas_readouts.h"
#include "screens/drell/set_field_places.h"
#include "screens/drell/set_point_keys.h"
#include "screens/drell/soft_keys.h"
#include "screens/drell/texts.h"

// The Wave OSC screen's places, and its trace of the newest output-current samples.
extern const DrellMeasPlace kWaveMeasPlace;
extern const DrellSoftKeyBar kWaveSoftKeys;
extern const DrellSetFieldPlaces kWaveSetFields;
extern const DrellSetPointScreen kWaveSetPoints;

constexpr std::size_t kWaveTracePoints = 120;

struct DrellWaveTrace {
    std::array<std::uint16_t, kWaveTracePoints> rows;
    std::optional<drell::Text> status;  // the status text last drawn
    DrellWaveTrace() { rows.fill(369); }
};

void DrellWaveLayout();
void DrellDrawWaveCurrentLabels();
void DrellDrawWaveVoltageLabels();
// Erases the old trace, draws the grid and the newest window and the status text.
void DrellDrawWaveTrace(DrellWaveTrace& trace);
