/*
 * Copies a fixed area of box memory into a file, over whichever link is up. The bulk link reads
 * the area in one call; HID collects it in small reads into one buffer. Both ways save only after
 * the last byte has arrived, so every earlier return leaves the dump file as it was.
 */
#include "workbench/tools/memory_dump.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "base/whole_file.h"
#include "link/box_types.h"
#include "link/hid_records.h"
#include "link/kestrin_box.h"
#include "link/operation_steps.h"
#include "platform/operation_context.h"
#include "workbench/tools/tool_ends.h"

namespace {

constexpr std::uint32_t kBulkAddress = 0x78000;
constexpr std::size_t kBulkBytes = 4096;
constexpr std::size_t kHidReads = 32;
constexpr std::size_t kHidReadBytes = 32;
constexpr std::uint32_t kHidReplyMs = 100;

constexpr const char* kReadFailedText = "Reading data buffer fail!";

// A failed step's word: the stop that ended it, or its own failure.
OperationEnd fail(const char* text) { return ErrorEnd(platform::StopRequested() ? StoppedText() : std::string(text)); }

// The dump's last step: the whole dump under its name, or nothing new there.
OperationEnd save(const std::string& path, std::span<const std::uint8_t> bytes) {
    EnterOperationStep("Saving the dump");
    if (!WriteFileByRename(path, bytes).ok()) return ErrorEnd(kSaveFailedText);
    return DoneEnd();
}

OperationEnd dumpBulk(KestrinBox& box, const std::string& path) {
    EnterOperationStep("Reading the box memory");
    std::array<std::uint8_t, kBulkBytes> buffer{};
    // The read returns the byte count, so a short read counts as a failure too.
    if (box.SysReadMemory(kBulkAddress, buffer) != static_cast<int>(buffer.size())) return fail(kReadFailedText);
    return save(path, buffer);
}

OperationEnd dumpHid(KestrinBox& box, const std::string& path, const std::function<bool()>& stopRequested) {
    const std::uint32_t base = BoxTypeOf(box.BoxType()).dumpBase;
    // A dumpBase of 0 marks a box type that has no dump over HID; it is tested before the channel
    // is taken.
    if (base == 0) return WarningEnd(kNotSupportedText);
    std::array<std::uint8_t, kHidReads * kHidReadBytes> buffer{};
    std::uint8_t reply[hid_reply::kSize];
    // Holds the HID channel until the function returns, the save included, so that no other
    // exchange's report can be taken for one of these replies.
    const KestrinBox::HidOperation operation(box);
    EnterOperationStep("Reading the box memory");
    for (std::size_t i = 0; i < kHidReads; ++i) {
        // A dump only reads: a stopped one is dropped, and says where.
        if (platform::StopRequested() || (stopRequested && stopRequested())) return ErrorEnd(StoppedText());
        // Each read moves the address on by 32 bytes: the last one, i = 31, asks for base + 0x3E0
        // and completes the 1024 bytes.
        if (!box.HidSendCommand(hid_command::kReadMemory, base + static_cast<std::uint32_t>(kHidReadBytes * i), 1, false)) {
            return fail("Send check command fail!");
        }
        if (!box.HidWaitReport(reply, kHidReplyMs)) return fail(kReadFailedText);
        std::copy_n(reply + hid_reply::kData, kHidReadBytes, buffer.begin() + kHidReadBytes * i);
    }
    return save(path, buffer);
}

}  // namespace

OperationEnd DumpBoxMemory(KestrinBox& box, const std::string& dumpPath, const std::function<bool()>& stopRequested) {
    if (dumpPath.empty()) return WarningEnd("No dump file: set DumpFile in [Developer] of Sperrin.ini.");
    if (box.IsBulkOpen()) return dumpBulk(box, dumpPath);
    if (!box.IsHidConnected() || box.HidMode() < 0) return BoxNotOnlineEnd();
    return dumpHid(box, dumpPath, stopRequested);
}
