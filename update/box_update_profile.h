#pragma once

#include <cstdint>
#include <span>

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
    // The host draws every readout of the running screen again at the end.
    bool redrawReadouts;
    // The device ids whose developer image file is preferred to the built-in image.
    std::span<const std::uint16_t> developerIds;
    // The progress goes back to 0 after the download.
    bool progressToZero;
};
