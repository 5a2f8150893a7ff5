#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/sleep.h"
#include "sim/sim_coprocessor.h"
#include "sim/sim_smart_battery.h"
#include "tests/link/box_fixture.h"
#include "tests/support/recording_services.h"
#include "tests/support/temp_dir.h"
#include "workbench/tools/developer_files.h"

namespace tool_testing {

// Records every sleep and moves the simulated clock on; the pacer lets the HID reader
// deliver before a wait goes on.
class ToolSleeper final : public platform::Sleeper {
public:
    ToolSleeper(sim::SimClock& clock, std::function<void()> pacer) : clock_(clock), pacer_(std::move(pacer)) {
        platform::setSleeper(this);
    }
    ~ToolSleeper() override { platform::setSleeper(nullptr); }
    void sleepMs(std::uint32_t ms) override {
        pacer_();
        clock_.advance(ms);
        std::lock_guard lock(mutex_);
        sleeps_.push_back(ms);
    }
    // Every sleep but the 1 ms steps of the HID waits.
    std::vector<std::uint32_t> waits() const {
        std::lock_guard lock(mutex_);
        std::vector<std::uint32_t> w;
        for (const auto ms : sleeps_) {
            if (ms != 1) w.push_back(ms);
        }
        return w;
    }
    void clear() {
        std::lock_guard lock(mutex_);
        sleeps_.clear();
    }

private:
    sim::SimClock& clock_;
    std::function<void()> pacer_;
    mutable std::mutex mutex_;
    std::vector<std::uint32_t> sleeps_;
};

inline sim::SimCoprocessorConfig ch103Config() { return {}; }
inline sim::SimCoprocessorConfig chip030Config() {
    return {.address = 0x25, .chipId = 0x0181, .flashBase = 0x00005000, .flashBytes = 100 * 1024};
}

// The box with a smart battery on its SMBus and both co-processors on its I2C bus (over HID
// too), the bulk link open unless asked otherwise, prompts and sleeps recorded, developer
// images in a temporary folder.
struct ToolBench : box_testing::SimulatedBox {
    explicit ToolBench(bool bulkOpen = true, sim::SimHidConfig hidConfig = absentHid(),
                       sim::SimCoprocessorConfig chip030 = chip030Config())
        : SimulatedBox({}, hidConfig), c030(chip030), sleeper(clock, [this] { hid.waitDelivered(); }) {
        usb.attachBattery(battery);
        usb.attachI2c(ch103);
        usb.attachI2c(c030);
        hid.attachI2c(c030);
        files.imageFolder = dir.path().string();
        files.dumpFile = (dir.path() / "sysconfig.bin").string();
        if (bulkOpen) box->OpenBulkLink(true);
    }
    ~ToolBench() { box->HidClose(); }

    std::vector<std::uint8_t> writeImage(const std::string& name, std::size_t length, std::uint8_t seed = 1) {
        std::vector<std::uint8_t> bytes(length);
        for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<std::uint8_t>(seed + i * 3 + i / 256);
        std::ofstream(dir.path() / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                                 static_cast<std::streamsize>(bytes.size()));
        return bytes;
    }
    std::vector<std::string> boxTexts() const { return prompts.boxes(); }

    sim::SimSmartBattery battery;
    sim::SimCoprocessor ch103{ch103Config()};
    sim::SimCoprocessor c030;
    testing_support::RecordingPrompts prompts;
    ToolSleeper sleeper;
    box_testing::RecordingProgress progress;
    testing_support::TempDir dir;
    DeveloperFiles files;
};

inline std::vector<std::uint8_t> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace tool_testing
