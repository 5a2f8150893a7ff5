#pragma once

#include <functional>
#include <optional>
#include <string>

class KestrinBox;

// The logged write-and-read test: eight passes of a write to 0x61 and reads of 0x60 and
// 0x62..0x64, appended to logPath in GBK with "\n" line ends. A stop (asked before each pass)
// ends it between passes, so no write goes without its reads. 0, or -1 when the log cannot be
// opened (said; nothing is sent then).
int RunTxTest(KestrinBox& box, const std::string& logPath, const std::function<bool()>& stopped = {});

// The test's log in the current folder.
inline constexpr const char* kBatteryLogName = "battery_log.txt";

// "a:%08x b:%08x d:%08x" for an image file: a the CRC-32 of all but its last four bytes, b
// those four as a little-endian u32, d the initial value 0; "bin file have not correct
// size!\n" for a file under four bytes or one that cannot be read.
std::string ImageCrcText(const std::string& path);
// The "Test3" button: asks for the file and shows its text; nothing on Cancel.
void CheckImageCrc();
