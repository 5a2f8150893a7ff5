/*
 * Burns an image into the box's flash over HID, in one of two ways. HidIapProgram brings the box
 * into its boot loader itself and waits for the reconnect, while HidIapProgramF40x may only send
 * it there and ask its caller to call again. Both then unlock, and for each page or step erase
 * where needed, announce the load, send the data and program it, ending with a quit command. They
 * hold hidGuard_ throughout, except that the two waits for the restart release it so that another
 * thread can close and reopen the channel. A stop is honoured between pages, not inside one.
 */
#include <algorithm>
#include <vector>

#include "base/byte_order.h"
#include "link/box_types.h"
#include "link/box_hid_channel.h"
#include "link/operation_steps.h"
#include "platform/operation_context.h"
#include "platform/sleep.h"

namespace {

// sendDataReports takes whole chunks of this size, so page and step sizes must be multiples of it.
constexpr std::uint32_t kChunkBytes = 32;
constexpr std::uint32_t kF40xStep = 1024;
constexpr std::uint32_t kF40xBootEnd = 0x08004000;
// Only an image starting at exactly one of these addresses makes HidIapProgramF40x send a running
// application to the boot loader.
constexpr std::uint32_t kF40xAppStarts[] = {0x08008000, 0x08010000};
constexpr std::uint32_t kErasedWord = 0xFFFFFFFF;
constexpr std::uint32_t kReplyMs = 1000;
constexpr std::uint32_t kStepReplyMs = 500;
constexpr std::uint8_t kPadByte = 0xFF;
// The burn's result when a stop ended it between pages.
constexpr int kStopped = -14;

// The status byte counts only when the flag is set: flag 1 with status 5 gives 5, flag 0 with
// status 5 gives 0.
int genericStatus(const std::uint8_t* reply) {
    return reply[hid_reply::kFlag] != 0 ? reply[hid_reply::kStatus] : 0;
}

// The erase reply carries the first word read back: not erased, the page is not either.
bool isErasedReply(const std::uint8_t* reply, std::size_t replyBytes) {
    // The length is tested first, so a short reply never has its word compared with leftover
    // buffer bytes.
    return replyBytes >= hid_reply::kThroughWord && reply[hid_reply::kEcho] == 0 &&
           ReadU32Le(reply + hid_reply::kData) == kErasedWord;
}

std::string progressText(std::uint32_t done, std::uint32_t total) {
    return "Flash Progress..." + std::to_string(done) + "/" + std::to_string(total);
}

// One page or step of the image, padded with 0xFF past its end instead of cut.
void copyPadded(std::vector<std::uint8_t>& page, const std::uint8_t* image, std::uint32_t length,
                std::uint32_t offset) {
    std::fill(page.begin(), page.end(), kPadByte);
    // offset must not exceed length, or the subtraction wraps. The callers keep to this by
    // rounding the page count up: with 2500 bytes and a 1024-byte page, the third call has offset
    // 2048, copies 452 bytes and leaves 572 bytes of 0xFF.
    const std::uint32_t n = std::min<std::uint32_t>(static_cast<std::uint32_t>(page.size()), length - offset);
    std::copy_n(image + offset, n, page.begin());
}

}  // namespace

int BoxHidChannel::sendDataReports(const std::uint8_t* page, std::size_t bytes) {
    // Each pass reads a full 32 bytes, so a length that is not a multiple of 32 would read past
    // the page. A 1024-byte step takes 32 reports.
    for (std::size_t off = 0; off < bytes; off += kChunkBytes) {
        if (!HidSendRaw(page + off, kChunkBytes)) return -1;
    }
    return 0;
}

