#pragma once

#include <cstdint>
#include <string>

#include "fuzz/checked_progress.h"
#include "platform/prompts.h"
#include "platform/sleep.h"

// Quiet stand-ins for the tools' services: no boxes shown, no time slept.
class SilentToolPrompts final : public platform::Prompts {
public:
    using platform::Prompts::messageBox;
    void messageBox(const std::string&, platform::MessageKind) override {}
};

class NoSleep final : public platform::Sleeper {
public:
    void sleepMs(std::uint32_t) override {}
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
    CheckedProgress progress;
};
