#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include "link/kestrin_box.h"
#include "platform/device_events.h"
#include "sim/sim_box.h"
#include "sim/sim_clock.h"
#include "sim/sim_code_rom.h"
#include "sim/sim_coprocessor.h"
#include "sim/sim_hid_box.h"
#include "sim/sim_smart_battery.h"
#include "sim/wall_paced_transport.h"

// The simulated box and instrument that `rvt --simulate` runs against, with a smart battery on
// its SMBus and the two co-processors on its I2C bus: its clock follows the wall clock, and its
// arrivals and departures reach the window as device events. While it exists, the box's
// built-in image is one of the simulation's own, a version above the one the box runs, so
// that Update runs to its end; the box downloads it at a pace a person can watch.
class SimulatedBench final : public QObject {
public:
    SimulatedBench();
    ~SimulatedBench() override;

    KestrinBox& box() { return box_; }
    sim::SimBox& usb() { return usb_; }
    // Starts the clock and sends the device events to `events`.
    void start(platform::DeviceEventSink& events);

private:
    void step();
    // The wall clock since start, in the simulated clock's milliseconds; before start, the
    // simulated clock itself.
    std::uint64_t wallMs() const;

    sim::SimClock clock_;
    QElapsedTimer elapsed_;
    // Before the box, which keeps pointers to them.
    sim::SimSmartBattery battery_;
    sim::SimCoprocessor ch103_;
    sim::SimCoprocessor ch030_;
    sim::SimBox usb_;
    sim::WallPacedTransport paced_;
    sim::SimHidBox hid_;
    sim::SimCodeRom codeRom_;
    KestrinBox box_;
    QTimer timer_;
    platform::DeviceEventSink* events_ = nullptr;
};
