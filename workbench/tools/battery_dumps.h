#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/operation_end.h"
#include "platform/progress_sink.h"
#include "workbench/tools/operation_result.h"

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

// The dump's file bytes (failed blocks zero) and, when a block failed, the error that names
// the first: "Reading the data area 0x48: block 3: I2C receive failed!". Nothing for an
// operation that is no dump, or when stopped (asked before each block; the end says so).
struct BatteryDump {
    std::vector<std::uint8_t> bytes;
    OperationEnd failure;
};
OperationResult<std::optional<BatteryDump>> ReadBatteryDump(KestrinBox& box, int operation, ProgressSink& progress);

// On the window's thread, after the dump's failure has been shown (failed blocks are zeros,
// not data): offers the save dialog and writes the file ("Saving the dump: Save file failed!"
// when the disk refuses it). Code 0, or -1 when cancelled (no text) or not saved.
OperationEnd SaveBatteryDump(const BatteryDump& dump);
