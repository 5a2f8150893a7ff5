#pragma once

#include <optional>
#include <string>

#include "platform/operation_end.h"

class KestrinBox;

// The logged write-and-read test: eight passes of a write to 0x61 and reads of 0x60 and
// 0x62..0x64, appended to logPath in GBK with "\n" line ends; a failed exchange is logged as
// failed. A stop (asked before each pass's write) ends it between passes, so no write goes
// without its reads; a log the disk refuses ends it before the next write. Ends with no text,
// or -1 and one word for the first failure or the stop, each named by its step.
OperationEnd RunTxTest(KestrinBox& box, const std::string& logPath);

// The test's log in the current folder.
inline constexpr const char* kBatteryLogName = "battery_log.txt";

// "a:%08x b:%08x d:%08x" for an image file: a the CRC-32 of all but its last four bytes, b
// those four as a little-endian u32, d the initial value 0; "bin file have not correct
// size!\n" for a file under four bytes or one that cannot be read.
std::string ImageCrcText(const std::string& path);
// The "Test3" button: asks for the file; its text, to be shown, or none on Cancel.
OperationEnd CheckImageCrc();
