#pragma once

#include <cstdint>

// The "Iron Sta" GUI of both irons: with segment rings, and with large digits. Each returns
// 0 on F1.
std::int32_t Station826StatusScreen();
std::int32_t Station826StatusScreenB();
