#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "lcd/colour.h"
#include "screens/drell/soft_keys.h"
#include "screens/drell/texts.h"

// The QC/PD Test screen's layout: one port with two needle meters, a current trace and its
// readings, in the port's colours.
constexpr int kDrellChargerPortCount = 3;  // QC, PD-A, PD-B
constexpr std::size_t kChargerTracePoints = 90;
constexpr std::uint16_t kChargerTraceRest = 41;

extern const DrellSoftKeyBar kChargerSoftKeys;

struct DrellChargerTrace {
    std::array<std::uint16_t, kChargerTracePoints> rows;
    std::optional<drell::Text> status;  // the status text last drawn
    DrellChargerTrace() { rows.fill(kChargerTraceRest); }
};

// g_DrellState.chargerPort, a value past the ports taken as QC.
int DrellChargerPort();
COLORREF DrellChargerColour();

void DrellChargerLayout();
void DrellDrawChargerTimeAxis();
void DrellDrawChargerClock();
// Erases the old trace, draws the grid again and the window the port history's browse offset gives.
void DrellDrawChargerTrace(DrellChargerTrace& trace);
// The held or sampling status, when it is not the one drawn last.
void DrellDrawChargerStatus(DrellChargerTrace& trace);
