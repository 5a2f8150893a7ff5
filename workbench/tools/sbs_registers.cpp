/*
 * Keeps a table of smart battery registers, reads their values through the box and turns the raw
 * bytes into text. A caller finds a row by command, has it filled by a read, and formats it by the
 * row's own display format. The block functions work on the caller's buffer instead and leave the
 * table alone. Word values start at the first byte of a row's data, while counted blocks keep
 * their length there and their content after it.
 */
#include "workbench/tools/sbs_registers.h"

#include <algorithm>

#include "base/byte_order.h"
#include "base/text_format.h"
#include "link/kestrin_box.h"

namespace {

// Fills in what all register rows share: marker 1, which sets them apart from the end row's -1,
// and a zeroed data buffer.
constexpr SBS_REGISTER row(std::uint8_t command, std::uint8_t subIndex, std::uint8_t kind, std::uint8_t format,
                           const char* name, const char* unit) {
    return {1, 0, command, subIndex, kind, format, name, unit, {}};
}


// Reads four bytes, low byte first, as a signed number: FF FF FF FF gives -1.
std::int32_t s32(const std::uint8_t* d) { return static_cast<std::int32_t>(ReadU32Le(d)); }
std::int16_t s16(const std::uint8_t* d) { return static_cast<std::int16_t>(ReadU16Le(d)); }

}  // namespace

// Meant to be held around use of the table. None of the functions here locks it, so the caller has
// to, for as long as it uses a row pointer from a lookup.
std::mutex g_SbsRegistersMutex;

