#pragma once

#include <string>

// Where the link reports the progress of a download or a programming sequence. Called from
// worker threads: an implementation that touches a window queues the call to its thread.
class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    virtual void setRange(int lower, int upper) = 0;
    virtual void setPosition(int position) = 0;
    virtual void setText(const std::string& text) = 0;
};
