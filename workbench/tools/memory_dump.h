#pragma once

#include <functional>
#include <string>

class KestrinBox;

// Dumps a box memory area into dumpPath (nothing when it is empty): with the bulk link 4096
// bytes at 0x78000 by "sys" 1, else for box types 0x433 and 0x102 1024 bytes by 32 reads of
// command 37, holding the HID channel for all 32 exchanges. Writes just the bytes read. 0, or
// -1 after the failing step's message. `stopRequested`, asked before each HID exchange, ends
// the dump there without a message and without a file.
int DumpBoxMemory(KestrinBox& box, const std::string& dumpPath, const std::function<bool()>& stopRequested = {});
