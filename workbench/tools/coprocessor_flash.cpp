#include "workbench/tools/coprocessor_flash.h"

#include <span>
#include <vector>

#include "base/byte_order.h"
#include "base/text_format.h"
#include "base/whole_file.h"
#include "link/code_rom.h"
#include "link/kestrin_box.h"
#include "platform/prompts.h"
#include "platform/sleep.h"
#include "workbench/tools/iap_frame.h"
#include "workbench/tools/tool_texts.h"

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

// What differs between the two chips' sequences.
struct FlashProfile {
    std::uint8_t address;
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
    std::string write = "I2C Send failed!";
    std::string read = "I2C receive failed!";
    std::string check = "I2C receive data error!";
};

bool step(KestrinBox& box, std::uint8_t address, std::uint8_t command, std::span<const std::uint8_t> payload,
          std::uint32_t waitMs, std::uint32_t replyBytes, std::size_t dataNeeded, IapReply& reply,
          const StepTexts& texts = {}) {
    switch (IapExchange(box, address, command, payload, waitMs, replyBytes, dataNeeded, reply)) {
        case IapStep::Ok: return true;
        case IapStep::WriteFailed: platform::showError(texts.write); return false;
        case IapStep::ReadFailed: platform::showError(texts.read); return false;
        case IapStep::BadReply: platform::showError(texts.check); return false;
    }
    return false;
}

// The image padded with 0xFF to whole pages; empty (after the message) when it is missing,
// empty, unreadable or longer than the chip's buffer.
std::vector<std::uint8_t> loadImage(const std::string& path, std::uint32_t maxBytes) {
    const std::size_t length = path.empty() ? 0 : GetFileLength(path);
    std::vector<std::uint8_t> image;
    if (length > 0 && length <= maxBytes) image = PaddedImageBuffer(length, kPageBytes);
    if (image.empty() || ReadWholeFile(path, std::span(image.data(), length)) != length) {
        platform::showError(kBinSizeText);
        return {};
    }
    return image;
}

// Status and work mode, and into IAP when the chip runs its application.
bool enterIap(KestrinBox& box, const FlashProfile& p) {
    IapReply reply;
    if (!step(box, p.address, iap_command::kStatus, {}, kStatusWaitMs, iap_reply_bytes::kStatus, 0, reply)) return false;
    if (!step(box, p.address, iap_command::kWorkMode, {}, kStepWaitMs, iap_reply_bytes::kWorkMode, 1, reply)) return false;
    if (reply.data[0] == kCoprocessorIap) return true;
    if (!step(box, p.address, iap_command::kGoIap, {}, kStepWaitMs, iap_reply_bytes::kWorkMode, 0, reply)) return false;
    platform::sleepMs(kIapSettleMs);
    if (!step(box, p.address, iap_command::kStatus, {}, kStatusWaitMs, iap_reply_bytes::kStatus, 0, reply)) return false;
    if (!step(box, p.address, iap_command::kWorkMode, {}, kStepWaitMs, iap_reply_bytes::kWorkMode, 1, reply)) return false;
    if (reply.data[0] != kCoprocessorIap) {
        platform::showError("ch103 work mode is not in iap");
        return false;
    }
    return true;
}

std::vector<std::uint8_t> addressed(std::uint32_t address, std::span<const std::uint8_t> tail = {}) {
    std::vector<std::uint8_t> payload(4 + tail.size());
    WriteU32Le(payload.data(), address);
    std::copy(tail.begin(), tail.end(), payload.begin() + 4);
    return payload;
}

