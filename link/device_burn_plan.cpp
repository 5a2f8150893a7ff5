#include "link/device_burn_plan.h"

#include "link/kestrin_box.h"

BurnPlan BurnPlanOf(std::uint32_t boxType) {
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
        default: return {false, 0x08004000};
    }
}

BurnResult BurnImageByPlan(KestrinBox& box, ProgressSink& progress) {
    const BurnPlan plan = BurnPlanOf(box.BoxType());
    const auto& image = box.FirmwareImage();
    const auto length = static_cast<std::uint32_t>(image.size());
    box.SetProgress(&progress);
    const int rc = plan.f40x ? box.HidIapProgramF40x(plan.address, image.data(), length)
                             : box.HidIapProgram(plan.address, image.data(), length);
    box.SetProgress(nullptr);
    return {rc, {}};
}
