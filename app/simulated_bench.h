#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include "link/kestrin_box.h"
#include "platform/device_events.h"
#include "sim/sim_box.h"
#include "sim/sim_clock.h"
#include "sim/sim_hid_box.h"

// The simulated box and instrument that `rvt --simulate` runs against: its clock follows the
// wall clock, and its arrivals and departures reach the window as device events.
class SimulatedBench final : public QObject {
public:
    SimulatedBench();

    KestrinBox& box() { return box_; }
    sim::SimBox& usb() { return usb_; }
    // Starts the clock and sends the device events to `events`.
    void start(platform::DeviceEventSink& events);

private:
    void step();

    sim::SimClock clock_;
    sim::SimBox usb_;
    sim::SimHidBox hid_;
    KestrinBox box_;
    QTimer timer_;
    QElapsedTimer elapsed_;
    platform::DeviceEventSink* events_ = nullptr;
};
