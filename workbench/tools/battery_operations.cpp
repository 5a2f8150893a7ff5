/*
 * Carries out the battery page's work: filling and refreshing the register list, reading one
 * command, and checking and sending Tx data. Code texts go through ParseCommandCode first, then
 * the read or write goes through the Sbs calls, with a BatterySteps in each operation that talks
 * to the box collecting its outcome. Tx is split in two: PrepareBatteryTx checks the texts without
 * needing a box, and SendBatteryTx writes the resulting request.
 */
#include "workbench/tools/battery_operations.h"

#include <algorithm>
#include <cstdio>
#include <span>

#include "base/checksums.h"
#include "base/hex_text.h"
#include "base/text_format.h"
#include "link/kestrin_box.h"
#include "workbench/tools/battery_steps.h"
#include "workbench/tools/sbs_registers.h"
#include "workbench/tools/tool_ends.h"

namespace {

constexpr int kRxLineWidth = 24;
constexpr std::uint8_t kMaxRxCount = 32;
// A token pasted by mistake can be long; the message shows its start.
constexpr std::size_t kShownTokenChars = 24;

std::string tooManyTxBytesText(std::size_t n) {
    return "Too many Tx bytes: " + std::to_string(n) + ", at most " + std::to_string(kMaxTxPayload) + ".";
}

OperationEnd notACodeEnd(std::string_view codeText) { return WarningEnd("Not a command code: " + std::string(codeText)); }

// Each search starts from the beginning, so a match formed by an earlier removal goes too. The
// text to remove must not be empty, or the loop would never end.
void eraseAll(std::string& text, std::string_view what) {
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what)) text.erase(at, what.size());
}

std::string codeText(unsigned code, bool upper) {
    std::string text;
    if (upper) AppendFormatted(text, "%02X", code);
    else AppendFormatted(text, "%02x", code);
    return text;
}

// "0x0D", as the steps name a command.
std::string commandText(std::uint8_t command) {
    std::string text;
    AppendFormatted(text, "0x%02X", command);
    return text;
}

// Reads n bytes; the shown bytes from..to (exclusive), or nothing after a failure or a stop.
std::optional<std::string> readShown(KestrinBox& box, BatterySteps& steps, std::uint8_t command, std::uint32_t n,
                                     std::size_t from, std::size_t to) {
    steps.enter("Reading " + commandText(command));
    if (steps.stopHere()) return std::nullopt;
    std::array<std::uint8_t, kSbsReplyBytes> out{};
    if (SbsReadBlock(box, command, n, out) != 0) {
        steps.fail(kReceiveFailedText);
        return std::nullopt;
    }
    return BytesToHexText(std::span(out).subspan(from, to - from), kRxLineWidth);
}

// The count first, then the count and two bytes more.
std::optional<std::string> readCounted(KestrinBox& box, BatterySteps& steps, std::uint8_t command) {
    steps.enter("Reading the length of " + commandText(command));
    if (steps.stopHere()) return std::nullopt;
    std::array<std::uint8_t, kSbsReplyBytes> count{};
    if (SbsReadBlock(box, command, 1, count) != 0) {
        steps.fail(kReceiveFailedText);
        return std::nullopt;
    }
    const std::uint8_t n = count[0];
    // The count comes from the battery and sizes the second read, so it is checked first; at most
    // 32 means at most 34 bytes are asked for.
    if (n == 0 || n > kMaxRxCount) {
        steps.fail("len is not correct!");
        return std::nullopt;
    }
    // For a count of 4 this reads 6 bytes and shows bytes 1 to 4, leaving out the count and the
    // PEC.
    return readShown(box, steps, command, n + 2u, 1, 1u + n);
}

// Picks the read length and the part to show. A word has no count byte, so its two bytes are shown
// from index 0; the block kinds skip byte 0. Only a counted block needs two reads, because its
// length isn't known beforehand.
std::optional<std::string> readByKind(KestrinBox& box, BatterySteps& steps, std::uint8_t command, std::uint8_t kind) {
    namespace a = sbs_access;
    switch (kind) {
        case a::kCountedBlock: return readCounted(box, steps, command);
        case a::kWord: return readShown(box, steps, command, 3, 0, 2);
        case a::kCountedFour: return readShown(box, steps, command, 6, 1, 5);
        case a::kBlock32: return readShown(box, steps, command, 34, 1, 33);
        default: return std::nullopt;
    }
}

}  // namespace

std::vector<BatteryListRow> BatteryListRows() {
    std::vector<BatteryListRow> rows;
    for (const std::uint8_t command : BATTERY_LIST_COMMANDS) {
        const SBS_REGISTER* reg = FindSbsRegister(command, 0);
        // RefreshBatteryList ends at the same entry, which keeps its texts matched by index with
        // these rows.
        if (reg == nullptr) break;
        rows.push_back({codeText(command, true), reg->name, reg->unit});
    }
    return rows;
}

