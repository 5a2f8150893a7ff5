#pragma once

// Texts more than one tool shows.
inline constexpr const char* kBinSizeText = "bin file have not correct size!\n";
inline constexpr const char* kReceiveFailedText = "I2C receive failed!";
