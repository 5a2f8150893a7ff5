#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/operation_end.h"
#include "workbench/tools/operation_result.h"

class KestrinBox;

// The registers of the page's list, in row order.
inline constexpr std::array<std::uint8_t, 6> BATTERY_LIST_COMMANDS{0x08, 0x09, 0x0D, 0x0F, 0x10, 0x17};

// The "*" button's Tx data: a count byte 0x20 and 32 zero bytes.
inline constexpr const char* kTxDataTemplate =
    "20 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00\r\n00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00";

// One row of the list as the page first shows it: "%02X", name, unit.
struct BatteryListRow {
    std::string id;
    std::string name;
    std::string unit;
};
std::vector<BatteryListRow> BatteryListRows();

// Each operation below names its steps (platform::EnterStep), ends at the next one when its
// operation is asked to stop (platform::StopRequested) and, when it did not end cleanly, ends
// with one word for its first failure or its stop: "<step>: I2C receive failed!", "<step>:
// stopped.".

// Reads and formats each list register, a step each; a row whose read failed, or that a stop
// left unread, has no text (it keeps its old one). Safe beside the monitor's timer: each read
// and format holds g_SbsRegistersMutex.
OperationResult<std::vector<std::optional<std::string>>> RefreshBatteryList(KestrinBox& box);

// A combo's code text: lower-cased, every "x" removed, read as hex; nothing when it is not a
// code 00..FF.
std::optional<std::uint8_t> ParseCommandCode(std::string_view text);
// The arrows: "<" (step -1) and ">" (+1) as "%02x", the text unchanged at 00, ff, or when it
// is not a code.
std::string StepCommandCode(std::string_view text, int step);

// Rx: the new text of the Rx data edit, or nothing to keep the old one (its end says why).
OperationResult<std::optional<std::string>> BatteryRx(KestrinBox& box, std::string_view codeText);

// What Tx is to write: the command and the payload its PEC follows.
struct BatteryTxRequest {
    std::uint8_t command = 0;
    std::vector<std::uint8_t> payload;
};
// The Tx payload holds at most 35 bytes: the PEC fills the box's 36.
inline constexpr std::size_t kMaxTxPayload = 35;
// The code and the Tx data edit's text as a request: each token of the data (between blanks,
// tabs, line ends or commas) is one hex byte, "0x" optional. Nothing, with a warning naming
// the fault, for a bad code or token, no bytes, or more than kMaxTxPayload.
OperationResult<std::optional<BatteryTxRequest>> PrepareBatteryTx(std::string_view codeText,
                                                                  std::string_view dataText);
// Writes the payload and its PEC, unless stopped before; "Box is not online", "<step>: I2C
// send failed!" or, for a payload past kMaxTxPayload, its size when it is not written; code 0
// or -1.
OperationEnd SendBatteryTx(KestrinBox& box, const BatteryTxRequest& request);
