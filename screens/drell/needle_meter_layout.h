#pragma once

#include "screens/drell/meas_readouts.h"
#include "screens/drell/port_readouts.h"
#include "screens/drell/set_field_places.h"
#include "screens/drell/set_point_keys.h"
#include "screens/drell/soft_keys.h"
#include "screens/drell/tester_readout.h"

// The NeedleMeter screen's places: the big current dial, the port and tester column and the
// measured and set values along the bottom.
extern const DrellMeasPlace kNeedleMeterMeasPlace;
extern const DrellPortPlaces kNeedleMeterPortPlaces;
extern const DrellTesterPlace kNeedleMeterTesterPlace;
extern const DrellSoftKeyBar kNeedleMeterSoftKeys;
extern const DrellSetFieldPlaces kNeedleMeterSetFields;
extern const DrellSetPointScreen kNeedleMeterSetPoints;

extern DrellTesterState g_NeedleMeterTester;

void DrellNeedleMeterLayout();
void DrellDrawBigDial();
