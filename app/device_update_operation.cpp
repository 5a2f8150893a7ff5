/*
 * Decides what the Update button does and carries it out. ChooseDeviceUpdate returns an operation
 * code from the state of the links, and RunDeviceUpdateOperation takes that code on the worker
 * thread.
 */
#include "app/device_update_operation.h"

#include "link/code_rom.h"
#include "platform/operation_end.h"
#include "update/box_update.h"
#include "update/tool_profiles.h"
#include "workbench/tools/device_burn.h"
#include "workbench/tools/device_update_choice.h"
#include "workbench/tools/tool_ends.h"

namespace {

// Gives the box update the dialog's progress bar and a way to show notices; it holds only a
// reference to the sink, which must outlive it.
class DialogUpdateHost final : public BoxUpdateHost {
public:
    explicit DialogUpdateHost(ProgressSink& progress) : progress_(progress) {}
    ProgressSink& gauge() override { return progress_; }
    void showNotice(const OperationEnd& notice) override { platform::ShowOperationEnd(notice); }

private:
    ProgressSink& progress_;
};

}  // namespace

std::uint32_t ChooseDeviceUpdate(KestrinBox& box) {
    // The bulk link wins even when the HID link is up too.
    if (box.IsBulkOpen()) return device_update_op::kBoxUpdate;
    if (DeviceUpdateHasNoLink(box)) {
        platform::ShowOperationEnd(BoxNotOnlineEnd());
        return device_update_op::kNone;
    }
    // A failed load shows two boxes in turn: its own error, then the no-image text.
    if (const OperationEnd image = LoadCodeRom(box, 0); !image.ok()) {
        platform::ShowOperationEnd(image);
        platform::ShowOperationEnd(ErrorEnd(kNoImageText));
        return device_update_op::kNone;
    }
    return device_update_op::kBurn;
}

OperationEnd RunDeviceUpdateOperation(std::uint32_t operation, KestrinBox& box, ProgressSink& progress) {
    if (operation == device_update_op::kBurn) {
        // The 0xC100 generation too: this dialog knows no other burn.
        return ReportBurnEnd(box.BurnImageByPlan(progress), progress);
    }
    if (operation == device_update_op::kBoxUpdate) {
        DialogUpdateHost host(progress);
        platform::ShowOperationEnd(RunBoxUpdate(box, kDialogUpdateProfile, host));
    }
    // A box update has already shown its end, so the caller gets an empty one.
    return {};
}
