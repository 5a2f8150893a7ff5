#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "link/progress_sink.h"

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

// The dump's file bytes (failed blocks zero) and whether any block failed; nothing for an
// operation that is no dump, or when stopped (asked before each block).
struct BatteryDump {
    std::vector<std::uint8_t> bytes;
    bool anyFailed = false;
};
std::optional<BatteryDump> ReadBatteryDump(KestrinBox& box, int operation, ProgressSink& progress,
                                           const std::function<bool()>& stopped = {});

// On the window's thread: says so when a block failed, then offers the save dialog and writes
// the file. 0, or -1 when cancelled or not saved.
int SaveBatteryDump(const BatteryDump& dump);
