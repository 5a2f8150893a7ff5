#include "workbench/developer/dsi_panel.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "base/byte_order.h"
#include "base/hex_text.h"

namespace {

namespace rec = DSI_PANEL_RECORD;

constexpr std::size_t kNumberTextMax = 31;
constexpr char kUnknown[] = "unknow";

struct NumberField {
    const char* key;
    std::size_t offset;
    int width;
    std::int64_t fallback;
};

// In the record's order, from frame rate on.
constexpr NumberField kNumbers[] = {
    {"dsi-panel-framerate", rec::kFrameRate, 1, 60},
    {"dsi-virtual-channel-id", rec::kVirtualChannel, 1, 0},
    {"dsi-stream", rec::kStream, 1, 0},
    {"dsi-panel-width", rec::kWidth, 2, 1080},
    {"dsi-panel-height", 182, 2, 1920},
    {"dsi-h-front-porch", 184, 2, 1},
    {"dsi-h-back-porch", 186, 2, 1},
    {"dsi-h-pulse-width", 188, 2, 1},
    {"dsi-h-sync-skew", 190, 2, 1},
    {"dsi-v-back-porch", 192, 2, 1},
    {"dsi-v-front-porch", 194, 2, 1},
    {"dsi-v-pulse-width", 196, 2, 1},
    {"dsi-h-left-border", 198, 2, 1},
    {"dsi-h-right-border", 200, 2, 1},
    {"dsi-v-top-border", 202, 2, 1},
    {"dsi-v-bottom-border", 204, 2, 1},
    {"dsi-bpp", 206, 2, 24},
    {"dsi-underflow-color", 208, 2, 1},
    {"dsi-border-color", 210, 2, 1},
    {"dsi-h-sync-pulse", 212, 2, 1},
    {"dsi-wr-mem-start", rec::kWrMemStart, 2, 1},
    {"dsi-te-pin-select", rec::kTePinSelect, 2, 1},
    {"dsi-t-clk-post", rec::kTClkPost, 1, 1},
    {"dsi-t-clk-pre", rec::kTClkPre, 1, 1},
    {"dsi-te-dcs-command", rec::kTeDcsCommand, 1, 1},
    {"dsi-init-delay-us", rec::kInitDelayUs, 2, 1},
};

struct TextField {
    const char* key;
    std::size_t offset;
    std::size_t size;
};

constexpr TextField kTexts[] = {
    {"dsi-panel-name", rec::kName, rec::kNameSize},
    {"dsi-panel-manufacture", rec::kManufacture, rec::kShortTextSize},
    {"dsi-panel-version", rec::kVersion, rec::kShortTextSize},
    {"dsi-panel-type", rec::kType, rec::kShortTextSize},
    {"dsi-on-command-state", rec::kOnCommandState, rec::kShortTextSize},
    {"dsi-off-command-state", rec::kOffCommandState, rec::kShortTextSize},
    {"dsi-traffic-mode", rec::kTrafficMode, rec::kShortTextSize},
};

constexpr const char* kLaneKeys[] = {"dsi-lane-0-state", "dsi-lane-1-state", "dsi-lane-2-state",
                                     "dsi-lane-3-state"};

bool isStripped(char c) { return c == '\t' || c == '\r' || c == '\n' || c == ';' || c == ' '; }

// The text without comments (an unterminated one drops the rest) and without blanks, line
// ends and semicolons.
std::string stripText(std::string_view text) {
    std::string copy;
    copy.reserve(text.size() + 1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            const std::size_t end = text.find("*/", i + 2);
            if (end == std::string_view::npos) break;
            i = end + 1;
            continue;
        }
        if (!isStripped(text[i])) copy += text[i];
    }
    return copy;
}

// The text between the two brackets that follow the key.
bool bracketed(std::string_view stripped, std::string_view key, char open, char close, std::string_view& inside) {
    const std::size_t at = stripped.find(key);
    if (at == std::string_view::npos) return false;
    const std::size_t from = stripped.find(open, at + key.size());
    if (from == std::string_view::npos) return false;
    const std::size_t to = stripped.find(close, from + 1);
    if (to == std::string_view::npos) return false;
    inside = stripped.substr(from + 1, to - from - 1);
    return true;
}

