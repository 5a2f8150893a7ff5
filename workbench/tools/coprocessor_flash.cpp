#include "workbench/tools/coprocessor_flash.h"

#include <span>
#include <vector>

#include "base/byte_order.h"
#include "base/text_format.h"
#include "base/whole_file.h"
#include "link/box_types.h"
#include "link/code_rom.h"
#include "link/kestrin_box.h"
#include "link/operation_steps.h"
#include "platform/operation_context.h"
#include "workbench/tools/iap_frame.h"
#include "workbench/tools/tool_ends.h"

namespace {

constexpr std::uint32_t kPageBytes = 1024;
constexpr std::uint32_t kChunkBytes = 16;
constexpr std::uint32_t kCh103Base = 0x08004000;
constexpr std::uint32_t kCh103MaxImage = 60 * 1024;
constexpr std::uint32_t k030MaxImage = 100 * 1024;
constexpr std::uint32_t kStatusWaitMs = 100;
constexpr std::uint32_t kStepWaitMs = 10;
constexpr std::uint32_t kIapSettleMs = 500;
constexpr std::uint32_t kEraseWaitMs = 100;

constexpr const char* kSwitchToFailedText = "Switching the I2C bus to the 030 failed!";
constexpr const char* kSwitchBackFailedText = "Switching the I2C bus back from the 030 failed!";

// What differs between the two chips' sequences.
struct FlashProfile {
    std::uint32_t base;
    const char* unlockFailed;
    std::uint32_t chunkWaitMs;
    std::uint32_t pageWaitMs;
};

std::string withAddress(const char* text, std::uint32_t address) {
    std::string out = text;
    AppendFormatted(out, "\n addr32:%08x", address);
    return out;
}

// The plain texts of a failed step; a step with its own texts passes them.
struct StepTexts {
    std::string write = kSendFailedText;
    std::string read = kReceiveFailedText;
    std::string check = kReceiveDataErrorText;
};

// One flash run: its frames, whether the chip has been sent to its programmer, which it then
// stays in until a flash ends with run, and how the run ended.
struct Flash {
    KestrinBox& box;
    std::uint8_t address;
    bool inIap = false;
    OperationEnd end{};

    // The last word of a failed step, or of a stop, and of a chip left in its programmer.
    bool fail(const std::string& text) {
        const std::string word = platform::StopRequested() ? StoppedText() : text;
        end = ErrorEnd(inIap ? WithBootLoaderNote(word) : word);
        return false;
    }

