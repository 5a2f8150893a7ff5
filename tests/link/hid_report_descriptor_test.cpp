/*
 * Feeds byte sequences to ParseHidReportDescriptor and checks the layout it returns, or that it
 * returns none. The layout counts bits for each report id; ReportLengthsOf then reduces it to one
 * byte length each for input, output and feature. Well-formed shapes, malformed items and every
 * possible cut of one descriptor are covered, so both the arithmetic and the bounds checks are
 * exercised.
 */
#include <gtest/gtest.h>

#include <vector>

#include "link/hid_report_descriptor.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The box's shape: vendor page, 64-byte input and output reports, no report ids.
const Bytes kVendor64 = {
    0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x15, 0x00, 0x26, 0xFF, 0x00,
    0x75, 0x08, 0x95, 0x40, 0x09, 0x01, 0x81, 0x02,
    0x95, 0x40, 0x09, 0x01, 0x91, 0x02, 0xC0,
};

// Numbered reports: id 1 input 63 bytes, id 2 output 511 bytes, id 3 feature 7 bytes,
// id 1 again with a 31-byte output.
const Bytes kNumbered = {
    0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x75, 0x08,
    0x85, 0x01, 0x95, 0x3F, 0x09, 0x01, 0x81, 0x02,
    0x85, 0x02, 0x96, 0xFF, 0x01, 0x09, 0x01, 0x91, 0x02,
    0x85, 0x03, 0x95, 0x07, 0x09, 0x01, 0xB1, 0x02,
    0x85, 0x01, 0x95, 0x1F, 0x09, 0x01, 0x91, 0x02, 0xC0,
};

// A boot keyboard: bit fields that add up to whole bytes only per report.
const Bytes kBootKeyboard = {
    0x05, 0x01, 0x09, 0x06, 0xA1, 0x01, 0x05, 0x07, 0x19, 0xE0, 0x29, 0xE7, 0x15, 0x00, 0x25, 0x01,
    0x75, 0x01, 0x95, 0x08, 0x81, 0x02, 0x95, 0x01, 0x75, 0x08, 0x81, 0x01, 0x95, 0x05, 0x75, 0x01,
    0x05, 0x08, 0x19, 0x01, 0x29, 0x05, 0x91, 0x02, 0x95, 0x01, 0x75, 0x03, 0x91, 0x01, 0x95, 0x06,
    0x75, 0x08, 0x15, 0x00, 0x25, 0x65, 0x05, 0x07, 0x19, 0x00, 0x29, 0x65, 0x81, 0x00, 0xC0,
};

