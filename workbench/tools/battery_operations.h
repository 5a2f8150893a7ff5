#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// Reads and formats each list register; a row whose read failed has no text (it keeps its old
// one). Safe beside the monitor's timer: each read and format holds g_SbsRegistersMutex.
std::vector<std::optional<std::string>> RefreshBatteryList(KestrinBox& box);

// A combo's code text: lower-cased, every "x" removed, read as hex; nothing when it is not a
// code 00..FF.
std::optional<std::uint8_t> ParseCommandCode(std::string_view text);
// The arrows: "<" (step -1) and ">" (+1) as "%02x", the text unchanged at 00, ff, or when it
// is not a code.
std::string StepCommandCode(std::string_view text, int step);

// Rx: the new text of the Rx data edit, or nothing to keep the old one (after its message).
std::optional<std::string> BatteryRx(KestrinBox& box, std::string_view codeText);
// Tx: writes the hex data and its PEC to the command; no message but "Box is not online".
// 0, or -1 when nothing or a refused block was sent.
int BatteryTx(KestrinBox& box, std::string_view codeText, std::string_view dataText);
