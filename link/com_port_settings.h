#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Parity and stop-bit codes, numbered as a Windows communications state (DCB) numbers them.
enum class ComParity : std::uint8_t { None = 0, Odd = 1, Even = 2, Mark = 3, Space = 4 };
enum class ComStopBits : std::uint8_t { One = 0, OnePointFive = 1, Two = 2 };

// Rate and character framing of a serial line.
struct ComLineFormat {
    std::uint32_t baudRate = 9600;
    int dataBits = 8;
    ComParity parity = ComParity::None;
    ComStopBits stopBits = ComStopBits::One;

    bool operator==(const ComLineFormat&) const = default;
};

inline constexpr std::size_t kComPortSettingsCount = 15;

// The settings table of the serial port, selected by index.
extern const std::array<std::string_view, kComPortSettingsCount> g_ComPortSettings;

// The table entry for an index of 0..14; any other value is a baud rate, as "%d,n,8,1".
std::string ComPortSettingsText(int index);

// 5 to 8 data bits and a rate above 0; 1.5 stop bits only with 5 data bits, 2 only with more.
bool IsValidLineFormat(const ComLineFormat& format);

// Parses "baud,parity,data bits,stop bits" (blanks around fields allowed, parity one of
// n e o m s in either case, stop bits 1, 1.5 or 2); nothing for any other text.
std::optional<ComLineFormat> ParseComSettings(std::string_view text);
