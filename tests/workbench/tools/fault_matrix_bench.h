#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "link/kestrin_box.h"
#include "platform/progress_sink.h"
#include "platform/operation_context.h"
#include "sim/sim_box.h"
#include "sim/sim_coprocessor.h"
#include "sim/sim_hid_box.h"
#include "sim/sim_smart_battery.h"
#include "tests/link/box_fixture.h"
#include "tests/support/recording_services.h"
#include "tests/support/temp_dir.h"
#include "tests/workbench/tools/tool_bench.h"
#include "workbench/tools/developer_files.h"

namespace fault_matrix {

// How the window found the box before it started the worker.
struct BenchShape {
    bool bulkOpen = false;
    sim::SimHidConfig hid = box_testing::SimulatedBox::absentHid();
};

// The box with the smart battery and both co-processors behind it, over some transports:
// sim/'s own, or the real ones against the emulated kernel. The device-change handling
// follows the box's leaving and coming back in the operation's sleeps (a departure closes the
// HID channel, an arrival connects it); prompts and progress are recorded; the images and the
// dump sit in folders of their own that a fault can take away.
class Bench {
public:
    virtual ~Bench() = default;
    virtual KestrinBox& box() = 0;
    virtual sim::SimBox& usb() = 0;
    virtual sim::SimHidBox& hid() = 0;
    virtual sim::SimCoprocessor& ch103() = 0;
    virtual sim::SimCoprocessor& c030() = 0;
    virtual DeveloperFiles& files() = 0;
    virtual ProgressSink& progress() = 0;
    // The message boxes but those the device-change handling showed.
    virtual std::vector<std::string> operationBoxes() const = 0;
    virtual std::filesystem::path imageFolder() const = 0;
    virtual std::filesystem::path dumpFolder() const = 0;
    // Lets the box finish what it was sent to do, then the user's remedy: the cable pulled and
    // put back, the folders made again, the links as the shape has them.
    virtual void bringBack() = 0;
};

using BenchFactory = std::function<std::unique_ptr<Bench>(const BenchShape&)>;

// The bench over sim/'s transports, on the simulated clock.
class SimulatedMatrixBench final : public Bench {
public:
    explicit SimulatedMatrixBench(const BenchShape& shape)
        : shape_(shape), sim_({}, shape.hid), c030_(tool_testing::chip030Config()), sleeper_(sim_.clock) {
        sim_.usb.attachBattery(battery_);
        sim_.usb.attachI2c(ch103_);
        sim_.usb.attachI2c(c030_);
        sim_.hid.attachI2c(c030_);
        sleeper_.setPacer([this] { sim_.hid.waitDelivered(); });
        sleeper_.setHook([this] { followDeviceChanges(); });
        makeFolders();
        files_.imageFolder = imageFolder().string();
        files_.dumpFile = (dumpFolder() / "sysconfig.bin").string();
        if (shape.bulkOpen) sim_.box->OpenBulkLink(true);
    }
    ~SimulatedMatrixBench() override { sim_.box->HidClose(); }

    KestrinBox& box() override { return *sim_.box; }
    sim::SimBox& usb() override { return sim_.usb; }
    sim::SimHidBox& hid() override { return sim_.hid; }
    sim::SimCoprocessor& ch103() override { return ch103_; }
    sim::SimCoprocessor& c030() override { return c030_; }
    DeveloperFiles& files() override { return files_; }
    ProgressSink& progress() override { return progress_; }
    std::vector<std::string> operationBoxes() const override {
        std::vector<std::string> boxes = prompts_.boxes();
        for (auto i = handlerBoxes_.rbegin(); i != handlerBoxes_.rend(); ++i) {
            boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(*i));
        }
        return boxes;
    }
    std::filesystem::path imageFolder() const override { return dir_.path() / "images"; }
    std::filesystem::path dumpFolder() const override { return dir_.path() / "out"; }

    void bringBack() override {
        for (int i = 0; i < 20; ++i) {
            sim_.clock.advance(100);
            followDeviceChanges();
        }
        sim_.hid.unplug();
        followDeviceChanges();
        if (shape_.hid.present) sim_.hid.plugIn();
        followDeviceChanges();
        if (shape_.bulkOpen) {
            sim_.box->OpenBulkLink(false);
            sim_.usb.unplug();
            sim_.usb.plugIn(sim::BusState::Application);
            sim_.box->OpenBulkLink(true);
        }
        makeFolders();
    }

private:
    void makeFolders() {
        std::filesystem::create_directories(imageFolder());
        std::filesystem::create_directories(dumpFolder());
    }

    void followDeviceChanges() {
        // The device-change handling runs on a thread of its own, outside any operation.
        platform::OperationContext outside;
        const platform::OperationScope scope(outside);
        sim_.hid.poll();
        for (const auto& e : sim_.hid.takeEvents()) {
            const std::size_t before = prompts_.boxes().size();
            if (e.arrived) sim_.box->HidConnect();
            else sim_.box->HidClose();
            for (std::size_t i = before; i < prompts_.boxes().size(); ++i) handlerBoxes_.push_back(i);
        }
    }

    BenchShape shape_;
    box_testing::SimulatedBox sim_;
    sim::SimSmartBattery battery_;
    sim::SimCoprocessor ch103_{tool_testing::ch103Config()};
    sim::SimCoprocessor c030_;
    sim::SimSleeper sleeper_;
    testing_support::RecordingPrompts prompts_;
    box_testing::RecordingProgress progress_;
    testing_support::TempDir dir_;
    DeveloperFiles files_;
    // Only the thread that runs the hook writes it; read once that thread is done.
    std::vector<std::size_t> handlerBoxes_;
};

}  // namespace fault_matrix