    bool frame(std::uint8_t command, std::span<const std::uint8_t> payload, std::uint32_t waitMs,
               std::uint32_t replyBytes, std::size_t dataNeeded, IapReply& reply, const StepTexts& texts = {}) {
        if (platform::StopRequested()) return fail({});
        // A step that must not be cut sleeps its waits whole; the others end theirs on a stop.
        const auto step = platform::InUncutStep()
                              ? IapExchange(box, address, command, payload, waitMs, replyBytes, dataNeeded, reply)
                              : IapExchange(box, address, command, payload, waitMs, replyBytes, dataNeeded, reply,
                                            [] { return platform::StopRequested(); });
        if (!step) return fail({});
        switch (*step) {
            case IapStep::Ok: return true;
            case IapStep::WriteFailed: return fail(texts.write);
            case IapStep::ReadFailed: return fail(texts.read);
            case IapStep::BadReply: return fail(texts.check);
        }
        return false;
    }
};

// The image padded with 0xFF to whole pages; empty when it is missing, empty, unreadable or
// longer than the chip's buffer.
std::vector<std::uint8_t> loadImage(const std::string& path, std::uint32_t maxBytes) {
    EnterOperationStep("Reading the image");
    const std::size_t length = path.empty() ? 0 : GetFileLength(path);
    std::vector<std::uint8_t> image;
    if (length > 0 && length <= maxBytes) image = PaddedImageBuffer(length, kPageBytes);
    if (image.empty() || ReadWholeFile(path, std::span(image.data(), length)) != length) return {};
    return image;
}

bool readModes(Flash& f, IapReply& reply) {
    EnterOperationStep("Reading the chip's status");
    if (!f.frame(iap_command::kStatus, {}, kStatusWaitMs, iap_reply_bytes::kStatus, 0, reply)) return false;
    EnterOperationStep("Reading the chip's work mode");
    if (!f.frame(iap_command::kWorkMode, {}, kStepWaitMs, iap_reply_bytes::kWorkMode, 1, reply)) return false;
    f.inIap = f.inIap || reply.data[0] == kCoprocessorIap;
    return true;
}

// Status and work mode, and into IAP when the chip runs its application.
bool enterIap(Flash& f) {
    IapReply reply;
    if (!readModes(f, reply)) return false;
    if (f.inIap) return true;
    EnterOperationStep("Sending the chip to IAP");
    f.inIap = true;
    if (!f.frame(iap_command::kGoIap, {}, kStepWaitMs, iap_reply_bytes::kWorkMode, 0, reply)) return false;
    EnterOperationStep("Waiting for the chip's IAP");
    if (!platform::SleepUnlessStopped(kIapSettleMs)) return f.fail({});
    if (!readModes(f, reply)) return false;
    if (reply.data[0] != kCoprocessorIap) return f.fail("ch103 work mode is not in iap");
    return true;
}

std::vector<std::uint8_t> addressed(std::uint32_t address, std::span<const std::uint8_t> tail = {}) {
    std::vector<std::uint8_t> payload(4 + tail.size());
    WriteU32Le(payload.data(), address);
    std::copy(tail.begin(), tail.end(), payload.begin() + 4);
    return payload;
}

bool writePage(Flash& f, const FlashProfile& p, std::span<const std::uint8_t> page, std::uint32_t pageAddress) {
    EnterOperationStep("Writing page " + std::to_string((pageAddress - p.base) / kPageBytes));
    // Its chunks and its end write one page: a stop waits for its end.
    const platform::UncutStep uncut;
    IapReply reply;
    for (std::uint32_t chunk = 0; chunk < kPageBytes; chunk += kChunkBytes) {
        const std::uint32_t address = pageAddress + chunk;
        const StepTexts texts{withAddress("Sending cmd failed!", address), withAddress("Get program ack failed!", address),
                              withAddress("program failed!", address)};
        if (!f.frame(iap_command::kProgram, addressed(address, page.subspan(chunk, kChunkBytes)), p.chunkWaitMs,
                     iap_reply_bytes::kAck, 0, reply, texts)) {
            return false;
        }
    }
    const StepTexts texts{withAddress("[FLASH]Sending cmd failed!", pageAddress),
                          withAddress("Get program ack failed!", pageAddress), withAddress("program failed!", pageAddress)};
    return f.frame(iap_command::kEndOfPage, addressed(pageAddress), p.pageWaitMs, iap_reply_bytes::kAck, 0, reply, texts);
}

// Unlock, erase every page, program every chunk and end every page.
bool writeImage(Flash& f, const FlashProfile& p, const std::vector<std::uint8_t>& image, ProgressSink& progress) {
    IapReply reply;
    StepTexts unlock;
    unlock.check = p.unlockFailed;
    EnterOperationStep("Unlocking the chip's flash");
    if (!f.frame(iap_command::kUnlock, {}, kStepWaitMs, iap_reply_bytes::kAck, 0, reply, unlock)) return false;

    const auto length = static_cast<std::uint32_t>(image.size());
    progress.setRange(0, static_cast<int>(length));
    progress.setPosition(0);
    StepTexts erase;
    erase.check = "ch103 erase flash failed!";
    for (std::uint32_t offset = 0; offset < length; offset += kPageBytes) {
        if (platform::StopRequested()) return f.fail({});
        EnterOperationStep("Erasing page " + std::to_string(offset / kPageBytes));
        // The erase and its acknowledgement are one step.
        const platform::UncutStep uncut;
        if (!f.frame(iap_command::kErase, addressed(p.base + offset), kEraseWaitMs, iap_reply_bytes::kAck, 0, reply,
                     erase)) {
            return false;
        }
        progress.setPosition(static_cast<int>(offset));
    }

    const std::uint32_t pages = length / kPageBytes;
    progress.setRange(0, static_cast<int>(pages));
    progress.setPosition(0);
    for (std::uint32_t page = 0; page < pages; ++page) {
        if (platform::StopRequested()) return f.fail({});
        if (!writePage(f, p, std::span(image).subspan(page * kPageBytes, kPageBytes), p.base + page * kPageBytes)) {
            return false;
        }
        progress.setPosition(static_cast<int>(page + 1));
    }
    return true;
}

// Sends run; the application's reply is not read. False, with the end, when it cannot be sent.
bool sendRun(Flash& f, std::uint32_t waitMs) {
    EnterOperationStep("Starting the chip's application");
    IapReply reply;
    if (!f.frame(iap_command::kRun, {}, waitMs, 0, 0, reply)) return false;
    f.inIap = false;
    return true;
}

OperationEnd flash030Steps(KestrinBox& box, const DeveloperFiles& files, ProgressSink& progress) {
    Flash f{box, k030Address};
    IapReply reply;
    EnterOperationStep("Reading the chip id");
    if (!f.frame(iap_command::kStatus, {}, kStatusWaitMs, iap_reply_bytes::kStatus, 2, reply)) return f.end;
    const auto chipId = static_cast<std::uint16_t>(reply.data[0] * 256 + reply.data[1]);
    std::uint32_t base = 0;
    if (chipId == 0x0030 || chipId == 0x0131) base = 0x08001800;
    else if (chipId == 0x0181) base = 0x00005000;
    else {
        f.fail("CPU ID error!");
        return f.end;
    }
    const auto image = loadImage(ChipImagePath(files, chipId), k030MaxImage);
    if (image.empty()) return ErrorEnd(kBinSizeText);
    const FlashProfile profile{base, "CH103 unlock failed4!", 2, 50};
    if (!enterIap(f) || !writeImage(f, profile, image, progress)) return f.end;
    StepTexts finish;
    finish.check = "CH103 unlock failed5!";
    EnterOperationStep("Finishing the flash");
    if (!f.frame(iap_command::kFinish, {}, kStepWaitMs, iap_reply_bytes::kAck, 0, reply, finish)) return f.end;
    constexpr std::uint32_t kRunSettleMs = 200;
    if (!sendRun(f, kRunSettleMs)) return f.end;
    return {};
}

}  // namespace

