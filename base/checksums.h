#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// CRC-32 (reflected, polynomial 0xEDB88320) continued from a previous result; start from 0.
std::uint32_t Crc32Update(std::uint32_t crc, std::span<const std::uint8_t> data);

// CRC-32/MPEG-2 (polynomial 0x04C11DB7, not reflected, no final complement) continued from
// the given register value; a fresh sum starts from 0xFFFFFFFF.
std::uint32_t Crc32Mpeg2(std::uint32_t crc, std::span<const std::uint8_t> data);

// CRC-8, polynomial 0x07, initial 0, not reflected: bit by bit and by table (same results).
std::uint8_t Crc8Bitwise(std::span<const std::uint8_t> data);
std::uint8_t Crc8Table(std::span<const std::uint8_t> data);

// Stores the SMBus packet error code (CRC-8 over the write address 0x16, the command and the
// first dataLength bytes of the buffer) after the data; returns dataLength + 1. Returns 0
// when there is no buffer (and says so on the console) or no room for the code.
std::size_t AppendSmbusPec(std::uint8_t command, std::span<std::uint8_t> buffer, std::size_t dataLength);

// 16-bit CRC, polynomial 0x43AD, initial 0x84A9, most significant bit first.
std::uint16_t Crc16Box(std::span<const std::uint8_t> data);
