/*
 * Turns a settings index into text such as "9600,n,8,1" and parses such text back into a
 * ComLineFormat. Parsing splits at the commas, converts each field on its own and passes the
 * result through IsValidLineFormat, so a format that comes back has a combination of values that
 * check accepts. Failures are reported as an empty optional.
 */
#include "link/com_port_settings.h"

#include <cctype>
#include <charconv>
#include <vector>

// Callers select by position, so reordering entries changes what a stored index means.
const std::array<std::string_view, kComPortSettingsCount> g_ComPortSettings{
    "115200,n,8,1", "921600,n,8,1", "460800,n,8,1", "230400,n,8,1", "115200,n,8,1",
    "57600,n,8,1",  "38400,n,8,1",  "19200,n,8,1",  "9600,n,8,1",   "4800,n,8,1",
    "2400,n,8,1",   "1200,n,8,1",   "300,n,8,1",    "110,n,8,1",    "812500,n,8,1",
};

std::string ComPortSettingsText(int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < g_ComPortSettings.size()) {
        return std::string(g_ComPortSettings[static_cast<std::size_t>(index)]);
    }
    // Index 14 still reads the table, while 15 becomes "15,n,8,1". A negative index gives text
    // like "-1,n,8,1", which ParseComSettings refuses.
    return std::to_string(index) + ",n,8,1";
}

bool IsValidLineFormat(const ComLineFormat& format) {
    if (format.baudRate == 0 || format.dataBits < 5 || format.dataBits > 8) return false;
    switch (format.stopBits) {
    case ComStopBits::One: return true;
    case ComStopBits::OnePointFive: return format.dataBits == 5;
    case ComStopBits::Two: return format.dataBits != 5;
    }
    // Reached when stopBits holds a number outside the enumerators, as a cast can produce.
    return false;
}

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// The views point into the caller's text, which must outlive them. Empty fields are kept, so
// "9600,,8,1" still counts four and fails later at the parity.
std::vector<std::string_view> SplitFields(std::string_view text) {
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t comma = text.find(',');
        // Without a comma, comma is npos and substr takes the whole remainder as the last field.
        fields.push_back(Trim(text.substr(0, comma)));
        if (comma == std::string_view::npos) return fields;
        text.remove_prefix(comma + 1);
    }
}

// Digits only: from_chars alone would accept a leading minus for signed types and stop early.
std::optional<std::uint32_t> ParseDecimal(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // An overflow such as 4294967296 sets error; trailing characters, as in "9600x", leave end
    // short of the text's end.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<ComParity> ParseParity(std::string_view text) {
    if (text.size() != 1) return std::nullopt;
    // The cast matters because tolower is undefined for negative char values other than EOF.
    switch (std::tolower(static_cast<unsigned char>(text.front()))) {
    case 'n': return ComParity::None;
    case 'o': return ComParity::Odd;
    case 'e': return ComParity::Even;
    case 'm': return ComParity::Mark;
    case 's': return ComParity::Space;
    default: return std::nullopt;
    }
}

std::optional<ComStopBits> ParseStopBits(std::string_view text) {
    if (text == "1") return ComStopBits::One;
    if (text == "1.5") return ComStopBits::OnePointFive;
    if (text == "2") return ComStopBits::Two;
    return std::nullopt;
}

}  // namespace

std::optional<ComLineFormat> ParseComSettings(std::string_view text) {
    const std::vector<std::string_view> fields = SplitFields(text);
    if (fields.size() != 4) return std::nullopt;
    const auto baud = ParseDecimal(fields[0]);
    const auto parity = ParseParity(fields[1]);
    // The length check refuses "08", which ParseDecimal alone would read as 8.
    const auto dataBits = fields[2].size() == 1 ? ParseDecimal(fields[2]) : std::nullopt;
    const auto stopBits = ParseStopBits(fields[3]);
    if (!baud || !parity || !dataBits || !stopBits) return std::nullopt;
    const ComLineFormat format{*baud, static_cast<int>(*dataBits), *parity, *stopBits};
    // Fields that parse singly can still clash: "9600,n,8,1.5" fails here because 1.5 stop bits
    // need 5 data bits.
    if (!IsValidLineFormat(format)) return std::nullopt;
    return format;
}
