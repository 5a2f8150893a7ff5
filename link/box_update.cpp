#include "link/box_update.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "base/ini_settings.h"
#include "base/whole_file.h"
#include "lcd/display_cache.h"
#include "link/code_rom.h"
#include "link/kestrin_box.h"
#include "platform/operation_context.h"
#include "platform/prompts.h"
#include "platform/sleep.h"

namespace {

constexpr std::uint32_t kSettleMs = 100;
constexpr int kLeaveChecks = 500;
constexpr int kReturnChecks = 500;
constexpr std::uint32_t kReturnStepMs = 50;

struct DeveloperFile {
    std::uint16_t deviceId;
    const char* name;
};

constexpr std::array<DeveloperFile, 3> kMirrorDeveloperFiles{{
    {0x403B, "bqn5214d_app.bin"},
    {0x341E, "lcd6240_app.bin"},
    {0x341F, "mv6240_app.bin"},
}};

constexpr std::array<std::uint16_t, 3> kMirrorDeveloperIds{0x403B, 0x341E, 0x341F};
constexpr std::array<std::uint16_t, 9> kWelcomeDeveloperIds{0x3415, 0x341B, 0x341E, 0x341F, 0x342E,
                                                            0x403B, 0x411A, 0xC035, 0xC592};

constexpr BoxUpdateTexts kMirrorTexts{
    .infoUnreadable = "Index box failed!",
    .enterIapFailed = "Box going to iap failed!",
    .neverLeft = "Box going to iap failed!!",
    .neverReturned = "Box going to iap failed!",
};

// What a box left in its boot loader needs next: it runs no firmware until an update ends.
constexpr const char* kBootLoaderAdvice = "The box stays in its boot loader: run the update again.";
// After a command whose reply was lost or refused, the box may or may not have taken it.
constexpr const char* kMaybeBootLoaderAdvice = "If the box is left in its boot loader, run the update again.";

enum class ImageLoad { None, Loaded, NoMemory, Unreadable };

// Where the box is as far as the update knows.
enum class BoxPlace { Application, MaybeBootLoader, BootLoader };

// Where the update is: the step it names, and where the box is, so that every end after the
// box was sent to its boot loader says what to do next.
struct UpdateSteps {
    const char* step = "";
    BoxPlace place = BoxPlace::Application;

