#pragma once

#include <optional>
#include <string>
#include <string_view>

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
    // The step failed; only the first failure is kept.
    void fail(std::string_view why);
    bool failed() const { return !failure_.empty(); }
    const std::string& step() const { return step_; }
    // The failure and the stop, one line each; nothing after a clean run.
    std::optional<std::string> word() const;
    // Shows the word, when there is one, in one message box: 0 after a clean run, else -1.
    int finish() const;

private:
    std::string step_;
    std::string failure_;
    std::string stop_;
};
