/*
 * Passes status events to a callback and progress updates to a sink, with one mutex guarding both
 * registrations and the last text. The callback is copied under the lock and run after it is
 * released, while the sink is called with the lock held, so a sink must not call back into this
 * object.
 */
#include "link/box_status.h"

#include <utility>

void BoxStatus::setLinkCallback(LinkCallback callback) {
    std::lock_guard lock(callbackMutex_);
    callback_ = std::move(callback);
}

void BoxStatus::setProgress(ProgressSink* progress) {
    std::lock_guard lock(callbackMutex_);
    // Waits for a sink call in progress; once this returns, the previous sink is no longer used.
    progress_ = progress;
}

void BoxStatus::sendToCallback(int kind, std::span<const std::uint8_t> payload) const {
    LinkCallback callback;
    {
        std::lock_guard lock(callbackMutex_);
        callback = callback_;
    }
    if (callback) callback(kind, payload);
}

void BoxStatus::sendText(const std::string& text) const {
    sendToCallback(kLinkEventText, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

void BoxStatus::showText(const std::string& text) {
    std::lock_guard lock(callbackMutex_);
    // Without a sink the text is dropped and lastText_ keeps its earlier value.
    if (progress_ == nullptr) return;
    lastText_ = text;
    progress_->setText(text);
}

void BoxStatus::setProgressRange(int upper) {
    std::lock_guard lock(callbackMutex_);
    if (progress_ != nullptr) progress_->setRange(0, upper);
}

void BoxStatus::setProgressPosition(int position) {
    std::lock_guard lock(callbackMutex_);
    if (progress_ != nullptr) progress_->setPosition(position);
}

void BoxStatus::clearLastText() {
    std::lock_guard lock(callbackMutex_);
    lastText_.clear();
}

std::string BoxStatus::lastText() const {
    std::lock_guard lock(callbackMutex_);
    return lastText_;
}
