/*
 * Stands in for the sleep, tone, prompt and frame services: each call from the code under test is
 * noted in order and returns at once. The recorders that own a mutex append and read under it, and
 * their readers return copies, so a test can look at a list while another thread still adds to it.
 * The frame recorder takes no lock and its list is read directly.
 */
#include "tests/support/recording_services.h"

namespace testing_support {

void RecordingSleeper::sleepMs(std::uint32_t ms) {
    std::lock_guard lock(mutex_);
    sleeps_.push_back(ms);
}

std::vector<std::uint32_t> RecordingSleeper::sleeps() const {
    std::lock_guard lock(mutex_);
    return sleeps_;
}

void RecordingTone::play(std::uint32_t frequencyHz, std::uint32_t durationMs) {
    std::lock_guard lock(mutex_);
    tones_.emplace_back(frequencyHz, durationMs);
}

std::vector<std::pair<std::uint32_t, std::uint32_t>> RecordingTone::tones() const {
    std::lock_guard lock(mutex_);
    return tones_;
}

void RecordingPrompts::messageBox(const std::string& text, platform::MessageKind kind) {
    // Text and kind go in under one lock, so entry i of boxes() and entry i of kinds() describe
    // the same box.
    std::lock_guard lock(mutex_);
    boxes_.push_back(text);
    kinds_.push_back(kind);
}

std::vector<std::string> RecordingPrompts::boxes() const {
    std::lock_guard lock(mutex_);
    return boxes_;
}

std::optional<std::string> RecordingPrompts::openFileName(const std::string& title, const std::string& filter) {
    std::lock_guard lock(mutex_);
    dialogs_.emplace_back(title, filter);
    // The answer is copied, not used up: later dialogs get it too, and nullopt while the test has
    // set none.
    return openAnswer;
}

std::optional<std::string> RecordingPrompts::saveFileName(const std::string& title, const std::string& filter) {
    std::lock_guard lock(mutex_);
    dialogs_.emplace_back(title, filter);
    return saveAnswer;
}

std::vector<std::pair<std::string, std::string>> RecordingPrompts::dialogs() const {
    std::lock_guard lock(mutex_);
    return dialogs_;
}

std::vector<platform::MessageKind> RecordingPrompts::kinds() const {
    std::lock_guard lock(mutex_);
    return kinds_;
}

bool RecordingPanelSink::present(const platform::Canvas& canvas, int sourceWidth, int sourceHeight,
                                 const platform::PanelPlacement& placement) {
    // Copies just the top-left sourceWidth by sourceHeight pixels, so later drawing on the canvas
    // leaves the kept frame as it was.
    Frame frame{platform::Canvas(sourceWidth, sourceHeight), placement};
    for (int y = 0; y < sourceHeight; ++y) {
        for (int x = 0; x < sourceWidth; ++x) frame.pixels.setPixel(x, y, canvas.getPixel(x, y));
    }
    frames.push_back(std::move(frame));
    return true;
}

}  // namespace testing_support
