#pragma once

#include <functional>
#include <string>

#include "platform/operation_end.h"

class KestrinBox;

// Dumps a box memory area into dumpPath (nothing when it is empty): with the bulk link 4096
// bytes at 0x78000 by "sys" 1, else for box types 0x433 and 0x102 1024 bytes by 32 reads of
// command 37, holding the HID channel for all 32 exchanges. Only a whole dump is written, by
// rename, so a read or a write that fails leaves no part of one under the name. Ends with
// "ok!", or -1 and the failing step's word. A stop of the operation, or `stopRequested` (asked
// before each HID exchange), ends the dump at its next read, with "Stopped: <step>." and no file.
OperationEnd DumpBoxMemory(KestrinBox& box, const std::string& dumpPath, const std::function<bool()>& stopRequested = {});
