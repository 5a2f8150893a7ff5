#include "app/device_update_operation.h"

#include "link/box_update.h"
#include "link/code_rom.h"
#include "platform/prompts.h"
#include "workbench/tools/device_burn.h"
#include "workbench/tools/device_update_choice.h"

namespace {

class DialogUpdateHost final : public BoxUpdateHost {
public:
    explicit DialogUpdateHost(ProgressSink& progress) : progress_(progress) {}
    ProgressSink& gauge() override { return progress_; }

private:
    ProgressSink& progress_;
};

}  // namespace

std::uint32_t ChooseDeviceUpdate(KestrinBox& box) {
    if (box.IsBulkOpen()) return device_update_op::kBoxUpdate;
    if (DeviceUpdateHasNoLink(box)) {
        SayBoxNotOnline();
        return device_update_op::kNone;
    }
    if (!LoadCodeRom(box, 0)) {
        platform::prompts().messageBox("Load source code failed!", platform::MessageKind::Error);
        return device_update_op::kNone;
    }
    return device_update_op::kBurn;
}

void RunDeviceUpdateOperation(std::uint32_t operation, KestrinBox& box, ProgressSink& progress) {
    if (operation == device_update_op::kBurn) {
        // The 0xC100 generation too: this dialog knows no other burn.
        ReportBurnEnd(box.BurnImageByPlan(progress), progress);
    } else if (operation == device_update_op::kBoxUpdate) {
        DialogUpdateHost host(progress);
        RunBoxUpdate(box, kDialogUpdateProfile, host);
    }
}
