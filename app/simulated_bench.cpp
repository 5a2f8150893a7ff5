#include "app/simulated_bench.h"

namespace {

constexpr int kStepMs = 20;

// A bench that runs for hours keeps only the newest packets of its trace.
sim::SimBoxConfig BenchBox() {
    sim::SimBoxConfig config;
    config.traceLimit = 1000;
    // A flash block's write: the whole image takes a few seconds.
    config.blockWriteMs = 40;
    return config;
}

// The bench's own image: a version above the one the box runs.
sim::SimFirmware BenchImage() {
    const sim::SimBoxConfig box = BenchBox();
    return {.deviceId = box.deviceId, .version = static_cast<std::uint8_t>(box.version + 1)};
}

sim::SimHidConfig NoHidChannel() {
    sim::SimHidConfig config;
    config.present = false;
    return config;
}

}  // namespace

SimulatedBench::SimulatedBench()
    : ch030_({.address = 0x25, .chipId = 0x0030, .flashBase = 0x08001800, .flashBytes = 100 * 1024}),
      usb_(clock_, BenchBox()),
      paced_(usb_, clock_, [this] { return wallMs(); }),
      hid_(clock_, NoHidChannel()),
      codeRom_(BenchImage()),
      box_(paced_, hid_) {
    setCodeRomSource(&codeRom_);
    usb_.attachBattery(battery_);
    usb_.attachI2c(ch103_);
    usb_.attachI2c(ch030_);
    timer_.setInterval(kStepMs);
    connect(&timer_, &QTimer::timeout, this, &SimulatedBench::step);
}

SimulatedBench::~SimulatedBench() { setCodeRomSource(nullptr); }

std::uint64_t SimulatedBench::wallMs() const {
    if (!elapsed_.isValid()) return clock_.now();
    return static_cast<std::uint64_t>(elapsed_.elapsed());
}

void SimulatedBench::start(platform::DeviceEventSink& events) {
    events_ = &events;
    elapsed_.start();
    timer_.start();
}

void SimulatedBench::step() {
    const std::uint64_t now = wallMs();
    // Transfers move the simulated clock on too: only the time it has not yet seen is added.
    if (now > clock_.now()) clock_.advance(now - clock_.now());
    usb_.poll();
    for (const platform::DeviceEvent& e : usb_.takeEvents()) events_->deviceChanged(e);
}
