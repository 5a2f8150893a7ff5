#pragma once

#include <array>
#include <cstdint>

#include "screens/drell/meas_readouts.h"
#include "screens/drell/port_readouts.h"
#include "screens/drell/set_field_places.h"
#include "screens/drell/set_point_keys.h"
#include "screens/drell/soft_keys.h"
#include "screens/drell/tester_readout.h"

// The Needle/Wave screen's places and pictures: the small current meter, the set panel, the
// trace of the newest 575 output-current samples, the ports and the tester.
extern const DrellMeasPlace kNeedleWaveMeasPlace;
extern const DrellPortPlaces kNeedleWavePortPlaces;
extern const DrellTesterPlace kNeedleWaveTesterPlace;
extern const DrellSoftKeyBar kNeedleWaveSoftKeys;
extern const DrellSetFieldPlaces kNeedleWaveSetFields;
extern const DrellSetPointScreen kNeedleWaveSetPoints;

extern DrellTesterState g_NeedleWaveTester;

constexpr std::size_t kNeedleWaveTracePoints = 575;
using DrellNeedleWaveTrace = std::array<std::uint16_t, kNeedleWaveTracePoints>;
constexpr std::uint16_t kNeedleWaveTraceRest = 202;

void DrellNeedleWaveLayout();
void DrellDrawMeterFace();
// The trace panel's parts, by flag: the frame and units, the dot grid, the current labels and
// the voltage labels.
enum DrellWaveAxes : unsigned {
    kDrellAxesFrame = 1,
    kDrellAxesGrid = 2,
    kDrellAxesCurrent = 4,
    kDrellAxesVoltage = 8,
    kDrellAxesAll = 15,
};
void DrellDrawWaveAxes(unsigned flags);
void DrellDrawTimeAxis();
// Erases the old trace, draws the grid again and the window the history's browse offset gives.
void DrellDrawNeedleWaveTrace(DrellNeedleWaveTrace& rows);
