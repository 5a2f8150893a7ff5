#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/progress_sink.h"

class KestrinBox;

// The battery's data-area dumps by their operation codes.
namespace battery_operation {
constexpr int kReadAll = 1;
constexpr int kTxTest = 2;
constexpr int kClearRx = 3;
constexpr int kDump48 = 72;
constexpr int kDump65 = 101;
constexpr int kDump67 = 103;
constexpr int kDumpA1 = 161;
}  // namespace battery_operation

// The dump's file bytes (failed blocks zero) and, when a block failed, the word that names
// the first: "Reading the data area 0x48: block 3: I2C receive failed!". Nothing for an
// operation that is no dump, or when stopped (asked before each block; said).
struct BatteryDump {
    std::vector<std::uint8_t> bytes;
    std::string failure;
};
std::optional<BatteryDump> ReadBatteryDump(KestrinBox& box, int operation, ProgressSink& progress);

// On the window's thread: shows the failure, if any, then offers the save dialog and writes
// the file ("Saving the dump: Save file failed!" when the disk refuses it). 0, or -1 when
// cancelled or not saved.
int SaveBatteryDump(const BatteryDump& dump);
