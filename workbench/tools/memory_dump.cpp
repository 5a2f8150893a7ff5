#include "workbench/tools/memory_dump.h"

#include <algorithm>
#include <array>
#include <span>

#include "base/whole_file.h"
#include "link/hid_records.h"
#include "link/kestrin_box.h"
#include "platform/prompts.h"
#include "workbench/tools/tool_texts.h"

namespace {

constexpr std::uint32_t kBulkAddress = 0x78000;
constexpr std::size_t kBulkBytes = 4096;
constexpr std::size_t kHidReads = 32;
constexpr std::size_t kHidReadBytes = 32;
constexpr std::uint32_t kHidReplyMs = 100;

constexpr const char* kReadFailedText = "Reading data buffer fail!";

// The dump's last step: the file written, and a word of how it went.
int save(const std::string& path, std::span<const std::uint8_t> bytes) {
    if (WriteWholeFile(path, bytes) != bytes.size()) {
        platform::showError(kSaveFailedText);
        return -1;
    }
    platform::showInformation(kDoneText);
    return 0;
}

int dumpBulk(KestrinBox& box, const std::string& path) {
    std::array<std::uint8_t, kBulkBytes> buffer{};
    const int got = box.SysReadMemory(kBulkAddress, buffer);
    if (got <= 0) {
        platform::showError(kReadFailedText);
        return -1;
    }
    return save(path, std::span(buffer.data(), static_cast<std::size_t>(got)));
}

int dumpHid(KestrinBox& box, const std::string& path, const std::function<bool()>& stopRequested) {
    std::uint32_t base = 0;
    if (box.BoxType() == 0x433) base = 0x0803F800;
    else if (box.BoxType() == 0x102) base = 0x0800F800;
    else {
        platform::showWarning(kNotSupportedText);
        return -1;
    }
    std::array<std::uint8_t, kHidReads * kHidReadBytes> buffer{};
    std::uint8_t reply[hid_reply::kSize];
    const KestrinBox::HidOperation operation(box);
    for (std::size_t i = 0; i < kHidReads; ++i) {
        // Asked to stop (the workbench ends): a dump only reads, so half of one is dropped.
        if (stopRequested && stopRequested()) return -1;
        if (!box.HidSendCommand(hid_command::kReadMemory, base + static_cast<std::uint32_t>(kHidReadBytes * i), 1, false)) {
            platform::showError("Send check command fail!");
            return -1;
        }
        if (!box.HidWaitReport(reply, kHidReplyMs)) {
            platform::showError(kReadFailedText);
            return -1;
        }
        std::copy_n(reply + hid_reply::kData, kHidReadBytes, buffer.begin() + kHidReadBytes * i);
    }
    return save(path, buffer);
}

}  // namespace

int DumpBoxMemory(KestrinBox& box, const std::string& dumpPath, const std::function<bool()>& stopRequested) {
    if (dumpPath.empty()) {
        platform::showWarning("No dump file: set DumpFile in [Developer] of Sperrin.ini.");
        return -1;
    }
    if (box.IsBulkOpen()) return dumpBulk(box, dumpPath);
    if (!box.IsHidConnected() || box.HidMode() < 0) {
        platform::showWarning(kBoxNotOnlineText);
        return -1;
    }
    return dumpHid(box, dumpPath, stopRequested);
}
