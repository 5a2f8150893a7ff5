#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>

class KestrinBox;

// One register of the smart battery. The data holds what the last successful read returned:
// bytes 0..31 the reply's data, 32..33 the word after them.
struct SBS_REGISTER {
    std::int8_t marker;  // 1 for an entry, -1 ends the table
    std::uint8_t valid;  // set by the first successful SbsReadRegister
    std::uint8_t command;
    std::uint8_t subIndex;
    std::uint8_t accessKind;  // sbs_access
    std::uint8_t displayFormat;  // sbs_format
    const char* name;
    const char* unit;
    std::array<std::uint8_t, 36> data;
};

// How Rx reads a register.
namespace sbs_access {
constexpr std::uint8_t kWord = 0;           // 3 bytes, shows 0..1
constexpr std::uint8_t kCountedFour = 1;    // 6 bytes, shows 1..4
constexpr std::uint8_t kCountedBlock = 2;   // the count, then count + 2 bytes
constexpr std::uint8_t kBlock32 = 3;        // 34 bytes, shows 1..32
constexpr std::uint8_t kIndexedBlock = 4;   // not read by Rx
constexpr std::uint8_t kNotRead = 5;
}  // namespace sbs_access

// How FormatSbsValue shows a register; d0, d1, ... its data bytes, words little-endian.
namespace sbs_format {
constexpr std::uint8_t kTemperature = 0;  // u16 d0..d1 in 0.1 K as "%3d" degrees Celsius
constexpr std::uint8_t kSigned16 = 1;     // s16 d0..d1
constexpr std::uint8_t kCounted32 = 2;    // u32 d1..d4 as "%d"
constexpr std::uint8_t kTwoSigned16 = 3;  // s16 d1..d2 and s16 d3..d4
constexpr std::uint8_t kHexWord = 4;      // d0 then d1 as "%02X%02X"
constexpr std::uint8_t kHex32 = 5;        // u32 d1..d4 as "%08x"
constexpr std::uint8_t kUnsigned16 = 6;   // u16 d0..d1
constexpr std::uint8_t kDecimal32 = 7;    // u32 d1..d4 as "%d"
constexpr std::uint8_t kText = 8;         // d0 bytes of text from d1
constexpr std::uint8_t kHexBytes = 9;     // d0 bytes from d1 as "%02X" each
}  // namespace sbs_format

constexpr std::size_t kSbsRegisterCount = 152;
// The reply bytes an SMBus read passes back: 32 data bytes and the word.
constexpr std::size_t kSbsReplyBytes = 34;
// Counts past the data a register can hold are cut to what is there, d1..d33, so a value
// text stays within the list's 127 characters.
constexpr std::size_t kSbsMaxCount = 33;

// The table, ended by an entry whose marker is -1. The monitor's timer and the worker's
// refresh both write it: each read and format takes g_SbsRegistersMutex.
extern std::array<SBS_REGISTER, kSbsRegisterCount + 1> g_SbsRegisters;
extern std::mutex g_SbsRegistersMutex;

// The first entry with the command and sub-index, or null.
SBS_REGISTER* FindSbsRegister(std::uint8_t command, std::uint8_t subIndex);
// The first entry with the command at any sub-index, or null.
SBS_REGISTER* FindSbsRegisterAnyIndex(std::uint8_t command);

// The register's value by its display format; empty for formats 10..255.
std::string FormatSbsValue(const SBS_REGISTER& reg);

// "i2c" 1: 0 and the register valid with its data; -1 and the register unchanged.
int SbsReadRegister(KestrinBox& box, SBS_REGISTER& reg);
// "i2c" 6 of n bytes (at most 34): 0 and out filled; -1 and out unchanged.
int SbsReadBlock(KestrinBox& box, std::uint8_t command, std::uint32_t n, std::array<std::uint8_t, kSbsReplyBytes>& out);
// "i2c" 5 of n bytes (payload and PEC): 0 or -1.
int SbsWriteBlock(KestrinBox& box, std::uint8_t command, std::uint32_t n, const std::uint8_t* data);
