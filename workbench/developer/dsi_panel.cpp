#include "workbench/developer/dsi_panel.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <new>
#include <optional>
#include <string_view>
#include <tuple>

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

// Where the value of the first property the key names lies: from the key's end to its
// property's end.
struct Property {
    std::size_t from;
    std::size_t end;
};

// The key ends a property's name: "=" or the property's end follows it, so "...-bpp" is not
// found in "...-bpp-switch;" nor "...-on-command" in "...-on-command-state = ...".
std::optional<Property> findProperty(const DtsiText& text, std::string_view key) {
    const std::string_view all = text.text();
    for (std::size_t at = all.find(key); at != std::string_view::npos; at = all.find(key, at + 1)) {
        const std::size_t after = at + key.size();
        const std::size_t end = text.propertyEnd(at);
        if (after == end || (after < all.size() && all[after] == '=')) return Property{after, end};
    }
    return std::nullopt;
}

// A cell as the device-tree compiler writes one: 0x and hex digits, or decimal, in 32 bits.
std::optional<std::uint32_t> cellValue(std::string_view word) {
    int base = 10;
    if (word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X')) {
        word.remove_prefix(2);
        base = 16;
    }
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, base);
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
}

// Calls use with each cell's value in turn; false at the first word that is not a cell.
template <class Use>
bool eachCell(const DtsiText& text, std::string_view cells, Use use) {
    for (std::string_view rest = cells; !rest.empty();) {
        const std::string_view word = text.firstWord(rest);
        const auto value = cellValue(word);
        if (!value) return false;
        use(*value);
        rest.remove_prefix(word.size());
    }
    return true;
}

// The cells' bytes, most significant first, `width` bits a cell (8 or 32); false when a word
// is not a cell of that width, and then the bytes are left as they were: the list is checked
// whole before the first byte is written.
bool cellBytes(const DtsiText& text, std::string_view cells, int width, std::span<std::uint8_t> bytes,
               std::size_t& count) {
    const std::uint32_t largest = width == 8 ? 0xFFu : 0xFFFFFFFFu;
    bool fits = true;
    if (!eachCell(text, cells, [&](std::uint32_t value) { fits = fits && value <= largest; }) || !fits) return false;
    count = 0;
    eachCell(text, cells, [&](std::uint32_t value) {
        for (int shift = width - 8; shift >= 0 && count < bytes.size(); shift -= 8) {
            bytes[count++] = static_cast<std::uint8_t>(value >> shift);
        }
    });
    return true;
}

// What stands between the '=' and a "<...>" list: nothing (32-bit cells) or "/bits/ 8" (bytes).
std::optional<int> cellWidth(std::string_view between) {
    if (between.empty()) return 32;
    if (between == "/bits/8") return 8;
    return std::nullopt;
}

void writeNumber(std::uint8_t* record, const NumberField& field, std::int64_t value) {
    if (field.width == 1) {
        WriteU8(record + field.offset, static_cast<std::uint8_t>(value));
    } else {
        WriteU16Le(record + field.offset, static_cast<std::uint16_t>(value));
    }
}

void writeText(std::uint8_t* record, const TextField& field, const DtsiText& text) {
    std::string_view value = kUnknown;
    if (const auto property = findProperty(text, field.key)) {
        if (const auto quoted = text.bracketed(property->from, property->end, '"', '"')) value = *quoted;
    }
    value = value.substr(0, field.size - 1);
    std::uint8_t* out = record + field.offset;
    std::fill_n(out, field.size, 0);
    std::copy(value.begin(), value.end(), out);
}

struct CommandField {
    const char* key;
    const char* name;
    std::size_t offset;
    std::size_t size;
};

constexpr CommandField kCommands[] = {
    {"dsi-on-command", "qcom,mdss-dsi-on-command", rec::kOnCommands, rec::kOnCommandsSize},
    {"dsi-off-command", "qcom,mdss-dsi-off-command", rec::kOffCommands, rec::kOffCommandsSize},
};
static_assert(std::size(kCommands) <= std::tuple_size_v<decltype(DsiPanelReport::unread)>);