void writeNumber(std::uint8_t* record, const NumberField& field, std::int64_t value) {
    if (field.width == 1) {
        WriteU8(record + field.offset, static_cast<std::uint8_t>(value));
    } else {
        WriteU16Le(record + field.offset, static_cast<std::uint16_t>(value));
    }
}

void writeText(std::uint8_t* record, const TextField& field, std::string_view stripped) {
    std::string_view value = kUnknown;
    const std::size_t at = stripped.find(field.key);
    if (at != std::string_view::npos) {
        const std::size_t open = stripped.find('"', at + std::strlen(field.key));
        const std::size_t close = open == std::string_view::npos ? open : stripped.find('"', open + 1);
        if (close != std::string_view::npos) value = stripped.substr(open + 1, close - open - 1);
    }
    value = value.substr(0, field.size - 1);
    std::uint8_t* out = record + field.offset;
    std::fill_n(out, field.size, 0);
    std::copy(value.begin(), value.end(), out);
}

void fillCommands(std::uint8_t* record, std::string_view stripped, const char* key, std::size_t offset,
                  std::size_t size) {
    const std::span<std::uint8_t> area(record + offset, size);
    std::fill(area.begin(), area.end(), 0);
    std::size_t count = 0;
    ParseDtsiBytes(stripped, key, area, count);
}

}  // namespace

bool ParseDtsiNumber(std::string_view stripped, std::string_view key, std::int64_t& value) {
    std::string_view inside;
    if (!bracketed(stripped, key, '<', '>', inside)) return false;
    const std::string digits(inside.substr(0, kNumberTextMax));
    const bool hex = digits.find("0x") != std::string::npos || digits.find("0X") != std::string::npos;
    // strtoll saturates where a plain conversion would overflow.
    value = std::strtoll(digits.c_str(), nullptr, hex ? 16 : 10);
    return true;
}

bool ParseDtsiBytes(std::string_view stripped, std::string_view key, std::span<std::uint8_t> bytes,
                    std::size_t& count) {
    std::string_view inside;
    if (!bracketed(stripped, key, '[', ']', inside)) return false;
    count = 0;
    std::size_t i = 0;
    while (i < inside.size() && count < bytes.size()) {
        if (isStripped(inside[i])) {
            ++i;
            continue;
        }
        const int high = HexDigitValue(inside[i]);
        const int low = i + 1 < inside.size() ? HexDigitValue(inside[i + 1]) : -1;
        if (high < 0 || low < 0) break;
        bytes[count++] = static_cast<std::uint8_t>(high * 16 + low);
        i += 2;
    }
    return true;
}

bool ParseDsiPanel(const char* text, std::size_t length, std::uint8_t* record) {
    if (record == nullptr) return false;
    std::string copy;
    try {
        copy = stripText(text == nullptr ? std::string_view() : std::string_view(text, length));
    } catch (const std::bad_alloc&) {
        return false;
    }
    const std::string_view stripped = copy;

    for (std::size_t lane = 0; lane < std::size(kLaneKeys); ++lane) {
        WriteU8(record + rec::kLaneStates + lane, stripped.find(kLaneKeys[lane]) != std::string_view::npos ? 1 : 0);
    }
    for (const NumberField& field : kNumbers) {
        std::int64_t value = field.fallback;
        if (!ParseDtsiNumber(stripped, field.key, value)) value = field.fallback;
        writeNumber(record, field, value);
    }
    for (const TextField& field : kTexts) writeText(record, field, stripped);
    fillCommands(record, stripped, "dsi-on-command", rec::kOnCommands, rec::kOnCommandsSize);
    fillCommands(record, stripped, "dsi-off-command", rec::kOffCommands, rec::kOffCommandsSize);
    return true;
}