OperationEnd FlashCh103(KestrinBox& box, const DeveloperFiles& files, ProgressSink& progress) {
    if (!box.IsBulkOpen()) return BoxNotOnlineEnd();
    const auto image = loadImage(DeveloperImagePath(files, kCh103ImageName), kCh103MaxImage);
    if (image.empty()) return ErrorEnd(kBinSizeText);
    Flash f{box, kCh103Address};
    const FlashProfile profile{kCh103Base, "CH103 unlock failed1!", 5, 100};
    if (!enterIap(f) || !writeImage(f, profile, image, progress)) return f.end;
    constexpr std::uint32_t kBeforeRunMs = 100;
    constexpr std::uint32_t kAfterRunMs = 5;
    EnterOperationStep("Waiting before the run");
    if (!platform::SleepUnlessStopped(kBeforeRunMs)) {
        f.fail({});
        return f.end;
    }
    if (!sendRun(f, kAfterRunMs)) return f.end;
    return DoneEnd();
}

// A switch is sent whole and its reply waited for, even on a stop: cut, it would leave the bus
// where nobody knows.
int switchI2cBus(KestrinBox& box, std::uint32_t toCoprocessor) {
    const platform::UncutStep uncut;
    return box.SysCommand5(toCoprocessor);
}

OperationEnd Flash030(KestrinBox& box, const DeveloperFiles& files, ProgressSink& progress) {
    const bool bulk = box.IsBulkOpen();
    if (bulk) {
        EnterOperationStep("Switching the I2C bus to the 030");
        if (platform::StopRequested()) return ErrorEnd(StoppedText());
        if (switchI2cBus(box, 1) != 0) return ErrorEnd(kSwitchToFailedText);
    } else if (!box.IsHidConnected() || box.HidMode() < 0) {
        return BoxNotOnlineEnd();
    } else if (!BoxTypeOf(box.BoxType()).i2cOverHid) {
        // Only this box type carries I2C over its HID channel.
        return WarningEnd(kNotSupportedText);
    }
    const OperationEnd end = flash030Steps(box, files, progress);
    if (!bulk) return end.ok() ? DoneEnd() : end;
    // The bus goes back even after a failure or a stop, whose word is the end.
    EnterOperationStep("Switching the I2C bus back");
    const int back = switchI2cBus(box, 0);
    if (!end.ok()) return end;
    if (back != 0) return ErrorEnd(kSwitchBackFailedText);
    return DoneEnd();
}