// The extra element is the end row with marker -1, where both lookups stop. A new row goes before
// it and needs kSbsRegisterCount raised to match: too many rows do not compile. Order matters,
// because a lookup returns the first row that fits. Commands such as 0x67 have one row for each
// subIndex.
std::array<SBS_REGISTER, kSbsRegisterCount + 1> g_SbsRegisters{{
    row(0x03, 0, 0, 4, "", ""),
    row(0x08, 0, 0, 0, "Temperature", " C"),
    row(0x09, 0, 0, 1, "Voltage", "mV"),
    row(0x0A, 0, 0, 1, "Current", "mA"),
    row(0x0B, 0, 0, 1, "AverageCurrent", "mA"),
    row(0x0D, 0, 0, 1, "RelativeStateOfCharge", " %"),
    row(0x0F, 0, 0, 1, "RemainingCapacity", "mAH"),
    row(0x10, 0, 0, 1, "FullChargeCapacity", "mAH"),
    row(0x11, 0, 0, 1, "RunTimeToEmpty", "Mins"),
    row(0x12, 0, 0, 4, "AverageTimeToEmpty", ""),
    row(0x13, 0, 0, 4, "AverageTimeToFull", ""),
    row(0x16, 0, 0, 4, "BatteryStatus", ""),
    row(0x17, 0, 0, 6, "CycleCount", "Times"),
    row(0x18, 0, 0, 1, "DesignCapacity", "mAH"),
    row(0x19, 0, 0, 4, "DesignVoltage", ""),
    row(0x1A, 0, 0, 4, "SBS_SpecificationInfo", ""),
    row(0x1B, 0, 0, 4, "ManufacturerDate", ""),
    row(0x20, 0, 2, 8, "ManufacturerName", ""),
    row(0x21, 0, 2, 8, "DeviceName", ""),
    row(0x22, 0, 1, 8, "DeviceChemistry", ""),
    row(0x23, 0, 2, 9, "ManufacturerData", ""),
    row(0x3D, 0, 2, 9, "", ""),
    row(0x3E, 0, 2, 9, "", ""),
    row(0x3F, 0, 2, 9, "", ""),
    row(0x40, 0, 2, 9, "", ""),
    row(0x41, 0, 2, 9, "", ""),
    row(0x42, 0, 2, 9, "", ""),
    row(0x43, 0, 2, 9, "", ""),
    row(0x44, 0, 2, 9, "", ""),
    row(0x45, 0, 5, 9, "", ""),
    row(0x46, 0, 5, 9, "", ""),
    row(0x47, 0, 1, 5, "", ""),
    row(0x49, 0, 2, 9, "", ""),
    row(0x4A, 0, 2, 9, "", ""),
    row(0x4B, 0, 2, 9, "", ""),
    row(0x4C, 0, 1, 7, "gg-chip-sn", ""),
    row(0x4D, 0, 1, 5, "", ""),
    row(0x4E, 0, 1, 5, "", ""),
    row(0x50, 0, 0, 4, "SafetyAlert", ""),
    row(0x52, 0, 1, 5, "PFAlert", ""),
    row(0x53, 0, 2, 9, "PFStatus", ""),
    row(0x5E, 0, 0, 4, "TURBO_CURRENT", ""),
    row(0x60, 0, 0, 4, "", ""),
    row(0x61, 0, 5, 9, "", ""),
    row(0x62, 0, 3, 9, "", ""),
    row(0x63, 0, 3, 9, "", ""),
    row(0x64, 0, 3, 9, "", ""),
    row(0x65, 0, 0, 4, "", ""),
    row(0x66, 0, 3, 9, "", ""),
    row(0x6A, 0, 1, 5, "", ""),
    row(0x6B, 0, 2, 9, "", ""),
    row(0x6D, 0, 2, 9, "", ""),
    row(0x70, 0, 2, 5, "ManufacturerInfo", ""),
    row(0x75, 0, 0, 4, "", ""),
    row(0x76, 0, 2, 8, "gg-apple-sn", ""),
    row(0x77, 0, 1, 7, "cell-id", ""),
    row(0x78, 0, 1, 5, "FilteredCapacity", ""),
    row(0x79, 0, 0, 1, "", ""),
    row(0x7A, 0, 0, 1, "", ""),
    row(0x7B, 0, 0, 1, "", ""),
    row(0x7C, 0, 2, 9, "", ""),
    row(0x7D, 0, 1, 3, "", ""),
    row(0x7E, 0, 2, 9, "", ""),
    row(0x7F, 0, 2, 9, "", ""),
    row(0x83, 0, 5, 1, "", ""),
    row(0x84, 0, 0, 1, "qmax-capacity", "mAH"),
    row(0x85, 0, 0, 1, "", ""),
    row(0x86, 0, 1, 3, "", ""),
    row(0x87, 0, 0, 1, "onesec-averagecurrent", "mA"),
    row(0x88, 0, 0, 1, "", ""),
    row(0x89, 0, 0, 1, "", ""),
    row(0x8B, 0, 0, 1, "", ""),
    row(0x8C, 0, 1, 5, "", ""),
    row(0x8D, 0, 0, 4, "", ""),
    row(0x8E, 0, 0, 4, "", ""),
    row(0x90, 0, 2, 8, "battery-sn2", ""),
    row(0x91, 0, 2, 8, "pack-sn", ""),
    row(0x92, 0, 2, 8, "", ""),
    row(0x93, 0, 2, 8, "", ""),
    row(0x94, 0, 2, 8, "", ""),
    row(0x95, 0, 2, 8, "battery-sn1", ""),
    row(0x96, 0, 2, 8, "", ""),
    row(0x97, 0, 2, 8, "", ""),
    row(0x98, 0, 2, 8, "", ""),
    row(0x99, 0, 2, 8, "", ""),
    row(0x9A, 0, 2, 8, "", ""),
    row(0x9D, 0, 0, 4, "", ""),
    row(0x9E, 0, 2, 9, "", ""),
    row(0x9F, 0, 0, 4, "", ""),
    row(0xA0, 0, 0, 1, "nominal-capacity", "mAH"),
    row(0xA1, 0, 2, 9, "", ""),
    row(0xA2, 0, 0, 1, "", ""),
    row(0xA3, 0, 0, 4, "", ""),
    row(0xA4, 0, 5, 1, "", ""),
    row(0xA5, 0, 1, 5, "", ""),
    row(0xA6, 0, 2, 9, "", ""),
    row(0xA7, 0, 1, 5, "", ""),
    row(0xA8, 0, 2, 9, "", ""),
    row(0xA9, 0, 0, 4, "", ""),
    row(0xAA, 0, 1, 5, "", ""),
    row(0xAB, 0, 1, 5, "", ""),
    row(0xAC, 0, 1, 5, "", ""),
    row(0xAD, 0, 1, 5, "", ""),
    row(0xAE, 0, 0, 4, "", ""),
    row(0xAF, 0, 1, 7, "fw-version", ""),
    row(0xB3, 0, 2, 9, "", ""),
    row(0xBB, 0, 1, 7, "xxxxx", ""),
    row(0xC6, 0, 0, 1, "", ""),
    row(0xC1, 0, 0, 4, "", ""),
    row(0xC2, 0, 3, 9, "", ""),
    row(0xC6, 0, 0, 4, "", ""),
    row(0xC8, 0, 0, 4, "", ""),
    row(0x65, 0, 4, 9, "", ""),
    row(0x65, 1, 4, 9, "", ""),
    row(0x65, 2, 4, 9, "", ""),
    row(0x65, 3, 4, 9, "", ""),
    row(0x65, 4, 4, 9, "", ""),
    row(0x65, 5, 4, 9, "", ""),
    row(0x65, 6, 4, 9, "", ""),
    row(0x65, 7, 4, 9, "", ""),
    row(0x65, 8, 4, 9, "", ""),
    row(0x65, 9, 4, 9, "", ""),
    row(0x65, 10, 4, 9, "", ""),
    row(0x65, 11, 4, 9, "", ""),
    row(0x65, 12, 4, 9, "", ""),
    row(0x65, 13, 4, 9, "", ""),
    row(0x65, 14, 4, 9, "", ""),
    row(0x65, 15, 4, 9, "", ""),
    row(0x67, 0, 4, 9, "", ""),
    row(0x67, 1, 4, 9, "", ""),
    row(0x67, 2, 4, 9, "", ""),
    row(0x67, 3, 4, 9, "", ""),
    row(0x67, 4, 4, 9, "", ""),
    row(0x67, 5, 4, 9, "", ""),
    row(0x67, 6, 4, 9, "", ""),
    row(0x67, 7, 4, 9, "", ""),
    row(0x67, 8, 4, 9, "", ""),
    row(0x67, 9, 4, 9, "", ""),
    row(0x67, 10, 4, 9, "", ""),
    row(0x67, 11, 4, 9, "", ""),
    row(0x67, 12, 4, 9, "", ""),
    row(0x67, 13, 4, 9, "", ""),
    row(0x67, 14, 4, 9, "", ""),
    row(0x67, 15, 4, 9, "", ""),
    row(0x73, 0, 4, 9, "", ""),
    row(0x73, 1, 4, 9, "", ""),
    row(0x73, 2, 4, 9, "", ""),
    row(0x73, 3, 4, 9, "", ""),
    row(0x73, 4, 4, 9, "", ""),
    row(0x73, 5, 4, 9, "", ""),
    row(0x73, 6, 4, 9, "", ""),
    row(0x73, 7, 4, 9, "", ""),
    {-1, 0, 0, 0, 0, 0, "", "", {}},
}};