// Unlock, erase every page, program every chunk and end every page.
bool writeImage(KestrinBox& box, const FlashProfile& p, const std::vector<std::uint8_t>& image, ProgressSink& progress) {
    IapReply reply;
    StepTexts unlock;
    unlock.check = p.unlockFailed;
    if (!step(box, p.address, iap_command::kUnlock, {}, kStepWaitMs, iap_reply_bytes::kAck, 0, reply, unlock)) return false;

    const auto length = static_cast<std::uint32_t>(image.size());
    progress.setRange(0, static_cast<int>(length));
    progress.setPosition(0);
    StepTexts erase;
    erase.check = "ch103 erase flash failed!";
    for (std::uint32_t offset = 0; offset < length; offset += kPageBytes) {
        if (!step(box, p.address, iap_command::kErase, addressed(p.base + offset), kEraseWaitMs, iap_reply_bytes::kAck, 0,
                  reply, erase)) {
            return false;
        }
        progress.setPosition(static_cast<int>(offset));
    }

    const std::uint32_t pages = length / kPageBytes;
    progress.setRange(0, static_cast<int>(pages));
    progress.setPosition(0);
    for (std::uint32_t page = 0; page < pages; ++page) {
        const std::uint32_t pageAddress = p.base + page * kPageBytes;
        for (std::uint32_t chunk = 0; chunk < kPageBytes; chunk += kChunkBytes) {
            const std::uint32_t address = pageAddress + chunk;
            const StepTexts texts{withAddress("Sending cmd failed!", address),
                                  withAddress("Get program ack failed!", address),
                                  withAddress("program failed!", address)};
            const auto bytes = std::span(image).subspan(page * kPageBytes + chunk, kChunkBytes);
            if (!step(box, p.address, iap_command::kProgram, addressed(address, bytes), p.chunkWaitMs,
                      iap_reply_bytes::kAck, 0, reply, texts)) {
                return false;
            }
        }
        const StepTexts texts{withAddress("[FLASH]Sending cmd failed!", pageAddress),
                              withAddress("Get program ack failed!", pageAddress),
                              withAddress("program failed!", pageAddress)};
        if (!step(box, p.address, iap_command::kEndOfPage, addressed(pageAddress), p.pageWaitMs, iap_reply_bytes::kAck, 0,
                  reply, texts)) {
            return false;
        }
        progress.setPosition(static_cast<int>(page + 1));
    }
    return true;
}

// Sends run; the application's reply is not read. False after the message when it cannot be sent.
bool sendRun(KestrinBox& box, std::uint8_t address, std::uint32_t waitMs) {
    IapReply reply;
    return step(box, address, iap_command::kRun, {}, waitMs, 0, 0, reply);
}

int flash030Steps(KestrinBox& box, const DeveloperFiles& files, ProgressSink& progress) {
    IapReply reply;
    if (!step(box, k030Address, iap_command::kStatus, {}, kStatusWaitMs, iap_reply_bytes::kStatus, 2, reply)) return -1;
    const auto chipId = static_cast<std::uint16_t>(reply.data[0] * 256 + reply.data[1]);
    std::uint32_t base = 0;
    if (chipId == 0x0030 || chipId == 0x0131) base = 0x08001800;
    else if (chipId == 0x0181) base = 0x00005000;
    else {
        platform::showError("CPU ID error!");
        return -1;
    }
    const auto image = loadImage(ChipImagePath(files, chipId), k030MaxImage);
    if (image.empty()) return -1;
    const FlashProfile profile{k030Address, base, "CH103 unlock failed4!", 2, 50};
    if (!enterIap(box, profile) || !writeImage(box, profile, image, progress)) return -1;
    StepTexts finish;
    finish.check = "CH103 unlock failed5!";
    if (!step(box, k030Address, iap_command::kFinish, {}, kStepWaitMs, iap_reply_bytes::kAck, 0, reply, finish)) return -1;
    constexpr std::uint32_t kRunSettleMs = 200;
    return sendRun(box, k030Address, kRunSettleMs) ? 0 : -1;
}

}  // namespace

int FlashCh103(KestrinBox& box, const DeveloperFiles& files, ProgressSink& progress) {
    if (!box.IsBulkOpen()) {
        platform::showWarning(kBoxNotOnlineText);
        return -1;
    }
    const auto image = loadImage(DeveloperImagePath(files, kCh103ImageName), kCh103MaxImage);
    if (image.empty()) return -1;
    const FlashProfile profile{kCh103Address, kCh103Base, "CH103 unlock failed1!", 5, 100};
    if (!enterIap(box, profile) || !writeImage(box, profile, image, progress)) return -1;
    constexpr std::uint32_t kBeforeRunMs = 100;
    constexpr std::uint32_t kAfterRunMs = 5;
    platform::sleepMs(kBeforeRunMs);
    if (!sendRun(box, kCh103Address, kAfterRunMs)) return -1;
    platform::showInformation(kDoneText);
    return 0;
}

int Flash030(KestrinBox& box, const DeveloperFiles& files, ProgressSink& progress) {
    const bool bulk = box.IsBulkOpen();
    if (bulk) {
        if (box.SysCommand5(1) != 0) return -1;
    } else if (!box.IsHidConnected() || box.HidMode() < 0) {
        platform::showWarning(kBoxNotOnlineText);
        return -1;
    } else if (box.BoxType() != KestrinBox::kI2cOverHidBoxType) {
        // Only this box type carries I2C over its HID channel.
        platform::showWarning(kNotSupportedText);
        return -1;
    }
    const int result = flash030Steps(box, files, progress);
    if (result != 0) {
        if (bulk) box.SysCommand5(0);
        return result;
    }
    if (bulk && box.SysCommand5(0) != 0) return -1;
    platform::showInformation(kDoneText);
    return 0;
}
