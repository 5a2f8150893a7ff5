#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/operation_end.h"

// The step a battery operation has come to and its one last word: the first failure, or the
// stop, each named by the step it came at ("Reading register 0x0D: I2C receive failed!",
// "Reading register 0x0D: stopped."). Used on the operation's own thread.
class BatterySteps {
public:
    // Names the step (platform::EnterStep) and keeps it for the word.
    void enter(std::string text);
    // At a step where ending is safe: true, and the stop is the word, when the operation was
    // asked to stop.
    bool stopHere();
    // The step failed; only the first failure is kept. After a stop it is the stop.
    void fail(std::string_view why);
    bool failed() const { return !failure_.empty(); }
    const std::string& step() const { return step_; }
    // The failure and the stop, one line each; nothing after a clean run.
    std::optional<std::string> word() const;
    // How the operation ended: no text after a clean run, else -1 and the word, an error when
    // a step failed and a warning for a stop alone.
    OperationEnd end() const;

private:
    std::string step_;
    std::string failure_;
    std::string stop_;
};