// A list the parse cannot read stays empty, and the report says which and why.
void fillCommands(std::uint8_t* record, const DtsiText& text, const CommandField& field, DsiPanelReport* report) {
    const std::span<std::uint8_t> area(record + field.offset, field.size);
    std::fill(area.begin(), area.end(), 0);
    std::size_t count = 0;
    const char* why = nullptr;
    if (ParseDtsiBytes(text, field.key, area, count, &why) || why == nullptr || report == nullptr) return;
    report->unread[report->unreadCount++] = {field.name, why};
}

}  // namespace

bool ParseDtsiNumber(const DtsiText& text, std::string_view key, std::int64_t& value) {
    const auto property = findProperty(text, key);
    if (!property) return false;
    const auto inside = text.bracketed(property->from, property->end, '<', '>');
    if (!inside) return false;
    // A buffer of our own, as nothing after the working copy may allocate.
    const std::string_view shown = inside->substr(0, kNumberTextMax);
    char digits[kNumberTextMax + 1] = {};
    std::copy(shown.begin(), shown.end(), digits);
    const bool hex = shown.find("0x") != std::string_view::npos || shown.find("0X") != std::string_view::npos;
    // strtoll saturates where a plain conversion would overflow.
    value = std::strtoll(digits, nullptr, hex ? 16 : 10);
    return true;
}

bool ParseDtsiBytes(const DtsiText& text, std::string_view key, std::span<std::uint8_t> bytes, std::size_t& count,
                    const char** why) {
    const auto fail = [why](const char* reason) {
        if (why != nullptr) *why = reason;
        return false;
    };
    if (why != nullptr) *why = nullptr;
    const auto property = findProperty(text, key);
    if (!property) return false;
    const std::string_view scope = text.text().substr(0, property->end);
    if (scope.find('[', property->from) == std::string_view::npos) {
        const auto cells = text.bracketed(property->from, property->end, '<', '>');
        if (!cells) return fail(kNoByteList);
        const std::size_t open = static_cast<std::size_t>(cells->data() - scope.data()) - 1;
        const std::size_t equals = property->from;
        if (equals >= open || scope[equals] != '=') return fail(kNoByteList);
        const auto width = cellWidth(scope.substr(equals + 1, open - equals - 1));
        if (!width) return fail(kOtherCellWidth);
        if (!cellBytes(text, *cells, *width, bytes, count)) return fail(kNotACell);
        return true;
    }
    const auto inside = text.bracketed(property->from, property->end, '[', ']');
    if (!inside) return fail(kNoByteList);
    // The C preprocessor's lines are for it to replace: read as they stand, the list is lost.
    if (inside->find('#') != std::string_view::npos) return fail(kNeedsPreprocessor);
    count = 0;
    std::size_t i = 0;
    while (i < inside->size() && count < bytes.size()) {
        const int high = HexDigitValue((*inside)[i]);
        const int low = i + 1 < inside->size() ? HexDigitValue((*inside)[i + 1]) : -1;
        if (high < 0 || low < 0) break;
        bytes[count++] = static_cast<std::uint8_t>(high * 16 + low);
        i += 2;
    }
    return true;
}

bool ParseDsiPanel(const char* text, std::size_t length, std::uint8_t* record, DsiPanelReport* report) {
    if (record == nullptr) return false;
    if (report != nullptr) *report = {};
    // The copy is the parse's only allocation, so a failure leaves the record as it was.
    std::optional<DtsiText> copy;
    try {
        copy.emplace(text == nullptr ? std::string_view() : std::string_view(text, length));
    } catch (const std::bad_alloc&) {
        return false;
    }
    const DtsiText& stripped = *copy;

    for (std::size_t lane = 0; lane < std::size(kLaneKeys); ++lane) {
        WriteU8(record + rec::kLaneStates + lane, findProperty(stripped, kLaneKeys[lane]) ? 1 : 0);
    }
    for (const NumberField& field : kNumbers) {
        std::int64_t value = field.fallback;
        if (!ParseDtsiNumber(stripped, field.key, value)) value = field.fallback;
        writeNumber(record, field, value);
    }
    for (const TextField& field : kTexts) writeText(record, field, stripped);
    for (const CommandField& field : kCommands) fillCommands(record, stripped, field, report);
    return true;
}
