#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <string>

#include "platform/progress_sink.h"

// What the status callback receives: an asynchronous HID report, or a status text.
constexpr int kLinkEventReport = 0;
constexpr int kLinkEventText = 1;
using LinkCallback = std::function<void(int kind, std::span<const std::uint8_t> payload)>;

// Where the box's status goes: the status callback, and the progress sink an operation sets.
// Called from the reader thread and from workers; each call takes the lock for itself only.
class BoxStatus {
public:
    void setLinkCallback(LinkCallback callback);
    void setProgress(ProgressSink* progress);
    // To the callback, if one is set; it runs outside the lock.
    void sendToCallback(int kind, std::span<const std::uint8_t> payload) const;
    void sendText(const std::string& text) const;
    // To the progress sink while one is set; the last one names how a burn ended.
    void showText(const std::string& text);
    void setProgressRange(int upper);
    void setProgressPosition(int position);
    void clearLastText();
    std::string lastText() const;

private:
    mutable std::mutex callbackMutex_;
    LinkCallback callback_;
    ProgressSink* progress_ = nullptr;
    std::string lastText_;  // under callbackMutex_
};
