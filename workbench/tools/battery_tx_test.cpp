#include "workbench/tools/battery_tx_test.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <span>
#include <vector>

#include "base/byte_order.h"
#include "base/checksums.h"
#include "base/whole_file.h"
#include "platform/operation_context.h"
#include "platform/prompts.h"
#include "platform/sleep.h"
#include "workbench/tools/battery_steps.h"
#include "workbench/tools/sbs_registers.h"
#include "workbench/tools/tool_texts.h"

namespace {

constexpr int kPasses = 8;
constexpr std::uint8_t kWriteCommand = 0x61;
constexpr std::uint8_t kStatusCommand = 0x60;
constexpr std::uint8_t kReadCommands[] = {0x62, 0x63, 0x64};
constexpr std::uint32_t kSettleMs = 3000;
constexpr std::uint32_t kAfterStatusMs = 100;
constexpr std::size_t kPayloadBytes = 33;
constexpr std::uint32_t kCrcInitial = 0;

// "【" and "】" in GBK.
constexpr const char* kOpen = "\xA1\xBE";
constexpr const char* kClose = "\xA1\xBF";

// The test's log: a write the disk refuses shows at the next flush, where the test ends.
class TestLog {
public:
    explicit TestLog(const std::string& path) : file_(std::fopen(path.c_str(), "ab")) {}
    ~TestLog() {
        if (file_ != nullptr) std::fclose(file_);
    }
    TestLog(const TestLog&) = delete;
    TestLog& operator=(const TestLog&) = delete;

    bool opened() const { return file_ != nullptr; }
    __attribute__((format(printf, 2, 3))) void print(const char* format, ...) {
        std::va_list values;
        va_start(values, format);
        if (std::vfprintf(file_, format, values) < 0) refused_ = true;
        va_end(values);
    }
    void exchange(std::uint8_t command, std::span<const std::uint8_t> bytes) {
        print("%s%02X%s:", kOpen, command, kClose);
        for (const std::uint8_t b : bytes) print("%02x ", b);
        print("\n");
    }
    void failed(std::uint8_t command) { print("%s%02X%s:failed\n", kOpen, command, kClose); }
    bool flush() { return std::fflush(file_) == 0 && !refused_ && std::ferror(file_) == 0; }
    bool close() {
        const bool flushed = flush();
        const bool closed = std::fclose(file_) == 0;
        file_ = nullptr;
        return flushed && closed;
    }

private:
    std::FILE* file_;
    bool refused_ = false;
};

std::string passStep(int pass, const char* what) {
    return "Pass " + std::to_string(pass + 1) + " of " + std::to_string(kPasses) + ": " + what;
}

// A failed read has no bytes to log.
void logRead(TestLog& log, BatterySteps& steps, KestrinBox& box, int pass, std::uint8_t command, std::uint32_t n) {
    char what[32];
    std::snprintf(what, sizeof what, "reading 0x%02X", command);
    steps.enter(passStep(pass, what));
    std::array<std::uint8_t, kSbsReplyBytes> reply{};
    if (SbsReadBlock(box, command, n, reply) == 0) {
        log.exchange(command, std::span(reply).first(n));
    } else {
        log.failed(command);
        steps.fail(kReceiveFailedText);
    }
}

// One pass: the log's header, the write, its reads. False when the test is to end: stopped
// before the write, or the log refused.
bool runPass(TestLog& log, BatterySteps& steps, KestrinBox& box, const std::string& logPath, int r) {
    const std::string refused = "cannot write " + logPath;
    steps.enter(passStep(r, "writing the log"));
    if (steps.stopHere()) return false;
    log.print("======================%02x===============================\n", r);
    // Flushed before the write: a log the disk refuses sends nothing more to the battery.
    if (!log.flush()) {
        steps.fail(refused);
        return false;
    }
    steps.enter(passStep(r, "writing 0x61"));
    if (steps.stopHere()) return false;
    // The pass's reads follow its write whatever comes: a stop waits for the next pass. Within
    // the pass the transfers are not stopped either, or a stop would fail its reads.
    const platform::UncutStep wholePass;
    std::array<std::uint8_t, kPayloadBytes + 1> payload{};
    payload[0] = 0x20;
    payload[1] = static_cast<std::uint8_t>(r % 4);
    const std::size_t n = AppendSmbusPec(kWriteCommand, payload, kPayloadBytes);
    if (SbsWriteBlock(box, kWriteCommand, static_cast<std::uint32_t>(n), payload.data()) == 0) {
        log.exchange(kWriteCommand, std::span(payload).first(n));
    } else {
        log.failed(kWriteCommand);
        steps.fail(kSendFailedText);
    }
    steps.enter(passStep(r, "waiting for the battery"));
    platform::sleepMs(kSettleMs);
    logRead(log, steps, box, r, kStatusCommand, 3);
    platform::sleepMs(kAfterStatusMs);
    for (const std::uint8_t command : kReadCommands) logRead(log, steps, box, r, command, 34);
    steps.enter(passStep(r, "saving the log"));
    if (!log.flush()) {
        steps.fail(refused);
        return false;
    }
    return true;
}

}  // namespace

OperationEnd RunTxTest(KestrinBox& box, const std::string& logPath) {
    BatterySteps steps;
    steps.enter("Opening the log");
    TestLog log(logPath);
    if (!log.opened()) {
        steps.fail("Cannot open " + logPath);
        return steps.end();
    }
    bool ended = false;
    for (int r = 0; r < kPasses && !ended; ++r) ended = !runPass(log, steps, box, logPath, r);
    if (!ended) {
        steps.enter("Closing the log");
        if (!log.close()) steps.fail("cannot write " + logPath);
        // A stop asked after the last pass's write is still said.
        steps.stopHere();
    }
    return steps.end();
}

std::string ImageCrcText(const std::string& path) {
    const std::size_t length = GetFileLength(path);
    std::vector<std::uint8_t> bytes(length);
    if (length < 4 || ReadWholeFile(path, bytes) != length) return kBinSizeText;
    const std::uint32_t a = Crc32Update(kCrcInitial, std::span(bytes).first(length - 4));
    const std::uint32_t b = ReadU32Le(&bytes[length - 4]);
    char text[64];
    std::snprintf(text, sizeof text, "a:%08x b:%08x d:%08x", a, b, kCrcInitial);
    return text;
}

OperationEnd CheckImageCrc() {
    const auto path = platform::prompts().openFileName("打开数据文件", "BIN (*.bin);;All files (*)");
    if (!path) return {};
    return {0, ImageCrcText(*path), platform::MessageKind::Information};
}
