#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/panel_sink.h"
#include "platform/prompts.h"
#include "platform/sleep.h"
#include "platform/tone.h"

namespace testing_support {

// Records sleeps instead of sleeping; installed for its lifetime.
class RecordingSleeper final : public platform::Sleeper {
public:
    RecordingSleeper() { platform::setSleeper(this); }
    ~RecordingSleeper() override { platform::setSleeper(nullptr); }
    void sleepMs(std::uint32_t ms) override;
    std::vector<std::uint32_t> sleeps() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::uint32_t> sleeps_;
};

// Records tones (frequency, length) instead of playing them.
class RecordingTone final : public platform::Tone {
public:
    RecordingTone() { platform::setTone(this); }
    ~RecordingTone() override { platform::setTone(nullptr); }
    void play(std::uint32_t frequencyHz, std::uint32_t durationMs) override;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> tones() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> tones_;
};

// Plays nothing, for tests that beep but do not look at the beeps; installed for its lifetime.
class SilentTone final : public platform::Tone {
public:
    SilentTone() { platform::setTone(this); }
    ~SilentTone() override { platform::setTone(nullptr); }
    void play(std::uint32_t, std::uint32_t) override {}
};

// A clock that shows what the test sets.
class FakeClock final : public platform::Clock {
public:
    FakeClock() { platform::setClock(this); }
    ~FakeClock() override { platform::setClock(nullptr); }
    platform::UtcTime nowUtc() override { return now; }
    platform::UtcTime now;
};

// Records message boxes and file dialogs; an open dialog answers with openAnswer, a save
// dialog with saveAnswer.
class RecordingPrompts final : public platform::Prompts {
public:
    RecordingPrompts() { platform::setPrompts(this); }
    ~RecordingPrompts() override { platform::setPrompts(nullptr); }
    void messageBox(const std::string& text, platform::MessageKind kind) override;
    std::optional<std::string> openFileName(const std::string& title, const std::string& filter) override;
    // Title and filter of each dialog, in order.
    std::vector<std::pair<std::string, std::string>> dialogs() const;
    std::optional<std::string> saveFileName(const std::string& title, const std::string& filter) override;
    std::optional<std::string> openAnswer;
    std::optional<std::string> saveAnswer;
    // The text of each box, in order.
    std::vector<std::string> boxes() const;
    // The icon of each box, in the same order.
    std::vector<platform::MessageKind> kinds() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> boxes_;
    std::vector<platform::MessageKind> kinds_;
    std::vector<std::pair<std::string, std::string>> dialogs_;
};

// Keeps a copy of every presented frame (the canvas part and where it went).
class RecordingPanelSink final : public platform::PanelSink {
public:
    struct Frame {
        platform::Canvas pixels;
        platform::PanelPlacement placement;
    };
    bool present(const platform::Canvas& canvas, int sourceWidth, int sourceHeight,
                 const platform::PanelPlacement& placement) override;
    std::vector<Frame> frames;
};

}  // namespace testing_support