bool BoxHidChannel::waitForLeave(std::uint32_t generation) {
    // The device-change handling closes the channel meanwhile, on its own thread.
    HidChannelRelease release(hidGuard_);
    // The generation is compared as well because a box that leaves and returns between two checks
    // would look connected both times.
    const auto left = [&] { return !IsHidConnected() || HidLinkGeneration() != generation; };
    // A stop ends the polling early, but the result is still what left() says at that moment.
    for (unsigned i = 0; i < kLeaveChecks && !left() && !platform::StopRequested(); ++i) platform::sleepMs(kLeaveCheckMs);
    return left();
}

bool BoxHidChannel::waitForBootLoader(std::uint32_t generation) {
    // The device-change handling reconnects the channel meanwhile, on its own thread.
    HidChannelRelease release(hidGuard_);
    const auto back = [&] {
        // The new generation keeps the connection from before the restart from passing as the
        // return, and the mode check refuses a box that came back in its application.
        return HidLinkGeneration() != generation && IsHidConnected() && HidMode() == box_mode::kBootLoader;
    };
    for (unsigned i = 0; i < kReturnChecks && !back() && !platform::StopRequested(); ++i) platform::sleepMs(kReturnCheckMs);
    return back();
}

// Hello; in application mode also unlock and restart into the boot loader, then wait for the
// device-change handling to drop and re-establish the channel. 0, or the failing step's code.
int BoxHidChannel::enterBootLoader() {
    std::uint8_t reply[hid_reply::kSize];
    EnterOperationStep("Greeting the box");
    if (!HidSendCommand(hid_command::kHello, 0, 0, false)) {
        report("Send command <<BOX_CMD_HELLO>> fail!");
        return -1;
    }
    // The reply must reach through the mode, as that byte decides below whether a restart is
    // needed.
    if (!waitReplyThrough(reply, kReplyMs, hid_reply::kThroughMode) || genericStatus(reply) != 0) {
        report("Command <<BOX_CMD_HELLO>> response error!");
        return -2;
    }
    // Mode 0 is box_mode::kBootLoader: the box is already there, so no unlock or restart is sent.
    if (reply[hid_reply::kData] == 0) return 0;
    EnterOperationStep("Unlocking the box");
    if (!HidSendCommand(hid_command::kUnlock, 0, 0, false)) {
        report("Send command <<BOX_CMD_UNLOCK>> fail!");
        return -3;
    }
    // A bad answer here is reported but does not end the entry; the restart command is still sent,
    // and the waits below decide whether it worked.
    if (HidCheckReply(nullptr, kReplyMs) != 0) report("Command <<BOX_CMD_UNLOCK>> response error!");
    // A stopped burn leaves the box in its application.
    if (platform::StopRequested()) {
        report(StoppedText());
        return kStopped;
    }
    // Read before the restart command goes out. Read afterwards, it could already be the
    // generation of the returned box, and waitForBootLoader would then wait for a change that had
    // already happened.
    const std::uint32_t generation = HidLinkGeneration();
    EnterOperationStep("Sending the box to its boot loader");
    if (!HidSendCommand(hid_command::kGoIap, 0, 0, false)) {
        report("Send command <<BOX_CMD_GOIAP>> fail!");
        return -3;
    }
    report("Box return to boot mode!");
    EnterOperationStep("Waiting for the box to leave");
    if (!waitForLeave(generation)) {
        showText("Update box failed when going iap1!");
        return -2;
    }
    EnterOperationStep("Waiting for the box's boot loader");
    if (!waitForBootLoader(generation)) {
        showText("Update box failed when going iap2!");
        return -2;
    }
    return 0;
}

