#pragma once

#include <cstdint>

#include "platform/sleep.h"
#include "platform/tone.h"

// No tone and no wait while it lives: beeps and their pauses would only slow the pictures and
// the measurements down.
class Silence final : public platform::Tone, public platform::Sleeper {
public:
    Silence() {
        platform::setTone(this);
        platform::setSleeper(this);
    }
    ~Silence() override {
        platform::setTone(nullptr);
        platform::setSleeper(nullptr);
    }
    Silence(const Silence&) = delete;
    Silence& operator=(const Silence&) = delete;
    void play(std::uint32_t, std::uint32_t) override {}
    void sleepMs(std::uint32_t) override {}
};
