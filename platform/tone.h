#pragma once

#include <cstdint>

namespace platform {

class Tone {
public:
    virtual ~Tone() = default;
    // Plays a sine tone and returns when it has sounded for its whole length.
    virtual void play(std::uint32_t frequencyHz, std::uint32_t durationMs) = 0;
};

// The tone in use: ALSA's default device, or a plain sleep of the same length when the
// machine has no sound device. Tests put a recorder in place with setTone.
Tone& tone();
void setTone(Tone* t);

}  // namespace platform
