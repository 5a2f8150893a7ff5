/*
 * Declares the tables that place the Digital screen's readouts, fields and keys, together with the
 * one changeable tester state.
 */
#pragma once

#include "screens/drell/meas_readouts.h"
#include "screens/drell/port_readouts.h"
#include "screens/drell/set_field_places.h"
#include "screens/drell/set_point_keys.h"
#include "screens/drell/soft_keys.h"
#include "screens/drell/tester_readout.h"

// The Digital screen's places, and the state it keeps while it runs.
extern const DrellMeasPlace kDigitalMeasPlace;
extern const DrellPortPlaces kDigitalPortPlaces;
extern const DrellTesterPlace kDigitalTesterPlace;
extern const DrellSoftKeyBar kDigitalSoftKeys;
extern const DrellSetFieldPlaces kDigitalSetFields;
extern const DrellSetPointScreen kDigitalSetPoints;

extern DrellTesterState g_DigitalTester;

// Paints the whole panel, so it has to run before the first readout is drawn.
void DrellDigitalLayout();
