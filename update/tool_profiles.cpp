/*
 * Constant settings for the places that start a box update: message texts, a step time, switches
 * and the device ids that may use a developer file.
 */
#include "update/tool_profiles.h"

#include <array>

namespace {

// The same three ids as the table behind DeveloperBoxImageName, so each has a fixed file name.
constexpr std::array<std::uint16_t, 3> kMirrorDeveloperIds{0x403B, 0x341E, 0x341F};
// Only 0x341E, 0x341F and 0x403B have fixed names; the other six depend on a [Developer] setting.
constexpr std::array<std::uint16_t, 9> kWelcomeDeveloperIds{0x3415, 0x341B, 0x341E, 0x341F, 0x342E,
                                                            0x403B, 0x411A, 0xC035, 0xC592};

// Shared with the dialog's profile, so new wording shows in both. enterIapFailed and neverReturned
// read the same; neverLeft differs by one exclamation mark.
constexpr BoxUpdateTexts kMirrorTexts{
    .infoUnreadable = "Index box failed!",
    .enterIapFailed = "Box going to iap failed!",
    .neverLeft = "Box going to iap failed!!",
    .neverReturned = "Box going to iap failed!",
};

}  // namespace

const BoxUpdateProfile kMirrorUpdateProfile{
    .texts = kMirrorTexts,
    .leaveStepMs = 20,
    .pollGate = true,
    .redrawReadouts = true,
    .developerIds = kMirrorDeveloperIds,
    .progressToZero = false,
};

const BoxUpdateProfile kWelcomeUpdateProfile{
    .texts =
        {
            .infoUnreadable = "Update box failed cause handing!",
            .enterIapFailed = "Update box failed when going iap!",
            .neverLeft = "Update box failed when going iap1!",
            .neverReturned = "Update box failed when going iap2!",
        },
    .leaveStepMs = 10,
    .pollGate = false,
    .redrawReadouts = false,
    .developerIds = kWelcomeDeveloperIds,
    .progressToZero = true,
};

// Always the built-in image.
const BoxUpdateProfile kDialogUpdateProfile{
    .texts = kMirrorTexts,
    .leaveStepMs = 20,
    .pollGate = false,
    .redrawReadouts = false,
    .developerIds = {},
    .progressToZero = true,
};
