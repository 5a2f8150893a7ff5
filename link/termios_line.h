#pragma once

#include <cstdint>
#include <optional>

#include "link/com_port_settings.h"

// Line setup of an open serial device. termios2 carries the rate as a number, so rates
// without a B constant (250000, 812500) are set the same way as standard ones.

enum class LineResult { Ok, ReadFailed, WriteFailed };
enum class ModemLine { Dtr, Rts };

// Takes the line for this descriptor alone and makes it raw: 8-bit clean, no echo, no
// signals, no flow control, modem status ignored, receiver on.
bool PrepareLine(int fd);

std::optional<ComLineFormat> ReadLineFormat(int fd);

// Reads the state, sets the four fields, discards both queues, writes the state.
LineResult WriteLineFormat(int fd, const ComLineFormat& format);

// Discards unread input and unsent output.
bool FlushLine(int fd);

bool SetModemLine(int fd, ModemLine line, bool on);

// Bytes the driver holds for reading.
std::optional<int> PendingInput(int fd);

// The control-flag encoding of a format, kept apart from the device so it can be checked
// on its own: EncodeLineFlags changes only the framing bits of cflag.
std::uint32_t EncodeLineFlags(std::uint32_t cflag, const ComLineFormat& format);
ComLineFormat DecodeLineFlags(std::uint32_t cflag, std::uint32_t baudRate);
