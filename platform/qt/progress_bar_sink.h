#pragma once

#include <QProgressBar>

#include "platform/progress_sink.h"

// A plain progress bar as a ProgressSink: calls from any thread are queued to the bar's
// thread. A status text becomes the bar's text, so a sequence's word on how it goes shows
// where its progress does. Calls still queued when the bar goes are dropped with it; none may
// come after.
class ProgressBarSink final : public ProgressSink {
public:
    explicit ProgressBarSink(QProgressBar* bar) : bar_(bar) {}

    void setRange(int lower, int upper) override;
    void setPosition(int position) override;
    void setText(const std::string& text) override;

private:
    QProgressBar* bar_;
};
