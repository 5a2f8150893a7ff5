#include "update/box_update.h"

#include <string>

#include "link/code_rom.h"
#include "link/kestrin_box.h"
#include "platform/operation_context.h"
#include "platform/sleep.h"
#include "update/internal/update_image.h"

namespace {

constexpr std::uint32_t kSettleMs = 100;

// What a box left in its boot loader needs next: it runs no firmware until an update ends.
constexpr const char* kBootLoaderAdvice = "The box stays in its boot loader: run the update again.";
// After a command whose reply was lost or refused, the box may or may not have taken it.
constexpr const char* kMaybeBootLoaderAdvice = "If the box is left in its boot loader, run the update again.";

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
    OperationEnd fail(const char* text, int result) const {
        std::string word = platform::StopRequested() ? std::string("Update stopped: ") + step + "." : text;
        if (place == BoxPlace::BootLoader) word += std::string("\n") + kBootLoaderAdvice;
        if (place == BoxPlace::MaybeBootLoader) word += std::string("\n") + kMaybeBootLoaderAdvice;
        return {result, word, platform::MessageKind::Error};
    }
};

enum class Link { Changed, ChangedAndOpen };

// Checks up to `checks` times, sleeping between the checks, until the link has closed or
// opened since generation `since` (and, for ChangedAndOpen, is open). The generation, not the
// open state, tells a departure: the window may close and reopen the link between two checks.
// A close ends the wait at once: false.
bool waitForLink(const KestrinBox& box, std::uint32_t since, Link wanted, unsigned checks, std::uint32_t stepMs) {
    const auto reached = [&] {
        const bool changed = box.LinkGeneration() != since;
        return changed && (wanted == Link::Changed || box.IsBulkOpen());
    };
    for (unsigned i = 0; i < checks; ++i) {
        if (reached()) return true;
        if (!platform::SleepUnlessStopped(stepMs)) return false;
    }
    return reached();
}

OperationEnd failImage(const UpdateSteps& steps, ImageLoad load) {
    if (load == ImageLoad::NoMemory) return steps.fail(kNoImageMemoryText, -1);
    // A half-read file is no image: it is not sent.
    return steps.fail(kNoImageText, -1);
}

// What the image is chosen and padded by.
bool sameImageFor(const BOX_INFO& a, const BOX_INFO& b) {
    return a.DeviceId() == b.DeviceId() && a.BlockSize() == b.BlockSize();
}

}  // namespace

OperationEnd RunBoxUpdate(KestrinBox& box, const BoxUpdateProfile& profile, BoxUpdateHost& host) {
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
    ImageLoad load = LoadUpdateImage(box, profile.developerIds, folder, host);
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
        if (!waitForLink(box, beforeIap, Link::Changed, KestrinBox::kLeaveChecks, profile.leaveStepMs)) {
            // Stopped, the box that took the command may yet go; one that never left still
            // runs its application.
            if (stopped()) steps.place = BoxPlace::MaybeBootLoader;
            return failStillThere(profile.texts.neverLeft, -2);
        }
        steps.enter("Waiting for the box to come back");
        if (!waitForLink(box, beforeIap, Link::ChangedAndOpen, KestrinBox::kReturnChecks, KestrinBox::kReturnCheckMs)) {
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
            load = LoadUpdateImage(box, profile.developerIds, folder, host);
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
    // With the whole image in, the reset and the restart run to their end even after a close:
    // cut, they would leave a box with new firmware in its boot loader.
    const platform::UncutStep restart;
    steps.enter("Resetting the box");
    if (box.SysReset() != 0) {
        steps.place = BoxPlace::MaybeBootLoader;
        return steps.fail("Reset box failed!", -2);
    }
    // A box that answers the reset but stays on the bus still runs its boot loader.
    steps.enter("Waiting for the box to restart");
    if (!waitForLink(box, beforeReset, Link::Changed, KestrinBox::kLeaveChecks, profile.leaveStepMs)) {
        steps.place = BoxPlace::BootLoader;
        return steps.fail("Reset box failed!", -2);
    }

    if (profile.redrawReadouts) host.redrawReadouts();
    if (profile.pollGate) {
        host.setPollEnabled(true);
        platform::sleepMs(kSettleMs);
    }
    return {};
}
