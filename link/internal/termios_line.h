#pragma once

#include <cstdint>
#include <optional>

#include "link/com_port_settings.h"

// Line setup of an open serial device. Standard rates go by their B constant; termios2
// carries any other rate (250000, 812500) as a number.

// NotTaken: the driver accepted the state but runs the line otherwise.
enum class LineResult { Ok, ReadFailed, WriteFailed, NotTaken };
enum class ModemLine { Dtr, Rts };

// Takes the line for this descriptor alone and makes it raw: 8-bit clean, no echo, no
// signals, no flow control, modem status ignored, receiver on. On failure the line is not
// kept.
bool PrepareLine(int fd);

// Gives up the line PrepareLine took, so others can open it; call before closing.
bool ReleaseLine(int fd);

std::optional<ComLineFormat> ReadLineFormat(int fd);

// Reads the state, sets the four fields, discards both queues, writes the state, and reads
// it back to see that each field took effect.
LineResult WriteLineFormat(int fd, const ComLineFormat& format);

// Discards unread input and unsent output.
bool FlushLine(int fd);

bool SetModemLine(int fd, ModemLine line, bool on);

// Bytes the driver holds for reading.
std::optional<int> PendingInput(int fd);

// Received bytes the kernel lost so far: the UART's overruns and the tty buffer's; nothing
// when the driver does not count them (a pty).
std::optional<std::uint64_t> KernelDroppedBytes(int fd);

// The control-flag encoding of a format, kept apart from the device so it can be checked
// on its own: EncodeLineFlags changes only the framing bits of cflag.
std::uint32_t EncodeLineFlags(std::uint32_t cflag, const ComLineFormat& format);
ComLineFormat DecodeLineFlags(std::uint32_t cflag, std::uint32_t baudRate);
