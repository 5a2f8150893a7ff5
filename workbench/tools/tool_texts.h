/*
 * Holds the messages shared by several tools as inline constants, so each has one definition
 * across the program; tool_ends.h wraps kDoneText and kBoxNotOnlineText into ready OperationEnd
 * values.
 */
#pragma once

// Texts more than one tool shows.
inline constexpr const char* kBinSizeText = "bin file have not correct size!\n";
inline constexpr const char* kSendFailedText = "I2C Send failed!";
inline constexpr const char* kReceiveFailedText = "I2C receive failed!";
inline constexpr const char* kReceiveDataErrorText = "I2C receive data error!";
inline constexpr const char* kBoxNotOnlineText = "Box is not online";
inline constexpr const char* kNotSupportedText = "device is not supported!";
inline constexpr const char* kSaveFailedText = "Save file failed!";
inline constexpr const char* kDoneText = "ok!";
