/*
 * Gathers how an operation went, step by step, into one closing message. The first failure and the
 * first stop are kept apart, so both can be told. Call enter before stopHere or fail, as they put
 * the current step's name in the text.
 */
#include "workbench/tools/battery_steps.h"

#include <utility>

#include "platform/operation_context.h"

void BatterySteps::enter(std::string text) {
    step_ = std::move(text);
    platform::EnterStep(step_.c_str());
}

bool BatterySteps::stopHere() {
    if (!platform::StopRequested()) return false;
    // Later checks still return true but don't change the step that was named first.
    if (stop_.empty()) stop_ = step_ + ": stopped.";
    return true;
}

void BatterySteps::fail(std::string_view why) {
    // A stop ends the exchange in flight: that is the stop, not a failure of the battery.
    if (stopHere()) return;
    if (failure_.empty()) failure_ = step_ + ": " + std::string(why);
}

std::optional<std::string> BatterySteps::word() const {
    if (failure_.empty() && stop_.empty()) return std::nullopt;
    if (stop_.empty()) return failure_;
    if (failure_.empty()) return stop_;
    return failure_ + "\n" + stop_;
}

OperationEnd BatterySteps::end() const {
    const auto text = word();
    if (!text) return {};
    return {-1, *text, failed() ? platform::MessageKind::Error : platform::MessageKind::Warning};
}
