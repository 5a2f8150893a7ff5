#pragma once

#include "screens/drell/meas_readouts.h"
#include "screens/drell/set_field_places.h"
#include "screens/drell/set_point_keys.h"
#include "screens/drell/soft_keys.h"

// The WattMeter screen's places.
extern const DrellMeasPlace kWattMeterMeasPlace;
extern const DrellSoftKeyBar kWattMeterSoftKeys;
extern const DrellSetFieldPlaces kWattMeterSetFields;
extern const DrellSetPointScreen kWattMeterSetPoints;

void DrellWattMeterLayout();
// Each port's voltage, current and power, drawn whenever they changed at all.
void DrellWattMeterPortReadouts();