// Returns 0 when the whole image is written and the quit is answered, kStopped when a stop ended
// it, and otherwise a negative code. Some codes are shared by several steps, such as -3 and -10,
// so the reported text is needed to tell which step failed.
int BoxHidChannel::HidIapProgram(std::uint32_t address, const std::uint8_t* image, std::uint32_t length) {
    std::lock_guard guard(hidGuard_);
    // Must be a nonzero multiple of kChunkBytes: it divides the length below and is cut into
    // 32-byte reports.
    const std::uint32_t pageSize = BoxTypeOf(BoxType()).iapPage;
    if (const int rc = enterBootLoader(); rc != 0) return rc;
    EnterOperationStep("Unlocking the boot loader");
    // Sent even if enterBootLoader has just unlocked the box, because that unlock went to the
    // application and this one goes to the boot loader.
    if (!HidSendCommand(hid_command::kUnlock, 0, 0, false)) {
        report("Send command <<BOX_CMD_UNLOCK>> fail!");
        return -3;
    }
    if (HidCheckReply(nullptr, kReplyMs) != 0) {
        report("Command <<BOX_CMD_UNLOCK>> response error!");
        return -4;
    }
    // Rounded up, so a partly filled last page is counted and later padded. A length of 0 gives no
    // pages and goes straight on to the quit.
    const std::uint32_t pages = (length + pageSize - 1) / pageSize;
    report("Flashing sectors ...");
    status_.setProgressRange(static_cast<int>(pages));
    std::vector<std::uint8_t> page(pageSize);
    std::uint8_t reply[hid_reply::kSize];
    std::size_t replyBytes = 0;
    for (std::uint32_t i = 0; i < pages; ++i) {
        // Tested before uncut is made for this page. A stop here returns without the quit command
        // and leaves the pages before i written.
        if (platform::StopRequested()) {
            report(StoppedText());
            return kStopped;
        }
        EnterOperationStep("Writing page " + std::to_string(i));
        // Erased, loaded and programmed, a page is written whole: a stop waits for its end.
        const platform::UncutStep uncut;
        const std::uint32_t at = address + i * pageSize;
        copyPadded(page, image, length, i * pageSize);
        if (!HidSendCommand(hid_command::kErase, at, pageSize, false)) {
            report("Send USB_IAP_Erase comand fail!");
            return -5;
        }
        if (!HidWaitReport(reply, kStepReplyMs, replyBytes)) {
            report("Response of USB_IAP_Erase comand error!");
            return -6;
        }
        if (!isErasedReply(reply, replyBytes)) {
            report("Response of USB_IAP_Erase comand error!");
            return -7;
        }
        // The load command names the address and size of the data to come; its answer must be
        // taken before the data reports, or the next wait would mistake it for the answer to the
        // data.
        if (!HidSendCommand(hid_command::kLoadcode, at, pageSize, false)) {
            report("Send USB_IAP_Loadcode comand fail!");
            return -7;
        }
        if (HidCheckReply(nullptr, kReplyMs) != 0) {
            report("Response of USB_IAP_Load code comand error!");
            return -8;
        }
        if (sendDataReports(page.data(), pageSize) != 0) {
            report("USB_IAP load code fail!");
            return -9;
        }
        if (!HidWaitReport(reply, kStepReplyMs, replyBytes)) {
            report("Response of USB_IAP_Erase comand error!");
            return -10;
        }
        // After the data the box answers with a word that must equal pageSize; any other value
        // stops the burn before the page is programmed.
        if (replyBytes < hid_reply::kThroughWord || reply[hid_reply::kEcho] != 0 ||
            ReadU32Le(reply + hid_reply::kData) != pageSize) {
            report("Response of BOX_CMD_DATA comand error!");
            return -11;
        }
        if (!HidSendCommand(hid_command::kProgram, at, pageSize, false)) {
            report("Send USB_IAP_Program comand fail!");
            return -12;
        }
        if (!HidWaitReport(reply, kStepReplyMs, replyBytes)) {
            report("Response of BOX_CMD_WRITE comand error!");
            return -10;
        }
        if (replyBytes < hid_reply::kThroughEcho || reply[hid_reply::kEcho] != 0) {
            report("Response of BOX_CMD_WRITE comand error!");
            return -13;
        }
        report(progressText(i + 1, pages));
        status_.setProgressPosition(static_cast<int>(i + 1));
    }
    // The bar goes back to 0 before the quit, so a quit that fails does not leave it standing at
    // full.
    status_.setProgressPosition(0);
    showText("Flash sectors success!");
    EnterOperationStep("Quitting the boot loader");
    // Every page is written: the quit that starts them is not cut.
    const platform::UncutStep uncut;
    if (!HidSendCommand(hid_command::kQuit, 0, 0, false)) {
        report("Send command <<BOX_CMD_QUIT>> fail!");
        return -1;
    }
    if (HidCheckReply(nullptr, kReplyMs) != 0) {
        report("Response of USB_IAP_Program comand error!");
        return -10;
    }
    report("Flash complete,Reconnecting...");
    return 0;
}

