#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "link/hid_transport.h"

// Sizes of one report as a HID report descriptor declares them, in bits, report id excluded.
struct HidReportBits {
    std::uint8_t reportId = 0;  // 0 when the descriptor declares no report ids
    std::uint32_t input = 0;
    std::uint32_t output = 0;
    std::uint32_t feature = 0;
};

struct HidReportLayout {
    bool usesReportIds = false;
    std::uint16_t usagePage = 0;  // in force at the first top-level collection; 0 when none
    std::vector<HidReportBits> reports;  // in the order the ids first appear
};

// The largest report descriptor the kernel hands out (HID_MAX_DESCRIPTOR_SIZE).
inline constexpr std::size_t kHidMaxDescriptorBytes = 4096;

// Walks the descriptor's items and sums the main items' fields per report id and type.
// Device input: nullopt for a truncated item, a report id of 0, an unbalanced push or pop,
// or a report larger than a report length can state.
std::optional<HidReportLayout> ParseHidReportDescriptor(std::span<const std::uint8_t> descriptor);

// The largest report of each type in whole bytes plus the report-id byte, as Windows
// states report lengths (the id byte counts even without ids); 0 for a type with no report.
HidReportLengths ReportLengthsOf(const HidReportLayout& layout);
