#include "workbench/tools/device_update_choice.h"

#include <utility>

#include "link/kestrin_box.h"
#include "platform/prompts.h"
#include "workbench/tools/device_burn.h"

bool DeviceUpdateHasNoLink(const KestrinBox& box) {
    return !box.IsBulkOpen() && (!box.IsHidConnected() || box.HidMode() < 0);
}

void SayBoxNotOnline() { platform::prompts().messageBox(kBoxNotOnlineText, platform::MessageKind::Warning); }

DeviceUpdateStart StartDeviceUpdate(KestrinBox& box, platform::ToolWorker& worker, const DeveloperFiles& files,
                                    ProgressSink& progress, std::function<void()> boxUpdate) {
    if (worker.busy()) return DeviceUpdateStart::Nothing;
    if (box.IsBulkOpen()) {
        return worker.start(welcome_operation::kBoxUpdate, std::move(boxUpdate)) ? DeviceUpdateStart::BoxUpdate
                                                                                 : DeviceUpdateStart::Nothing;
    }
    if (DeviceUpdateHasNoLink(box)) {
        SayBoxNotOnline();
        return DeviceUpdateStart::Nothing;
    }
    if (!LoadDeviceImage(box, files)) return DeviceUpdateStart::Nothing;
    // The box may have left while the image loaded.
    if (DeviceUpdateHasNoLink(box)) {
        SayBoxNotOnline();
        return DeviceUpdateStart::Nothing;
    }
    const bool started = worker.start(welcome_operation::kBurn, [&box, &progress] { BurnDeviceImage(box, progress); });
    return started ? DeviceUpdateStart::Burn : DeviceUpdateStart::Nothing;
}