OperationResult<std::vector<std::optional<std::string>>> RefreshBatteryList(KestrinBox& box) {
    BatterySteps steps;
    std::vector<std::optional<std::string>> texts;
    for (const std::uint8_t command : BATTERY_LIST_COMMANDS) {
        SBS_REGISTER* reg = FindSbsRegister(command, 0);
        if (reg == nullptr) break;
        steps.enter("Reading register " + commandText(command));
        // The texts gathered so far are still returned, so the vector can be shorter than the list
        // and a caller must check its size.
        if (steps.stopHere()) break;
        // Held for one register at a time, from the read until its value is formatted, so others
        // can use the table between rows.
        std::lock_guard lock(g_SbsRegistersMutex);
        if (SbsReadRegister(box, *reg) == 0) {
            texts.emplace_back(FormatSbsValue(*reg));
        } else {
            // An empty entry holds the failed row's place, so later texts keep their index.
            texts.emplace_back();
            steps.fail(kReceiveFailedText);
        }
    }
    return {std::move(texts), steps.end()};
}

std::optional<std::uint8_t> ParseCommandCode(std::string_view text) {
    std::string code = LowerCased(text);
    // Taking out just the "x" is enough: "0x0D" becomes "00d", which reads as 0x0D. "100" is 256
    // and is refused below.
    eraseAll(code, "x");
    unsigned value = 0;
    if (std::sscanf(code.c_str(), "%x", &value) != 1 || value > 0xFF) return std::nullopt;
    return static_cast<std::uint8_t>(value);
}

std::string StepCommandCode(std::string_view text, int step) {
    const auto code = ParseCommandCode(text);
    if (!code) return std::string(text);
    if (step < 0 && *code > 0) return codeText(*code - 1u, false);
    // The result is always two digits without a prefix: "0x0F" stepped up gives "10".
    if (step > 0 && *code < 0xFF) return codeText(*code + 1u, false);
    return std::string(text);
}

OperationResult<std::optional<std::string>> BatteryRx(KestrinBox& box, std::string_view codeText) {
    if (!box.IsBulkOpen()) return {std::nullopt, BoxNotOnlineEnd()};
    const auto code = ParseCommandCode(codeText);
    if (!code) return {std::nullopt, notACodeEnd(codeText)};
    const SBS_REGISTER* reg = FindSbsRegisterAnyIndex(*code);
    BatterySteps steps;
    // A command missing from the register table is read as a counted block, since that form tells
    // its own length.
    auto shown = readByKind(box, steps, *code, reg == nullptr ? sbs_access::kCountedBlock : reg->accessKind);
    return {std::move(shown), steps.end()};
}

OperationResult<std::optional<BatteryTxRequest>> PrepareBatteryTx(std::string_view codeText,
                                                                  std::string_view dataText) {
    const auto code = ParseCommandCode(codeText);
    if (!code) return {std::nullopt, notACodeEnd(codeText)};
    HexTokenBytes data = HexTokensToBytes(dataText);
    if (!data.ok()) {
        // Only a token longer than 24 characters gets the dots, so a shorter one is shown whole.
        const bool cut = data.badToken.size() > kShownTokenChars;
        return {std::nullopt,
                WarningEnd("Not a hex byte: " + data.badToken.substr(0, kShownTokenChars) + (cut ? "..." : ""))};
    }
    if (data.bytes.empty()) return {std::nullopt, WarningEnd("No Tx data to send.")};
    if (data.bytes.size() > kMaxTxPayload) return {std::nullopt, WarningEnd(tooManyTxBytesText(data.bytes.size()))};
    return {BatteryTxRequest{*code, std::move(data.bytes)}, {}};
}

OperationEnd SendBatteryTx(KestrinBox& box, const BatteryTxRequest& request) {
    if (!box.IsBulkOpen()) return BoxNotOnlineEnd();
    const std::size_t n = request.payload.size();
    // Checked again although PrepareBatteryTx did so, because a request can be filled in by other
    // means and the copy below would run past the buffer.
    if (n > kMaxTxPayload) return ErrorEnd(tooManyTxBytesText(n));
    // One byte longer than the largest payload, for the PEC: 33 payload bytes put it at index 33
    // and make 34 to send.
    std::array<std::uint8_t, kMaxTxPayload + 1> buffer{};
    std::copy_n(request.payload.begin(), n, buffer.begin());
    const std::size_t total = AppendSmbusPec(request.command, buffer, n);
    BatterySteps steps;
    steps.enter("Writing " + commandText(request.command));
    // A stop before the write leaves it unsent; once begun, it is never cut.
    if (!steps.stopHere() && SbsWriteBlock(box, request.command, static_cast<std::uint32_t>(total), buffer.data()) != 0) {
        steps.fail(kSendFailedText);
    }
    return steps.end();
}
