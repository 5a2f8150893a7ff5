/*
 * Picks between two ways to bring a device up to date and starts the chosen one on the shared
 * worker. An open bulk link wins over HID and leads to the caller's box update. Otherwise the
 * image is loaded on the calling thread, and only the burn itself goes to the worker, which passes
 * its end to the caller's callback.
 */
#include "workbench/tools/device_update_choice.h"

#include <utility>

#include "link/kestrin_box.h"
#include "workbench/tools/device_burn.h"
#include "workbench/tools/tool_ends.h"

bool DeviceUpdateHasNoLink(const KestrinBox& box) {
    return !box.IsBulkOpen() && (!box.IsHidConnected() || box.HidMode() < 0);
}

OperationResult<DeviceUpdateStart> StartDeviceUpdate(KestrinBox& box, platform::ToolWorker& worker,
                                                     const DeveloperFiles& files, ProgressSink& progress,
                                                     std::function<void()> boxUpdate,
                                                     std::function<void(const OperationEnd&)> burnEnded) {
    if (worker.busy()) return {DeviceUpdateStart::Nothing, {}};
    if (box.IsBulkOpen()) {
        const bool started = worker.start(welcome_operation::kBoxUpdate, std::move(boxUpdate));
        return {started ? DeviceUpdateStart::BoxUpdate : DeviceUpdateStart::Nothing, {}};
    }
    if (DeviceUpdateHasNoLink(box)) return {DeviceUpdateStart::Nothing, BoxNotOnlineEnd()};
    if (OperationEnd load = LoadDeviceImage(box, files); !load.ok()) return {DeviceUpdateStart::Nothing, load};
    // The box may have left while the image loaded.
    if (DeviceUpdateHasNoLink(box)) return {DeviceUpdateStart::Nothing, BoxNotOnlineEnd()};
    // The burn holds box and progress by reference, so both must outlive the worker's operation.
    // burnEnded runs on the worker's thread.
    const bool started = worker.start(welcome_operation::kBurn, [&box, &progress, ended = std::move(burnEnded)] {
        ended(BurnDeviceImage(box, progress));
    });
    return {started ? DeviceUpdateStart::Burn : DeviceUpdateStart::Nothing, {}};
}
