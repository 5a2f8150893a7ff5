#include "app/device_update_operation.h"

#include "link/box_update.h"
#include "link/code_rom.h"
#include "platform/prompts.h"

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
    const bool bulk = box.IsBulkOpen();
    if (!bulk && box.HidMode() < 0) return device_update_op::kNone;
    if (bulk) return device_update_op::kBoxUpdate;
    if (!LoadCodeRom(box, 0)) {
        platform::prompts().messageBox("Load source code failed!", "Error", platform::MessageKind::Error);
        return device_update_op::kNone;
    }
    return device_update_op::kBurn;
}

BurnPlan DeviceUpdateBurnPlan(std::uint32_t boxType) {
    switch (boxType) {
        case 0x401:
        case 0x402:
        case 0x406:
        case 0x408: return {true, 0x08008000};
        case 0x403:
        case 0x413:
        case 0x433:
        case 0x434:
        case 0x435:
        case 0x436: return {false, 0x08006000};
        case 0x102: return {false, 0x08005000};
        // The 0xC100 generation too: this dialog knows no other burn.
        default: return {false, 0x08004000};
    }
}

void RunDeviceUpdateOperation(std::uint32_t operation, KestrinBox& box, ProgressSink& progress) {
    if (operation == device_update_op::kBurn) {
        box.SetProgress(&progress);
        const BurnPlan plan = DeviceUpdateBurnPlan(box.BoxType());
        const auto& image = box.FirmwareImage();
        const auto length = static_cast<std::uint32_t>(image.size());
        if (plan.f40x) box.HidIapProgramF40x(plan.address, image.data(), length);
        else box.HidIapProgram(plan.address, image.data(), length);
    } else if (operation == device_update_op::kBoxUpdate) {
        DialogUpdateHost host(progress);
        RunBoxUpdate(box, kDialogUpdateProfile, host);
    }
}
