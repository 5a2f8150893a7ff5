#include "workbench/tools/device_update_choice.h"

#include <utility>

#include "link/kestrin_box.h"
#include "workbench/tools/device_burn.h"

DeviceUpdateStart StartDeviceUpdate(KestrinBox& box, ToolWorker& worker, const DeveloperFiles& files,
                                    ProgressSink& progress, std::function<void()> boxUpdate) {
    if (worker.busy()) return DeviceUpdateStart::Nothing;
    if (box.IsBulkOpen()) {
        return worker.start(welcome_operation::kBoxUpdate, std::move(boxUpdate)) ? DeviceUpdateStart::BoxUpdate
                                                                                 : DeviceUpdateStart::Nothing;
    }
    if (box.HidMode() < 0 || !LoadDeviceImage(box, files) || box.HidMode() < 0) return DeviceUpdateStart::Nothing;
    const bool started = worker.start(welcome_operation::kBurn, [&box, &progress] { BurnDeviceImage(box, progress); });
    return started ? DeviceUpdateStart::Burn : DeviceUpdateStart::Nothing;
}
