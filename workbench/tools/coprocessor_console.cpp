/*
 * Packs the console's settings into a block for the CH103 and reads one value back per poll, each
 * as request-and-reply frames. ConsoleSet sends the block last, after a status and a work mode
 * exchange, and the first step that fails ends the run. ConsolePoll makes a single attempt and
 * turns its outcome into a status text. Neither keeps state between calls, and both treat the
 * caller's stop check and the operation's own stop as one.
 */
#include "workbench/tools/coprocessor_console.h"

#include <cctype>
#include <charconv>
#include <string_view>

#include "base/byte_order.h"
#include "link/kestrin_box.h"
#include "link/operation_steps.h"
#include "platform/operation_context.h"
#include "workbench/tools/coprocessor_flash.h"
#include "workbench/tools/iap_frame.h"
#include "workbench/tools/tool_ends.h"

namespace {

constexpr std::uint32_t kStatusWaitMs = 100;
constexpr std::uint32_t kStepWaitMs = 10;
constexpr std::uint32_t kPollWaitMs = 1;
constexpr std::size_t kValueAt = 4;

// As "%d" reads it: blanks, a sign and digits; 0 when it reads nothing or overflows.
std::int32_t scanInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])) != 0) ++i;
    // std::from_chars takes a minus sign but neither leading blanks nor a plus, so both are
    // stepped over first.
    if (i < text.size() && text[i] == '+') ++i;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data() + i, text.data() + text.size(), value);
    (void)end;
    // Digits followed by other text still count: "12ab" gives 12. "3000000000" does not fit an
    // int32 and gives 0.
    return error == std::errc() ? value : 0;
}

// Nothing when the step went through; else the end that says it failed or a stop ended it.
std::optional<OperationEnd> setStep(const char* name, KestrinBox& box, std::uint8_t command,
                                    std::span<const std::uint8_t> payload, std::uint32_t waitMs,
                                    std::uint32_t replyBytes, std::size_t dataNeeded, IapReply& reply,
                                    const IapStopCheck& stopped) {
    // Entered before the exchange, so that a stop during it is reported under this step's name.
    EnterOperationStep(name);
    // The window's own check and the operation's stop end the set alike.
    const auto stopNow = [&stopped] { return platform::StopRequested() || (stopped && stopped()); };
    const auto step = IapExchange(box, kCh103Address, command, payload, waitMs, replyBytes, dataNeeded, reply, stopNow);
    if (!step) return ErrorEnd(StoppedText());
    const char* text = nullptr;
    switch (*step) {
        case IapStep::Ok: return std::nullopt;
        case IapStep::WriteFailed: text = kSendFailedText; break;
        case IapStep::ReadFailed: text = kReceiveFailedText; break;
        case IapStep::BadReply: text = kReceiveDataErrorText; break;
    }
    return ErrorEnd(text);
}

}  // namespace

// The default settings give 00 01 01 00, then 28 23 00 00 (9000), 88 13 00 00 (5000) and B8 0B 00
// 00 (3000).
std::array<std::uint8_t, 16> ConsoleSettingsBlock(const ConsoleSettings& s) {
    std::array<std::uint8_t, 16> block{};
    block[0] = s.cvcc ? 0 : 1;
    block[1] = s.onOff ? 1 : 0;
    block[2] = s.oneTwo ? 0 : 1;
    // The cast keeps the two's complement bits, so "-1" goes out as FF FF FF FF.
    WriteU32Le(&block[4], static_cast<std::uint32_t>(scanInt(s.numberB)));
    WriteU32Le(&block[8], static_cast<std::uint32_t>(scanInt(s.numberA)));
    WriteU32Le(&block[12], static_cast<std::uint32_t>(scanInt(s.numberC)));
    return block;
}

OperationEnd ConsoleSet(KestrinBox& box, const ConsoleSettings& settings, const IapStopCheck& stopped) {
    if (!box.IsBulkOpen()) return BoxNotOnlineEnd();
    const auto block = ConsoleSettingsBlock(settings);
    IapReply reply;
    // Only the success of this exchange counts; nothing in the status reply is looked at.
    if (auto failed = setStep("Reading the chip's status", box, iap_command::kStatus, {}, kStatusWaitMs,
                              iap_reply_bytes::kStatus, 0, reply, stopped)) {
        return *failed;
    }
    // Asks for one data byte, the mode that the test below reads from reply.data[0].
    if (auto failed = setStep("Reading the chip's work mode", box, iap_command::kWorkMode, {}, kStepWaitMs,
                              iap_reply_bytes::kWorkMode, 1, reply, stopped)) {
        return *failed;
    }
    if (reply.data[0] != kCoprocessorApplication) return ErrorEnd("CH103 is not in APP mode");
    if (auto failed = setStep("Sending the settings", box, iap_command::kConsoleSet, block, kStepWaitMs,
                              iap_reply_bytes::kAck, 0, reply, stopped)) {
        return *failed;
    }
    return {};
}

std::optional<ConsolePollResult> ConsolePoll(KestrinBox& box, bool readEnabled, bool setRunning,
                                             const IapStopCheck& stopped) {
    if (!box.IsBulkOpen() || setRunning || !readEnabled) return std::nullopt;
    IapReply reply;
    EnterOperationStep("Reading the console value");
    const auto stopNow = [&stopped] { return platform::StopRequested() || (stopped && stopped()); };
    // The value fills data bytes 4 to 7, so a good reply needs eight.
    const auto step = TryIapExchange(box, kCh103Address, iap_command::kConsoleRead, {}, kPollWaitMs,
                                     iap_reply_bytes::kConsoleRead, kValueAt + 4, reply, stopNow);
    // An empty step means either a stop or a co-processor held by another frame. Asking the stop
    // check again tells them apart: a stop gets its text, a busy chip just skips this tick.
    if (!step) {
        if (stopNow()) return ConsolePollResult{StoppedText(), {}};
        return std::nullopt;
    }
    switch (*step) {
        case IapStep::WriteFailed: return ConsolePollResult{"Tx failed!", {}};
        case IapStep::ReadFailed: return ConsolePollResult{"Read failed!", {}};
        case IapStep::BadReply: return ConsolePollResult{"Rx Data error!", {}};
        case IapStep::Ok: break;
    }
    // Read as signed: FF FF FF FF shows as "-1", not 4294967295.
    const auto value = static_cast<std::int32_t>(ReadU32Le(&reply.data[kValueAt]));
    return ConsolePollResult{"Success!", std::to_string(value)};
}
