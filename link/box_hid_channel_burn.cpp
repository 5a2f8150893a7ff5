#include "link/box_hid_channel.h"
#include "link/box_records.h"
#include "link/device_burn_plan.h"
#include "link/operation_steps.h"
#include "platform/operation_context.h"

OperationEnd BoxHidChannel::BurnImageByPlan(const std::vector<std::uint8_t>& image, ProgressSink& progress) {
    HidOperation operation(*this);
    const BurnPlan plan = BurnPlanOf(BoxType());
    const auto length = static_cast<std::uint32_t>(image.size());
    status_.setProgress(&progress);
    status_.clearLastText();
    int rc = 0;
    const std::uint32_t generation = HidLinkGeneration();
    if (plan.f40x) {
        const F40xProgramEnd first = HidIapProgramF40x(plan.address, image.data(), length);
        rc = first.code;
        // A target in its application was only sent to its boot loader: burn once it is there.
        if (rc == 0 && first.sentToBootLoader) {
            EnterOperationStep("Waiting for the box's boot loader");
            if (waitForBootLoader(generation)) {
                rc = HidIapProgramF40x(plan.address, image.data(), length).code;
            } else {
                showText("Update box failed when going iap2!");
                rc = -2;
            }
        }
    } else {
        rc = HidIapProgram(plan.address, image.data(), length);
    }
    OperationEnd end{rc, status_.lastText(), platform::MessageKind::Information};
    status_.setProgress(nullptr);
    if (rc == 0) return end;
    end.kind = platform::MessageKind::Error;
    // A wait a stop ended says so, not that the box failed it.
    if (platform::StopRequested()) end.text = StoppedText();
    // A box that restarted for the burn, or was in its boot loader, stays there.
    if (HidMode() == box_mode::kBootLoader || HidLinkGeneration() != generation) {
        end.text = WithBootLoaderNote(end.text);
    }
    return end;
}
