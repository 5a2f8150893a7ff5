#include "app/simulated_bench.h"

namespace {

constexpr int kStepMs = 20;

// A bench that runs for hours keeps only the newest packets of its trace.
sim::SimBoxConfig BenchBox() {
    sim::SimBoxConfig config;
    config.traceLimit = 1000;
    return config;
}

sim::SimHidConfig NoHidChannel() {
    sim::SimHidConfig config;
    config.present = false;
    return config;
}

}  // namespace

SimulatedBench::SimulatedBench()
    : ch030_({.address = 0x25, .chipId = 0x0030, .flashBase = 0x08001800, .flashBytes = 100 * 1024}), usb_(clock_, BenchBox()), hid_(clock_, NoHidChannel()), box_(usb_, hid_) {
    usb_.attachBattery(battery_);
    usb_.attachI2c(ch103_);
    usb_.attachI2c(ch030_);
    timer_.setInterval(kStepMs);
    connect(&timer_, &QTimer::timeout, this, &SimulatedBench::step);
}

void SimulatedBench::start(platform::DeviceEventSink& events) {
    events_ = &events;
    elapsed_.start();
    timer_.start();
}

void SimulatedBench::step() {
    const qint64 now = elapsed_.elapsed();
    // Transfers move the simulated clock on too: only the time it has not yet seen is added.
    const qint64 behind = now - static_cast<qint64>(clock_.now());
    if (behind > 0) clock_.advance(static_cast<std::uint64_t>(behind));
    usb_.poll();
    for (const platform::DeviceEvent& e : usb_.takeEvents()) events_->deviceChanged(e);
}
