#pragma once

#include <string>

#include "platform/operation_end.h"
#include "platform/progress_sink.h"

// What the box update needs of the window that runs it. Called from the update thread.
class BoxUpdateHost {
public:
    virtual ~BoxUpdateHost() = default;
    // Keeps the window's timer from polling the box while the update exchanges with it.
    virtual void setPollEnabled(bool /*enabled*/) {}
    // Where the download's progress goes.
    virtual ProgressSink& gauge() = 0;
    // The developer image folder from the settings; empty: no developer file is tried.
    virtual std::string developerImageFolder() { return {}; }
    // Every readout of the running screen is drawn again: once the box has restarted, before
    // the poll is turned on again.
    virtual void redrawReadouts() {}
    // A word that comes before the update's end, shown on its own: the built-in image's loader
    // found no memory for the image.
    virtual void showNotice(const OperationEnd& notice) = 0;
};
