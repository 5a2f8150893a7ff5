#pragma once

#include <string>

// What the screen thread needs of the mirror window; the firmware update has its MirrorUpdateHost.
// Called from worker threads: an implementation queues window changes to the UI thread.
class MirrorWindowLink {
public:
    virtual ~MirrorWindowLink() = default;
    // The 20 ms timer polls the box only while this is set.
    virtual void setPollEnabled(bool enabled) = 0;
    virtual void setStatusText(const std::string& text) = 0;
};
