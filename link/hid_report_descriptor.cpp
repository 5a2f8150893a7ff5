/*
 * Computes report sizes by walking a HID report descriptor item by item. Global items update a
 * running state, and each input, output or feature item adds size times count from that state to
 * the report with the current id. Push and pop save and restore the state as a whole.
 * ReportLengthsOf then reduces the bit sums to one byte length per type, which the transport hands
 * to its callers.
 */
#include "link/hid_report_descriptor.h"

#include <algorithm>
#include <array>

namespace {

// Item prefixes: bits 1..0 data size code, 3..2 type, 7..4 tag.
constexpr std::uint8_t kLongItemPrefix = 0xFE;
constexpr std::uint8_t kTypeMain = 0;
constexpr std::uint8_t kTypeGlobal = 1;
constexpr std::uint8_t kMainInput = 0x8;
constexpr std::uint8_t kMainOutput = 0x9;
constexpr std::uint8_t kMainFeature = 0xB;
constexpr std::uint8_t kMainCollection = 0xA;
constexpr std::uint8_t kGlobalUsagePage = 0x0;
constexpr std::uint8_t kGlobalReportSize = 0x7;
constexpr std::uint8_t kGlobalReportId = 0x8;
constexpr std::uint8_t kGlobalReportCount = 0x9;
constexpr std::uint8_t kGlobalPush = 0xA;
constexpr std::uint8_t kGlobalPop = 0xB;

// The kernel's global-item stack depth (HID_GLOBAL_STACK_SIZE).
constexpr std::size_t kMaxPushDepth = 4;
// A report length is a u16 that includes the id byte.
constexpr std::uint64_t kMaxReportBits = (0xFFFFull - 1) * 8;

// Values that persist from item to item until changed. The report id is among them, so a pop also
// returns to the earlier report.
struct GlobalState {
    std::uint32_t usagePage = 0;
    std::uint32_t reportSize = 0;
    std::uint32_t reportCount = 0;
    std::uint8_t reportId = 0;
};

// Data bytes are little-endian: 0x00 0xFF gives 0xFF00. An item without data has the value 0, and
// nothing is sign-extended.
std::uint32_t ItemValue(std::span<const std::uint8_t> data) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < data.size(); ++i) value |= static_cast<std::uint32_t>(data[i]) << (8 * i);
    return value;
}

// Finds the report by id or appends an empty one. A later append may move the vector's elements,
// so the reference must not be kept across calls.
HidReportBits& ReportFor(HidReportLayout& layout, std::uint8_t reportId) {
    auto found = std::find_if(layout.reports.begin(), layout.reports.end(),
                              [reportId](const HidReportBits& r) { return r.reportId == reportId; });
    if (found != layout.reports.end()) return *found;
    layout.reports.push_back(HidReportBits{reportId, 0, 0, 0});
    return layout.reports.back();
}

// Adds one main item's fields; false when the report grows past what a length can state.
bool AddField(std::uint32_t& bits, const GlobalState& global) {
    // Size and count are both 32-bit values from the device, so their product needs 64 bits; a
    // 32-bit product could wrap to a small total and pass the limit.
    const std::uint64_t total = std::uint64_t{bits} + std::uint64_t{global.reportSize} * global.reportCount;
    if (total > kMaxReportBits) return false;
    bits = static_cast<std::uint32_t>(total);
    return true;
}

// Rounds up to whole bytes and adds the id byte: 9 bits give 2 + 1 = 3. At the limit of
// kMaxReportBits the result is 65535, which still fits.
std::uint16_t ReportBytes(std::uint32_t bits) {
    return bits == 0 ? 0 : static_cast<std::uint16_t>((bits + 7) / 8 + 1);
}

}  // namespace

std::optional<HidReportLayout> ParseHidReportDescriptor(std::span<const std::uint8_t> descriptor) {
    HidReportLayout layout;
    GlobalState global;
    std::array<GlobalState, kMaxPushDepth> stack{};
    std::size_t depth = 0;
    bool collectionSeen = false;

    std::size_t at = 0;
    while (at < descriptor.size()) {
        const std::uint8_t prefix = descriptor[at];
        // Must be tested before the prefix is split, because 0xFE would otherwise read as a short
        // item with two data bytes.
        if (prefix == kLongItemPrefix) {
            // Long items carry no sizes: prefix, data size, tag, data.
            if (descriptor.size() - at < 3) return std::nullopt;
            const std::size_t dataSize = descriptor[at + 1];
            // The three header bytes are known to be present here, so the subtraction cannot wrap.
            if (descriptor.size() - at - 3 < dataSize) return std::nullopt;
            at += 3 + dataSize;
            continue;
        }
        const std::size_t sizeCode = prefix & 0x3;
        // Size codes 0 to 2 are byte counts, but 3 means four bytes.
        const std::size_t dataSize = sizeCode == 3 ? 4 : sizeCode;
        if (descriptor.size() - at - 1 < dataSize) return std::nullopt;
        const std::uint32_t value = ItemValue(descriptor.subspan(at + 1, dataSize));
        const std::uint8_t type = (prefix >> 2) & 0x3;
        const std::uint8_t tag = prefix >> 4;
        // Moves past the item before it is handled, so skipped items, such as local ones, need no
        // branch of their own.
        at += 1 + dataSize;

        if (type == kTypeGlobal) {
            switch (tag) {
            case kGlobalUsagePage: global.usagePage = value; break;
            case kGlobalReportSize: global.reportSize = value; break;
            case kGlobalReportCount: global.reportCount = value; break;
            case kGlobalReportId:
                // Id 0 is reserved to mean no report ids, and a larger value than 0xFF would not
                // fit the one-byte id.
                if (value == 0 || value > 0xFF) return std::nullopt;
                global.reportId = static_cast<std::uint8_t>(value);
                layout.usesReportIds = true;
                break;
            case kGlobalPush:
                if (depth == kMaxPushDepth) return std::nullopt;
                stack[depth++] = global;
                break;
            case kGlobalPop:
                if (depth == 0) return std::nullopt;
                global = stack[--depth];
                break;
            default: break;
            }
        } else if (type == kTypeMain && tag == kMainCollection) {
            // The first collection is always a top-level one.
            if (!collectionSeen) layout.usagePage = static_cast<std::uint16_t>(global.usagePage);
            collectionSeen = true;
        } else if (type == kTypeMain && (tag == kMainInput || tag == kMainOutput || tag == kMainFeature)) {
            // Reports come into being here, so an id that no main item follows adds no entry. The
            // item's flags are not looked at: constant padding counts toward the size as data
            // does.
            HidReportBits& report = ReportFor(layout, global.reportId);
            std::uint32_t& bits = tag == kMainInput ? report.input : tag == kMainOutput ? report.output : report.feature;
            if (!AddField(bits, global)) return std::nullopt;
        }
    }
    return layout;
}

// Each type's maximum is taken separately, so the input and output lengths may come from different
// reports. A report of 63 fields of 8 bits has 504 bits and gives 64.
HidReportLengths ReportLengthsOf(const HidReportLayout& layout) {
    HidReportLengths lengths;
    for (const HidReportBits& report : layout.reports) {
        lengths.input = std::max(lengths.input, ReportBytes(report.input));
        lengths.output = std::max(lengths.output, ReportBytes(report.output));
        lengths.feature = std::max(lengths.feature, ReportBytes(report.feature));
    }
    return lengths;
}