    void enter(const char* text) {
        step = text;
        platform::EnterStep(text);
    }
    // The last word: the failed step's text, or, after a close asked the update to stop, the
    // step it stopped at.
    int fail(const char* text, int result) const {
        std::string word = platform::StopRequested() ? std::string("Update stopped: ") + step + "." : text;
        if (place == BoxPlace::BootLoader) word += std::string("\n") + kBootLoaderAdvice;
        if (place == BoxPlace::MaybeBootLoader) word += std::string("\n") + kMaybeBootLoaderAdvice;
        platform::prompts().messageBox(word, platform::MessageKind::Error);
        return result;
    }
};

enum class Link { Changed, ChangedAndOpen };

// Checks up to `checks` times, sleeping between the checks, until the link has closed or
// opened since generation `since` (and, for ChangedAndOpen, is open). The generation, not the
// open state, tells a departure: the window may close and reopen the link between two checks.
// A close ends the wait at once: false.
bool waitForLink(const KestrinBox& box, std::uint32_t since, Link wanted, int checks, std::uint32_t stepMs) {
    const auto reached = [&] {
        const bool changed = box.LinkGeneration() != since;
        return changed && (wanted == Link::Changed || box.IsBulkOpen());
    };
    for (int i = 0; i < checks; ++i) {
        if (reached()) return true;
        if (!platform::SleepUnlessStopped(stepMs)) return false;
    }
    return reached();
}

std::string developerPath(const BoxUpdateProfile& profile, const std::string& folder, std::uint16_t deviceId) {
    if (folder.empty()) return {};
    const auto& ids = profile.developerIds;
    if (std::find(ids.begin(), ids.end(), deviceId) == ids.end()) return {};
    const std::string name = DeveloperBoxImageName(deviceId);
    if (name.empty()) return {};
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

ImageLoad loadDeveloperImage(KestrinBox& box, const std::string& path) {
    const std::size_t length = GetFileLength(path);
    if (length == 0) return ImageLoad::None;
    const BOX_INFO info = box.BoxInfo();
    // A block size of 0 is refused by the download itself.
    box.SetFirmwareImage({});
    std::vector<std::uint8_t> image = PaddedImageBuffer(length, std::max<std::uint32_t>(info.BlockSize(), 1));
    if (image.empty()) return ImageLoad::NoMemory;
    if (ReadWholeFile(path, std::span(image.data(), length)) != length) return ImageLoad::Unreadable;
    box.SetFirmwareImage(std::move(image));
    return ImageLoad::Loaded;
}

// The image for the box information read last: its developer file where there is one, else
// its built-in slot.
ImageLoad loadImage(KestrinBox& box, const BoxUpdateProfile& profile, const std::string& folder) {
    const std::string path = developerPath(profile, folder, box.BoxInfo().DeviceId());
    const ImageLoad developer = path.empty() ? ImageLoad::None : loadDeveloperImage(box, path);
    if (developer != ImageLoad::None) return developer;
    return LoadCodeRom(box, 0) ? ImageLoad::Loaded : ImageLoad::None;
}

int failImage(const UpdateSteps& steps, ImageLoad load) {
    if (load == ImageLoad::NoMemory) return steps.fail("Can't malloc enough memory for code rom,Abort!", -1);
    // A half-read file is no image: it is not sent.
    return steps.fail("Load source code failed!", -1);
}

// What the image is chosen and padded by.
bool sameImageFor(const BOX_INFO& a, const BOX_INFO& b) {
    return a.DeviceId() == b.DeviceId() && a.BlockSize() == b.BlockSize();
}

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

std::string DeveloperBoxImageName(std::uint16_t deviceId) {
    const auto it = std::find_if(kMirrorDeveloperFiles.begin(), kMirrorDeveloperFiles.end(),
                                 [&](const DeveloperFile& f) { return f.deviceId == deviceId; });
    if (it != kMirrorDeveloperFiles.end()) return it->name;
    char key[16];
    std::snprintf(key, sizeof key, "BoxImage%04X", deviceId);
    return GetIniString("Developer", key);
}

int RunBoxUpdate(KestrinBox& box, const BoxUpdateProfile& profile, BoxUpdateHost& host) {
    UpdateSteps steps;
    if (profile.pollGate) {
        host.setPollEnabled(false);
        platform::sleepMs(kSettleMs);
    }
    // A failure before the box leaves the bus leaves the screen running, and only a screen that
    // ends would turn the poll on again: turned on here, or the readings stand still for good.
    const auto failStillThere = [&](const char* text, int result) {
        if (profile.pollGate) host.setPollEnabled(true);
        return steps.fail(text, result);
    };
    // A close stops the update at the next of these checks; every wait ends on it too.
    const auto stopped = [] { return platform::StopRequested(); };

    steps.enter("Reading the box information");
    if (stopped() || box.SysGetInfo() != 0) return failStillThere(profile.texts.infoUnreadable, -1);
    // Looked for while the box still runs its application: one taken into its boot loader with
    // no image to send would stay there.
    steps.enter("Loading the firmware image");
    const std::string folder = profile.developerIds.empty() ? std::string() : host.developerImageFolder();
    ImageLoad load = loadImage(box, profile, folder);
    if (load != ImageLoad::Loaded) {
        if (profile.pollGate) host.setPollEnabled(true);
        return failImage(steps, load);
    }
    const bool inApplication = box.BoxInfo().Mode() == box_mode::kApplication;
    if (!inApplication) steps.place = BoxPlace::BootLoader;
    if (inApplication) {
        const BOX_INFO application = box.BoxInfo();
        const std::uint32_t beforeIap = box.LinkGeneration();
        steps.enter("Sending the box to its boot loader");
        if (stopped()) return failStillThere(profile.texts.enterIapFailed, -2);
        if (box.SysEnterIap() != 0) {
            // A reply that went astray may hide a box that took the command.
            steps.place = BoxPlace::MaybeBootLoader;
            return failStillThere(profile.texts.enterIapFailed, -2);
        }
        steps.enter("Waiting for the box to leave");
        if (!waitForLink(box, beforeIap, Link::Changed, kLeaveChecks, profile.leaveStepMs)) {
            // Stopped, the box that took the command may yet go; one that never left still
            // runs its application.
            if (stopped()) steps.place = BoxPlace::MaybeBootLoader;
            return failStillThere(profile.texts.neverLeft, -2);
        }
        steps.enter("Waiting for the box to come back");
        if (!waitForLink(box, beforeIap, Link::ChangedAndOpen, kReturnChecks, kReturnStepMs)) {
            // A box that a close left on its way comes back in its boot loader; where one that
            // stays away is, nobody knows.
            steps.place = stopped() ? BoxPlace::BootLoader : BoxPlace::MaybeBootLoader;
            return steps.fail(profile.texts.neverReturned, -2);
        }
        steps.place = BoxPlace::BootLoader;
        steps.enter("Reading the boot loader's information");
        if (stopped()) return steps.fail("Update box failed when going iap3!", -1);
        if (box.SysGetInfo() != 0) {
            steps.place = BoxPlace::MaybeBootLoader;
            return steps.fail("Update box failed when going iap3!", -1);
        }
        if (box.BoxInfo().Mode() == box_mode::kApplication) {
            steps.place = BoxPlace::Application;
            return steps.fail("Update box failed when going iap4!", -1);
        }
        // The boot loader's information chooses what is sent.
        if (!sameImageFor(box.BoxInfo(), application)) {
            steps.enter("Loading the firmware image");
            load = loadImage(box, profile, folder);
            if (load != ImageLoad::Loaded) return failImage(steps, load);
        }
    }

    // The box stays in its boot loader after a failed download, so the user can try again. A
    // close stops the download after the block being written.
    steps.enter("Downloading the firmware");
    const auto& image = box.FirmwareImage();
    const auto length = static_cast<std::uint32_t>(image.size());
    const bool downloaded = box.SysDownload("APP", image.data(), length, &host.gauge()) == static_cast<int>(length);
    if (profile.progressToZero) host.gauge().setPosition(0);
    if (!downloaded) return steps.fail("Download firmware failed!", -2);
    const std::uint32_t beforeReset = box.LinkGeneration();
    // The reset is not stopped: it is what takes the box out of its boot loader.
    steps.enter("Resetting the box");
    if (box.SysReset() != 0) {
        steps.place = BoxPlace::MaybeBootLoader;
        return steps.fail("Reset box failed!", -2);
    }
    // A box that answers the reset but stays on the bus still runs its boot loader.
    steps.enter("Waiting for the box to restart");
    if (!waitForLink(box, beforeReset, Link::Changed, kLeaveChecks, profile.leaveStepMs)) {
        // Stopped, the box that took the reset may be restarting into its new firmware.
        steps.place = stopped() ? BoxPlace::MaybeBootLoader : BoxPlace::BootLoader;
        return steps.fail("Reset box failed!", -2);
    }

    if (profile.redrawReadouts) g_DisplayCache.fill(0xFF);
    if (profile.pollGate) {
        host.setPollEnabled(true);
        platform::sleepMs(kSettleMs);
    }
    return 0;
}
