#pragma once

#include <cstdint>
#include <string>

#include "link/progress_sink.h"
#include "platform/prompts.h"
#include "platform/sleep.h"

// Quiet stand-ins for the tools' services: no boxes shown, no time slept, and progress
// positions held to the range last set.
class SilentToolPrompts final : public platform::Prompts {
public:
    using platform::Prompts::messageBox;
    void messageBox(const std::string&, const std::string&, platform::MessageKind) override {}
};

class NoSleep final : public platform::Sleeper {
public:
    void sleepMs(std::uint32_t) override {}
};

class RangeCheckedProgress final : public ProgressSink {
public:
    void setRange(int lower, int upper) override {
        lower_ = lower;
        upper_ = upper;
    }
    void setPosition(int position) override {
        if (position < lower_ || position > upper_) __builtin_trap();
    }
    void setText(const std::string&) override {}

private:
    int lower_ = 0;
    int upper_ = 0;
};

// Installs the prompts and the sleeper for one input.
struct QuietTools {
    QuietTools() {
        platform::setPrompts(&prompts);
        platform::setSleeper(&sleeper);
    }
    ~QuietTools() {
        platform::setPrompts(nullptr);
        platform::setSleeper(nullptr);
    }
    SilentToolPrompts prompts;
    NoSleep sleeper;
    RangeCheckedProgress progress;
};
