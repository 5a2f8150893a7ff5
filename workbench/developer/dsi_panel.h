#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "workbench/developer/dtsi_text.h"

// The display tester's panel record, filled in place. Numbers are little-endian in their
// field's width; texts are zero-terminated. Bytes no field names keep the caller's content.
namespace DSI_PANEL_RECORD {
inline constexpr std::size_t kName = 0;             // 128 bytes
inline constexpr std::size_t kManufacture = 128;    // 16 bytes
inline constexpr std::size_t kVersion = 144;        // 16 bytes
inline constexpr std::size_t kType = 160;           // 16 bytes
inline constexpr std::size_t kFrameRate = 176;      // u8
inline constexpr std::size_t kVirtualChannel = 177; // u8
inline constexpr std::size_t kStream = 178;         // u8
inline constexpr std::size_t kWidth = 180;          // u16, then the u16 timings up to 212
inline constexpr std::size_t kWrMemStart = 218;     // u16
inline constexpr std::size_t kTePinSelect = 220;    // u16
inline constexpr std::size_t kLaneStates = 222;     // four u8 flags, lanes 0..3
inline constexpr std::size_t kTClkPost = 250;       // u8
inline constexpr std::size_t kTClkPre = 251;        // u8
inline constexpr std::size_t kTeDcsCommand = 252;   // u8
inline constexpr std::size_t kOnCommands = 260;     // 4096 bytes
inline constexpr std::size_t kOffCommands = 4356;   // 128 bytes
inline constexpr std::size_t kOnCommandState = 4612;   // 16 bytes
inline constexpr std::size_t kOffCommandState = 4628;  // 16 bytes
inline constexpr std::size_t kTrafficMode = 4644;      // 16 bytes
inline constexpr std::size_t kInitDelayUs = 4662;      // u16
inline constexpr std::size_t kSize = 4664;

inline constexpr std::size_t kNameSize = 128;
inline constexpr std::size_t kShortTextSize = 16;
inline constexpr std::size_t kOnCommandsSize = 4096;
inline constexpr std::size_t kOffCommandsSize = 128;
}  // namespace DSI_PANEL_RECORD

// Why a byte list that is there could not be read.
inline constexpr const char* kNoByteList = "it holds no closed byte list";
inline constexpr const char* kOtherCellWidth = "its cells are of a width other than 8 or 32 bits";
inline constexpr const char* kNotACell = "a word of it is no number of its cells' width";
inline constexpr const char* kNeedsPreprocessor =
    "it holds a line of the C preprocessor (#include, #define): run the file through cpp first";

// A property the parse found and could not read: the record has its default there.
struct DsiUnreadProperty {
    const char* name = nullptr;
    const char* why = nullptr;
};

// What a parse could not read: the command lists, at most one entry each.
struct DsiPanelReport {
    std::array<DsiUnreadProperty, 2> unread{};
    std::size_t unreadCount = 0;
};

// Fills the record's kSize bytes from a .dtsi text, with defaults for missing keys. A key
// matches a whole property name, the first such property wins, and its value is read inside
// it. A command list that is there but cannot be read is said in `report`. False, with the
// record untouched, when the record is null or the working copy cannot be allocated.
bool ParseDsiPanel(const char* text, std::size_t length, std::uint8_t* record, DsiPanelReport* report = nullptr);

// The number between the angle brackets in the property the key starts ("0x" or "0X" gives
// base 16); converted in 64 bits, the caller truncates it to its field.
bool ParseDtsiNumber(const DtsiText& text, std::string_view key, std::int64_t& value);

// The byte list of the property the key names, at most bytes.size() bytes: the hex pairs
// between its square brackets (a character pair that is not hex ends the list), or, with no
// square bracket there, its "<...>" cells as their big-endian bytes ("/bits/ 8 <...>": one
// byte a cell). False when the property is not there, or, with `why` set to one of the
// reasons above, when it holds no list that can be read.
bool ParseDtsiBytes(const DtsiText& text, std::string_view key, std::span<std::uint8_t> bytes, std::size_t& count,
                    const char** why = nullptr);
