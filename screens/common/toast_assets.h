#pragma once

#include <cstdint>

// The type icons of the message box: 48 x 48 alpha records, indexed by type.
extern const std::uint8_t* const g_ToastIcons[4];
