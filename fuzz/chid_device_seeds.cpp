/*
 * Composes harness inputs byte by byte, with no device or simulator behind them: the sizes come
 * first, then the report chunks, and main returns 1 at the first file it cannot write.
 */
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "fuzz/chunked_input.h"
#include "fuzz/seed_folder.h"
#include "link/hid_records.h"

namespace {

// Low byte first, the order in which the harness's u16 reads it: 512 becomes 00 02.
void appendU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

}  // namespace

// Writes devices with the box's report lengths (64, 512, none) and reads that fit, do not fit
// and ask for several reports, then whole, short and failed reports.
int main(int argc, char** argv) {
    const auto folder = SeedFolder(argc, argv);
    if (!folder) return 2;
    const struct {
        const char* name;
        std::uint16_t input, output, feature;
    } seeds[] = {
        {"small", hid_report::kSize, hid_report::kSize, 0},
        {"large", hid_report::kLargeSize, hid_report::kLargeSize, 8},
        {"no_lengths", 0, 0, 0},
    };
    for (const auto& seed : seeds) {
        std::vector<std::uint8_t> input;
        appendU16(input, seed.input);
        appendU16(input, seed.output);
        appendU16(input, seed.feature);
        input.push_back(4);  // serial characters / 2
        // With 64-byte reports the lengths are 64, 128, 10 and 0: the first two hold the reports
        // counted, the last two are too small.
        const struct {
            std::uint8_t count;
            std::uint16_t length;
        } reads[] = {{1, seed.input}, {2, static_cast<std::uint16_t>(2 * seed.input)}, {1, 10}, {3, 0}};
        for (const auto& read : reads) {
            input.push_back(read.count);
            appendU16(input, read.length);
        }
        input.push_back(16);  // serial buffer
        std::vector<std::uint8_t> report(seed.input, 0x11);
        // With an input length of 0 the report is empty and has no first byte to set; its chunks
        // are then bare 00 00 headers.
        if (!report.empty()) report[0] = hid_report::kReportId;
        AppendChunk(input, report);
        AppendChunk(input, std::vector<std::uint8_t>(report.begin(), report.begin() + report.size() / 2));
        // Stored as 01 80, a header that no bytes follow.
        AppendFailure(input, -1);
        AppendChunk(input, report);
        if (!WriteSeed(*folder, seed.name, input)) return 1;
    }
    return 0;
}
