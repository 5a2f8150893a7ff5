#include "link/device_burn_plan.h"

#include <mutex>

#include "link/box_types.h"
#include "link/kestrin_box.h"
#include "link/operation_steps.h"
#include "platform/operation_context.h"

BurnPlan BurnPlanOf(std::uint32_t boxType) {
    const BoxTypeRow& row = BoxTypeOf(boxType);
    return {row.burn == BurnSequence::IapF40x, row.burnStart};
}

BurnResult BurnImageByPlan(KestrinBox& box, ProgressSink& progress) {
    KestrinBox::HidOperation operation(box);
    const BurnPlan plan = BurnPlanOf(box.BoxType());
    const auto& image = box.FirmwareImage();
    const auto length = static_cast<std::uint32_t>(image.size());
    box.SetProgress(&progress);
    {
        std::lock_guard lock(box.callbackMutex_);
        box.lastText_.clear();
    }
    int rc = 0;
    const std::uint32_t generation = box.HidLinkGeneration();
    if (plan.f40x) {
        rc = box.HidIapProgramF40x(plan.address, image.data(), length);
        // A target in its application was only sent to its boot loader: burn once it is there.
        if (rc == 0 && box.f40xSentToBootLoader_) {
            EnterOperationStep("Waiting for the box's boot loader");
            if (box.waitForBootLoader(generation)) {
                rc = box.HidIapProgramF40x(plan.address, image.data(), length);
            } else {
                box.showText("Update box failed when going iap2!");
                rc = -2;
            }
        }
    } else {
        rc = box.HidIapProgram(plan.address, image.data(), length);
    }
    BurnResult result{rc, {}};
    {
        std::lock_guard lock(box.callbackMutex_);
        result.text = box.lastText_;
    }
    box.SetProgress(nullptr);
    if (rc == 0) return result;
    // A wait a stop ended says so, not that the box failed it.
    if (platform::StopRequested()) result.text = StoppedText();
    // A box that restarted for the burn, or was in its boot loader, stays there.
    if (box.HidMode() == box_mode::kBootLoader || box.HidLinkGeneration() != generation) {
        result.text = WithBootLoaderNote(result.text);
    }
    return result;
}