// Writes the image, or only sends the target to its boot loader. The second field of the result
// tells these apart: {0, true} means nothing is written yet and the call must be repeated, {0}
// means the burn is done.
F40xProgramEnd BoxHidChannel::HidIapProgramF40x(std::uint32_t address, const std::uint8_t* image,
                                                std::uint32_t length) {
    std::lock_guard guard(hidGuard_);
    const F40xEntry entry = BoxTypeOf(BoxType()).f40xEntry;
    std::uint8_t reply[hid_reply::kSize];
    EnterOperationStep("Greeting the box");
    if (!HidSendCommand(hid_command::kHello, 0, 0, false)) {
        report("Send command <<BOX_CMD_HELLO>> fail!");
        return {-1};
    }
    if (!waitReplyThrough(reply, kReplyMs, hid_reply::kThroughMode) || genericStatus(reply) != 0) {
        report("Command <<BOX_CMD_HELLO>> response error!");
        return {-2};
    }
    const bool appStart = std::find(std::begin(kF40xAppStarts), std::end(kF40xAppStarts), address) !=
                          std::end(kF40xAppStarts);
    // Any other start address is programmed in whatever mode the target is in. With the
    // application running, 0x08008000 causes a restart, while 0x08000000 goes on to the unlock
    // below.
    if (reply[hid_reply::kData] != 0 && appStart) {
        // A stopped burn leaves the target in its application.
        if (platform::StopRequested()) {
            report(StoppedText());
            return {kStopped};
        }
        EnterOperationStep("Sending the box to its boot loader");
        // The box type selects the way in: Unlock needs one command, whose answer is not awaited,
        // and Kill needs an unlock followed by the restart command. A type with neither way fails
        // with -1.
        if (entry == F40xEntry::Unlock) {
            if (!HidSendCommand(hid_command::kUnlockF40x, 0, 0, false)) {
                report("Send command <<BOX_CMD_UNLOCK>> fail!");
                return {-3};
            }
        } else if (entry == F40xEntry::Kill) {
            if (!HidSendCommand(hid_command::kUnlock, 0, 0, true)) {
                report("Command <<BOX_CMD_UNLOCK>> response error!");
                return {-4};
            }
            if (!HidSendCommand(hid_command::kGoIap, 0, 0, false)) {
                report("Send command <<BOX_CMD_KILL>> fail!");
                return {-3};
            }
        } else {
            return {-1};
        }
        // The caller repeats the call once the target runs its boot loader.
        report("Box return to boot mode!");
        return {0, true};
    }
    EnterOperationStep("Unlocking the boot loader");
    if (!HidSendCommand(hid_command::kUnlock, 0, 0, false)) {
        report("Send command <<BOX_CMD_UNLOCK>> fail!");
        return {-3};
    }
    if (HidCheckReply(nullptr, kReplyMs) != 0) {
        report("Command <<BOX_CMD_UNLOCK>> response error!");
        return {-4};
    }
    report("Flashing F40x sectors ...");
    // Rounded up like the pages: 2500 bytes make 3523 / 1024 = 3 steps.
    const std::uint32_t steps = (length + kF40xStep - 1) / kF40xStep;
    status_.setProgressRange(static_cast<int>(steps));
    // Chosen once from the start address and kept for the whole image: 0x08000000 takes
    // kLoadcodeBoot, 0x08008000 takes kLoadcode. Later steps that pass kF40xBootEnd do not switch
    // it.
    const std::uint8_t loadcode = address < kF40xBootEnd ? hid_command::kLoadcodeBoot : hid_command::kLoadcode;
    std::vector<std::uint8_t> step(kF40xStep);
    for (std::uint32_t s = 0; s < steps; ++s) {
        if (platform::StopRequested()) {
            report(StoppedText());
            return {kStopped};
        }
        EnterOperationStep("Writing page " + std::to_string(s));
        // Erased, loaded and programmed, a step is written whole: a stop waits for its end.
        const platform::UncutStep uncut;
        const std::uint32_t d = address + s * kF40xStep;
        copyPadded(step, image, length, s * kF40xStep);
        // A negative code means no erase is sent for this step, which then goes straight to the
        // load command.
        if (const int code = F40xSectorCode(d); code >= 0) {
            const bool sent = HidSendCommand(hid_command::kErase, static_cast<std::uint32_t>(code), 0, false);
            // These pauses come on top of the reply wait: the answer has about 600 ms in all, or
            // about 1100 ms for codes from 32 up.
            platform::sleepMs(100);
            if (code >= 32) platform::sleepMs(500);
            std::size_t replyBytes = 0;
            if (!sent || !HidWaitReport(reply, kStepReplyMs, replyBytes) || !isErasedReply(reply, replyBytes)) {
                report("Response of USB_IAP_Erase comand error!------");
                showText("Erase Flash sector error!-----");
                return {-6};
            }
        }
        if (!HidSendCommand(loadcode, d, kF40xStep, false)) {
            report("Send USB_IAP_Loadcode comand fail!");
            return {-7};
        }
        // Only the Unlock entry waits for an answer between the load command and the data; for the
        // others the first answer awaited is the one after the data.
        if (entry == F40xEntry::Unlock && HidCheckReply(nullptr, kReplyMs) != 0) {
            report("Response of USB_IAP_Loadcode error!");
            return {-8};
        }
        if (sendDataReports(step.data(), kF40xStep) != 0) {
            report("USB_IAP Loadcode fail!");
            return {-8};
        }
        if (HidCheckReply(nullptr, kStepReplyMs) != 0) {
            report("Response of USB_IAP_Loadcode error!");
            return {-9};
        }
        // A failed program step is a failure, not a success.
        if (!HidSendCommand(hid_command::kProgram, d, kF40xStep, false)) {
            report("Send USB_IAP_Program comand fail!");
            return {-12};
        }
        if (HidCheckReply(nullptr, kStepReplyMs) != 0) {
            report("Response of USB_IAP_Program comand error!");
            return {-10};
        }
        report(progressText(s + 1, steps));
        status_.setProgressPosition(static_cast<int>(s + 1));
    }
    // The mode the target was programmed in: once the quit is sent it may leave (mode -1).
    const bool bootMode = HidMode() == box_mode::kBootLoader;
    EnterOperationStep("Quitting the boot loader");
    // Every step is written: the quit that starts them is not cut.
    const platform::UncutStep uncut;
    if (!HidSendCommand(hid_command::kQuit, 0, 0, false)) {
        report("Send command <<BOX_CMD_QUIT>> fail!");
        return {-1};
    }
    // The order of the tests matters: a target programmed in its boot loader with an entry other
    // than Unlock is not asked for an answer at all, and the burn counts as complete once the quit
    // is sent.
    if ((!bootMode || entry == F40xEntry::Unlock) && HidCheckReply(nullptr, kReplyMs) != 0) {
        report("Response of USB_IAP_Quit comand error!");
        if (bootMode) showText("No answer after IAP");
        return {-10};
    }
    // Reached only on success; the failing returns above leave the channel as it is.
    HidClose();
    report("Flash complete,Reconnecting...");
    status_.setProgressPosition(0);
    return {0};
}
