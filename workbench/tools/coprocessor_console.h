#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/operation_end.h"
#include "workbench/tools/iap_frame.h"

class KestrinBox;

// What the console's controls hold.
struct ConsoleSettings {
    bool cvcc = true;
    bool onOff = true;
    bool oneTwo = false;
    std::string numberA = "5000";
    std::string numberB = "9000";
    std::string numberC = "3000";
};

// The 16-byte block of console command 17: CV/CC not checked, ON/OFF checked, ONE/TWO not
// checked, a pad byte of 0, then the numbers B, A and C as little-endian s32 (a text "%d"
// cannot read is 0).
std::array<std::uint8_t, 16> ConsoleSettingsBlock(const ConsoleSettings& settings);

// Sends the block to the CH103 after checking it runs its application; only with the bulk
// link open. Ends with no text, or -1 and the failing step's word. A stop (`stopped`, or the
// operation's) ends it at its next step or wait with -1 and "Stopped: <step>.": the closing
// window shows it.
OperationEnd ConsoleSet(KestrinBox& box, const ConsoleSettings& settings, const IapStopCheck& stopped = {});

// One tick of the poll: the status text and, on success, the value for the edit. Nothing when
// the poll does not run (no link, not enabled, a Set running) or another frame holds the
// co-processor; "Stopped: <step>." when a stop ended it.
struct ConsolePollResult {
    std::string status;
    std::optional<std::string> value;
};
std::optional<ConsolePollResult> ConsolePoll(KestrinBox& box, bool readEnabled, bool setRunning,
                                             const IapStopCheck& stopped = {});
