#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include "link/kestrin_box.h"
#include "platform/device_events.h"
#include "sim/sim_box.h"
#include "sim/sim_clock.h"
#include "sim/sim_coprocessor.h"
#include "sim/sim_hid_box.h"
#include "sim/sim_smart_battery.h"

// The simulated box and instrument that `rvt --simulate` runs against, with a smart battery on
// its SMBus and the two co-processors on its I2C bus: its clock follows the wall clock, and its
// arrivals and departures reach the window as device events.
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
    // Before the box, which keeps pointers to them.
    sim::SimSmartBattery battery_;
    sim::SimCoprocessor ch103_;
    sim::SimCoprocessor ch030_;
    sim::SimBox usb_;
    sim::SimHidBox hid_;
    KestrinBox box_;
    QTimer timer_;
    QElapsedTimer elapsed_;
    platform::DeviceEventSink* events_ = nullptr;
};