TEST(HidReportDescriptor, LengthsOfRealShapes) {
    struct Case {
        const char* name;
        Bytes descriptor;
        bool usesReportIds;
        HidReportLengths lengths;
        std::uint16_t usagePage = 0;  // of the first collection, whatever pages follow
    };
    // A length is the largest report of its kind in whole bytes, plus one byte for the report id
    // even when the descriptor uses none; a kind without reports stays 0. The keyboard's input is
    // 8 + 8 + 48 bits, so 8 bytes and a length of 9, and its output is 5 + 3 bits, giving 2. Three
    // fields of 3 bits make 9 bits, which round up to 2 bytes and give 3.
    const Case cases[] = {
        {"vendor 64 in and out", kVendor64, false, {65, 65, 0}, 0xFF00},
        {"numbered reports", kNumbered, true, {64, 512, 8}, 0xFF00},
        {"boot keyboard", kBootKeyboard, false, {9, 2, 0}, 0x0001},
        // Push keeps size 8 and count 2 across a 16-bit field: 16 + 16 bits.
        {"push and pop", {0x75, 0x08, 0x95, 0x02, 0xA4, 0x75, 0x10, 0x95, 0x01, 0x81, 0x02, 0xB4, 0x81, 0x02},
         false, {5, 0, 0}},
        {"long item skipped", {0xFE, 0x02, 0x10, 0x81, 0x02, 0x75, 0x08, 0x95, 0x04, 0x81, 0x02}, false, {5, 0, 0}},
        {"four-byte item data", {0x77, 0x08, 0x00, 0x00, 0x00, 0x97, 0x03, 0x00, 0x00, 0x00, 0x81, 0x02},
         false, {4, 0, 0}},
        {"odd bits round up", {0x75, 0x03, 0x95, 0x03, 0xB1, 0x02}, false, {0, 0, 3}},
        {"empty", {}, false, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto layout = ParseHidReportDescriptor(c.descriptor);
        ASSERT_TRUE(layout.has_value());
        EXPECT_EQ(layout->usesReportIds, c.usesReportIds);
        const HidReportLengths lengths = ReportLengthsOf(*layout);
        EXPECT_EQ(lengths.input, c.lengths.input);
        EXPECT_EQ(lengths.output, c.lengths.output);
        EXPECT_EQ(lengths.feature, c.lengths.feature);
        // Rows without a collection expect page 0, the default of the field in Case.
        EXPECT_EQ(layout->usagePage, c.usagePage);
    }
}

TEST(HidReportDescriptor, SizesPerReportId) {
    const auto layout = ParseHidReportDescriptor(kNumbered);
    ASSERT_TRUE(layout.has_value());
    // Id 1 appears twice in the descriptor but has one entry, which holds both its input and its
    // later output. Entries stand in the order in which their ids first appear.
    ASSERT_EQ(layout->reports.size(), 3u);
    EXPECT_EQ(layout->reports[0].reportId, 1);
    // Sizes here are in bits and leave out the id byte: 63 * 8 is 504, while the length for the
    // same report is 64 bytes.
    EXPECT_EQ(layout->reports[0].input, 63u * 8);
    EXPECT_EQ(layout->reports[0].output, 31u * 8);
    EXPECT_EQ(layout->reports[1].reportId, 2);
    EXPECT_EQ(layout->reports[1].output, 511u * 8);
    EXPECT_EQ(layout->reports[2].reportId, 3);
    EXPECT_EQ(layout->reports[2].feature, 7u * 8);
}

TEST(HidReportDescriptor, RefusesMalformedDescriptors) {
    // The last row needs a check on the running total: each field has 0x8000 bytes and fits by
    // itself, but two make 65,536, one more than a u16 holds. The row before it multiplies two
    // 32-bit maxima, a product that would wrap in 32 bits.
    const struct {
        const char* name;
        Bytes descriptor;
    } cases[] = {
        {"item data cut off", {0x75, 0x08, 0x26, 0xFF}},
        {"four-byte data cut off", {0x97, 0x01, 0x00, 0x00}},
        {"long item cut off", {0xFE, 0x05, 0x10, 0x01}},
        {"long item header cut off", {0xFE, 0x05}},
        {"report id 0", {0x85, 0x00, 0x75, 0x08, 0x95, 0x01, 0x81, 0x02}},
        {"report id above 255", {0x86, 0x00, 0x01}},
        {"pop without push", {0xB4}},
        {"push too deep", {0xA4, 0xA4, 0xA4, 0xA4, 0xA4}},
        {"report past a u16 length", {0x77, 0xFF, 0xFF, 0xFF, 0xFF, 0x97, 0xFF, 0xFF, 0xFF, 0xFF, 0x81, 0x02}},
        {"report growing past a u16 length", {0x75, 0x08, 0x96, 0x00, 0x80, 0x81, 0x02, 0x81, 0x02}},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(ParseHidReportDescriptor(c.descriptor).has_value()) << c.name;
    }
}

// Every cut of a real descriptor ends cleanly: inside an item it is refused, at an item
// boundary it gives a layout no larger than the whole one.
TEST(HidReportDescriptor, EveryPrefixStaysInsideTheBuffer) {
    const HidReportLengths whole = ReportLengthsOf(*ParseHidReportDescriptor(kNumbered));
    int refused = 0;
    for (std::size_t n = 0; n <= kNumbered.size(); ++n) {
        // The copy ends exactly at the cut, so a read beyond it leaves the vector instead of
        // quietly finding the rest of the descriptor.
        const Bytes prefix(kNumbered.begin(), kNumbered.begin() + static_cast<std::ptrdiff_t>(n));
        const auto layout = ParseHidReportDescriptor(prefix);
        if (!layout) {
            ++refused;
            continue;
        }
        const HidReportLengths lengths = ReportLengthsOf(*layout);
        // Further items can only add to a report, so the lengths of the whole descriptor are an
        // upper bound for each prefix.
        EXPECT_LE(lengths.input, whole.input);
        EXPECT_LE(lengths.output, whole.output);
        EXPECT_LE(lengths.feature, whole.feature);
    }
    // Makes sure that some cuts did fall inside an item. A prefix of one byte, for example, holds
    // 0x06 without its two data bytes.
    EXPECT_GT(refused, 0);
}

}  // namespace
