#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/progress_sink.h"

class KestrinBox;

// The messages of the stages whose texts differ between the tools that update the box.
struct BoxUpdateTexts {
    const char* infoUnreadable;  // the first information read failed
    const char* enterIapFailed;  // enter-boot-loader refused
    const char* neverLeft;       // the box stayed on the bus
    const char* neverReturned;   // the box did not come back
};

// How one tool runs the box update.
struct BoxUpdateProfile {
    BoxUpdateTexts texts;
    std::uint32_t leaveStepMs;  // between the checks that the box has left
    // The host's poll is kept off while the update runs, with a pause before and after.
    bool pollGate;
    // Every readout of the running screen is drawn again at the end.
    bool redrawReadouts;
    // The device ids whose developer image file is preferred to the built-in image.
    std::span<const std::uint16_t> developerIds;
    // The progress goes back to 0 after the download.
    bool progressToZero;
};

// The mirror window's Update button, the welcome page's "Device Update" and the device-update
// dialog.
extern const BoxUpdateProfile kMirrorUpdateProfile;
extern const BoxUpdateProfile kWelcomeUpdateProfile;
extern const BoxUpdateProfile kDialogUpdateProfile;

// What the update needs of the window that runs it. Called from the update thread.
class BoxUpdateHost {
public:
    virtual ~BoxUpdateHost() = default;
    // Keeps the window's timer from polling the box while the update exchanges with it.
    virtual void setPollEnabled(bool /*enabled*/) {}
    // Where the download's progress goes.
    virtual ProgressSink& gauge() = 0;
    // The developer image folder from the settings; empty: no developer file is tried.
    virtual std::string developerImageFolder() { return {}; }
};

// The developer image file of a device id: the three names the mirror knows, else the
// [Developer] key "BoxImage" with the id in four upper-case hex digits; empty: none.
std::string DeveloperBoxImageName(std::uint16_t deviceId);

// Finds the box's image, puts the box into its boot loader, downloads the image as "APP" and
// resets it; without an image the box is left running its application. 0 once the box has
// left the bus after the reset; -1 or -2 by the failing stage, after that stage's error box.
// The box leaving and coming back is seen in the link the window's device-change handling
// closes and opens.
int RunBoxUpdate(KestrinBox& box, const BoxUpdateProfile& profile, BoxUpdateHost& host);
