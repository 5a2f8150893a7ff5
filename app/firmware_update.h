#pragma once

#include <string>

#include "link/progress_sink.h"

class KestrinBox;

// What the firmware update needs of the mirror window. Called from the update thread.
class UpdateHost {
public:
    virtual ~UpdateHost() = default;
    // Keeps the window's timer from polling the box while the update exchanges with it.
    virtual void setPollEnabled(bool enabled) = 0;
    virtual ProgressSink& gauge() = 0;
    // The developer image folder from the settings; empty: no developer file is tried.
    virtual std::string developerImageFolder() = 0;
};

// Finds the box's image, puts the box into its boot loader, downloads the image as "APP" and
// resets it; without an image the box is left running its application. 0 once the box has
// left the bus after the reset; -1 or -2 by the failing stage, after that stage's error box. The box leaving and coming back is seen in the link the window's device-change
// handling closes and opens.
int UpdateFirmware(KestrinBox& box, UpdateHost& host);
