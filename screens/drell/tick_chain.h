#pragma once

#include <functional>

#include "screens/drell/meas_readouts.h"
#include "screens/drell/port_readouts.h"
#include "screens/drell/set_field_places.h"
#include "screens/drell/soft_keys.h"
#include "screens/drell/tester_readout.h"

// The tick work of the Needle/Wave, Digital and NeedleMeter screens: of the raised flags the
// first in the order 20 ms, 100 ms, 200 ms, 500 ms, second is served and cleared.
struct DrellTickChain {
    const DrellSoftKeyBar& bar;  // its highlight counts down on 100 ms
    const DrellTesterPlace& tester;
    const DrellMeasPlace& meas;
    const DrellPortPlaces& ports;
    const DrellChargingFrames* charging;    // may be null
    const DrellSetFieldPlaces* clockFields;  // null: no clock
    const DrellSetFieldPlaces& setFields;    // followed on 500 ms
};

struct DrellTickState {
    DrellKeyHighlight& highlight;
    DrellTesterState& tester;
    DrellMeasState& meas;
};

// `every20ms` (may be empty) is the screen's own 20 ms work.
void DrellServeTickChain(const DrellTickChain& chain, const DrellTickState& state,
                         const std::function<void()>& every20ms);