// Both command and subIndex must match, so 0x65 with subIndex 3 passes over the earlier 0x65 row
// with subIndex 0. The pointer leads into the shared table, not to a copy; nullptr means that no
// row fits.
SBS_REGISTER* FindSbsRegister(std::uint8_t command, std::uint8_t subIndex) {
    for (auto& reg : g_SbsRegisters) {
        if (reg.marker == -1) break;
        if (reg.command == command && reg.subIndex == subIndex) return &reg;
    }
    return nullptr;
}

// Returns the first row of the command in table order: for 0x67 that is the one with subIndex 0.
SBS_REGISTER* FindSbsRegisterAnyIndex(std::uint8_t command) {
    for (auto& reg : g_SbsRegisters) {
        if (reg.marker == -1) break;
        if (reg.command == command) return &reg;
    }
    return nullptr;
}

// Formats whatever the row's data holds without looking at valid, so a row never read shows its
// zero bytes as a value. The unit is not added. A format not listed here gives an empty text.
std::string FormatSbsValue(const SBS_REGISTER& reg) {
    namespace f = sbs_format;
    const std::uint8_t* d = reg.data.data();
    std::string text;
    switch (reg.displayFormat) {
        // The raw value is in tenths of a kelvin: 2981 / 10 - 273 gives 25 degrees Celsius. The
        // division drops the tenths, and the text is padded to three characters.
        case f::kTemperature: AppendFormatted(text, "%3d", ReadU16Le(d) / 10 - 273); return text;
        // The bytes 38 FF are 0xFF38 and show as -200; the unsigned format below shows the same
        // bytes as 65336.
        case f::kSigned16: AppendFormatted(text, "%d", s16(d)); return text;
        case f::kCounted32:
        // The number starts after the count byte, hence d + 1. The count itself is not checked.
        case f::kDecimal32: AppendFormatted(text, "%d", s32(d + 1)); return text;
        // Two 16-bit values stand one after the other behind the count byte, at offsets 1 and 3.
        case f::kTwoSigned16: AppendFormatted(text, "%d  %d", s16(d + 1), s16(d + 3)); return text;
        // Shows the bytes in the order they are stored, not as a number: 34 12 gives 3412.
        case f::kHexWord: AppendFormatted(text, "%02X%02X", d[0], d[1]); return text;
        // Unlike the word format, this one shows the number's value: 78 56 34 12 after the count
        // byte gives 12345678.
        case f::kHex32: AppendFormatted(text, "%08x", ReadU32Le(d + 1)); return text;
        case f::kUnsigned16: AppendFormatted(text, "%d", ReadU16Le(d)); return text;
        case f::kText: {
            // The count byte comes from the device, so it is capped at kSbsMaxCount to keep the
            // copy within the row's data. A count of 0 gives an empty text.
            const std::size_t n = std::min<std::size_t>(d[0], kSbsMaxCount);
            text.assign(d + 1, d + 1 + n);
            // The list shows a C string: a zero byte ends it.
            if (const auto zero = text.find('\0'); zero != std::string::npos) text.resize(zero);
            return text;
        }
        case f::kHexBytes: {
            // The same cap as for text, but zero bytes are kept: a count of 3 with 01 00 FF gives
            // 0100FF.
            const std::size_t n = std::min<std::size_t>(d[0], kSbsMaxCount);
            for (std::size_t i = 0; i < n; ++i) AppendFormatted(text, "%02X", d[1 + i]);
            return text;
        }
        default: return {};
    }
}

