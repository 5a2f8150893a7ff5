#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/operation_context.h"
#include "sim/sim_coprocessor.h"
#include "sim/sim_smart_battery.h"
#include "tests/link/box_fixture.h"
#include "tests/support/recording_services.h"
#include "tests/support/temp_dir.h"
#include "tests/workbench/tools/tool_bench.h"
#include "workbench/tools/developer_files.h"

namespace fault_matrix {

// The box with the smart battery and both co-processors behind it, whose leaving and coming
// back the device-change handling follows in the sleeps (a departure closes the HID channel,
// an arrival connects it), prompts and progress recorded, the images and the dump in folders
// of their own that a fault can take away.
struct MatrixBench : box_testing::SimulatedBox {
    MatrixBench(bool bulkOpen, sim::SimHidConfig hidConfig)
        : SimulatedBox({}, hidConfig), c030(tool_testing::chip030Config()), sleeper(clock) {
        usb.attachBattery(battery);
        usb.attachI2c(ch103);
        usb.attachI2c(c030);
        hid.attachI2c(c030);
        sleeper.setPacer([this] { hid.waitDelivered(); });
        sleeper.setHook([this] { followDeviceChanges(); });
        std::filesystem::create_directories(imageFolder());
        std::filesystem::create_directories(dumpFolder());
        files.imageFolder = imageFolder().string();
        files.dumpFile = (dumpFolder() / "sysconfig.bin").string();
        if (bulkOpen) box->OpenBulkLink(true);
    }
    ~MatrixBench() { box->HidClose(); }

    std::filesystem::path imageFolder() const { return dir.path() / "images"; }
    // The message boxes but those the device-change handling showed.
    std::vector<std::string> operationBoxes() const {
        std::vector<std::string> boxes = prompts.boxes();
        for (auto i = handlerBoxes_.rbegin(); i != handlerBoxes_.rend(); ++i) {
            boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(*i));
        }
        return boxes;
    }
    std::filesystem::path dumpFolder() const { return dir.path() / "out"; }

    sim::SimSmartBattery battery;
    sim::SimCoprocessor ch103{tool_testing::ch103Config()};
    sim::SimCoprocessor c030;
    sim::SimSleeper sleeper;
    testing_support::RecordingPrompts prompts;
    box_testing::RecordingProgress progress;
    testing_support::TempDir dir;
    DeveloperFiles files;

private:
    void followDeviceChanges() {
        // The device-change handling runs on a thread of its own, outside any operation.
        platform::OperationContext outside;
        const platform::OperationScope scope(outside);
        hid.poll();
        for (const auto& e : hid.takeEvents()) {
            const std::size_t before = prompts.boxes().size();
            if (e.arrived) box->HidConnect();
            else box->HidClose();
            for (std::size_t i = before; i < prompts.boxes().size(); ++i) handlerBoxes_.push_back(i);
        }
    }

    // Only the thread that runs the hook writes it; read once that thread is done.
    std::vector<std::size_t> handlerBoxes_;
};

}  // namespace fault_matrix
