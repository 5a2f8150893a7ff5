#include "workbench/tools/battery_tx_test.h"

#include <array>
#include <cstdio>
#include <memory>
#include <span>
#include <vector>

#include "base/byte_order.h"
#include "base/checksums.h"
#include "base/whole_file.h"
#include "platform/prompts.h"
#include "platform/sleep.h"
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

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

void logExchange(std::FILE* log, std::uint8_t command, std::span<const std::uint8_t> bytes) {
    std::fprintf(log, "%s%02X%s:", kOpen, command, kClose);
    for (const std::uint8_t b : bytes) std::fprintf(log, "%02x ", b);
    std::fputs("\n", log);
}

// A failed read has no bytes to log.
void logRead(std::FILE* log, KestrinBox& box, std::uint8_t command, std::uint32_t n) {
    std::array<std::uint8_t, kSbsReplyBytes> reply{};
    if (SbsReadBlock(box, command, n, reply) == 0) logExchange(log, command, std::span(reply).first(n));
    else std::fprintf(log, "%s%02X%s:failed\n", kOpen, command, kClose);
}

}  // namespace

int RunTxTest(KestrinBox& box, const std::string& logPath, const std::function<bool()>& stopped) {
    std::unique_ptr<std::FILE, FileCloser> log(std::fopen(logPath.c_str(), "ab"));
    if (!log) {
        platform::prompts().messageBox("Cannot open " + logPath, platform::MessageKind::Error);
        return -1;
    }
    for (int r = 0; r < kPasses && !(stopped && stopped()); ++r) {
        std::fprintf(log.get(), "======================%02x===============================\n", r);
        std::array<std::uint8_t, kPayloadBytes + 1> payload{};
        payload[0] = 0x20;
        payload[1] = static_cast<std::uint8_t>(r % 4);
        const std::size_t n = AppendSmbusPec(kWriteCommand, payload, kPayloadBytes);
        SbsWriteBlock(box, kWriteCommand, static_cast<std::uint32_t>(n), payload.data());
        logExchange(log.get(), kWriteCommand, std::span(payload).first(n));
        platform::sleepMs(kSettleMs);
        logRead(log.get(), box, kStatusCommand, 3);
        platform::sleepMs(kAfterStatusMs);
        for (const std::uint8_t command : kReadCommands) logRead(log.get(), box, command, 34);
    }
    std::fflush(log.get());
    return 0;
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

void CheckImageCrc() {
    const auto path = platform::prompts().openFileName("打开数据文件", "BIN (*.bin);;All files (*)");
    if (path) platform::prompts().messageBox(ImageCrcText(*path));
}