// A failed read returns before the row is touched, so it keeps its earlier data and its valid
// mark. A caller that must tell old values from new ones has to look at the result.
int SbsReadRegister(KestrinBox& box, SBS_REGISTER& reg) {
    BulkReadData out;
    if (box.SmbusRegisterRead(reg.command, reg.subIndex, out) != 0) return -1;
    reg.valid = 1;
    std::copy(out.data.begin(), out.data.end(), reg.data.begin());
    // The reply's separate word is stored low byte first right behind the data bytes, so the row's
    // buffer needs two bytes more than the reply's data.
    WriteU16Le(&reg.data[out.data.size()], out.word);
    return 0;
}

// Lays out the reply as SbsReadRegister does, data first and then the word, but in the caller's
// buffer, which stays unchanged when the read fails.
int SbsReadBlock(KestrinBox& box, std::uint8_t command, std::uint32_t n, std::array<std::uint8_t, kSbsReplyBytes>& out) {
    BulkReadData reply;
    if (box.SmbusBlockRead(command, n, reply) != 0) return -1;
    std::copy(reply.data.begin(), reply.data.end(), out.begin());
    WriteU16Le(&out[reply.data.size()], reply.word);
    return 0;
}

// Any non-zero result of the box becomes -1, so callers can't tell one cause of failure from
// another. data must hold at least n bytes.
int SbsWriteBlock(KestrinBox& box, std::uint8_t command, std::uint32_t n, const std::uint8_t* data) {
    return box.SmbusBlockWrite(command, n, data) == 0 ? 0 : -1;
}
