/*
 * Synthesises a whole sine tone in memory and writes it, blocking, to ALSA's default device. When
 * the device cannot be opened, configured or written, play() sleeps for the tone's duration
 * instead, so a silent machine still takes the tone's time. Callers reach the player through a
 * slot that setTone() changes.
 */
#include <alsa/asoundlib.h>

#include <cmath>
#include <vector>

#include "platform/service_slot.h"
#include "platform/sleep.h"
#include "platform/tone.h"

namespace platform {
namespace {

constexpr unsigned kSampleRate = 48000;
constexpr double kAmplitude = 0.25 * 32767.0;

std::vector<std::int16_t> sineSamples(std::uint32_t frequencyHz, std::uint32_t durationMs) {
    // Widened before multiplying: a 32-bit product would overflow beyond 89478 ms. 100 ms gives
    // 48000 * 100 / 1000 = 4800 samples.
    const std::size_t count = static_cast<std::size_t>(kSampleRate) * durationMs / 1000u;
    std::vector<std::int16_t> samples(count);
    const double step = 2.0 * M_PI * frequencyHz / kSampleRate;
    for (std::size_t i = 0; i < count; ++i) {
        samples[i] = static_cast<std::int16_t>(kAmplitude * std::sin(step * static_cast<double>(i)));
    }
    return samples;
}

// A machine without a sound card is normal here; ALSA's own complaints would only be noise.
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

bool playOnDefaultDevice(const std::vector<std::int16_t>& samples) {
    // A static initialiser runs once, so the handler is in place before the first open.
    static const bool quiet = (snd_lib_error_set_handler(ignoreAlsaError), true);
    (void)quiet;
    snd_pcm_t* pcm = nullptr;
    if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, 0) < 0) return false;
    // With one channel a frame is one sample, so the frame counts below index the vector directly.
    bool ok = snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, 1, kSampleRate, 1,
                                 50000) >= 0;
    std::size_t done = 0;
    while (ok && done < samples.size()) {
        snd_pcm_sframes_t n = snd_pcm_writei(pcm, samples.data() + done, samples.size() - done);
        // A successful recovery returns 0, so done stays put and the same samples are written
        // again.
        if (n < 0) n = snd_pcm_recover(pcm, static_cast<int>(n), 1);
        if (n < 0) ok = false;
        else done += static_cast<std::size_t>(n);
    }
    // Waits for the queued samples to be heard; closing at once would cut off the tail.
    if (ok) snd_pcm_drain(pcm);
    snd_pcm_close(pcm);
    return ok;
}

class AlsaTone final : public Tone {
public:
    void play(std::uint32_t frequencyHz, std::uint32_t durationMs) override {
        if (durationMs == 0) return;
        if (!playOnDefaultDevice(sineSamples(frequencyHz, durationMs))) sleepMs(durationMs);
    }
};

AlsaTone g_alsaTone;
ServiceSlot<Tone> g_toneSlot{g_alsaTone};

}  // namespace

Tone& tone() { return g_toneSlot.get(); }
void setTone(Tone* t) { g_toneSlot.set(t); }

}  // namespace platform
