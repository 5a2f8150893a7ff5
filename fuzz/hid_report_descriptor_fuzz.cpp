#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>

#include "link/hid_report_descriptor.h"

// Any descriptor gives nothing or a layout whose reports have distinct ids, and whose
// lengths fit the u16 they are stated in.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto layout = ParseHidReportDescriptor({data, size});
    if (!layout) return 0;
    std::set<std::uint8_t> ids;
    for (const HidReportBits& report : layout->reports) {
        if (!ids.insert(report.reportId).second) std::abort();
        for (const std::uint32_t bits : {report.input, report.output, report.feature}) {
            if (bits > 0xFFFEu * 8) std::abort();
        }
    }
    if (!layout->usesReportIds && (layout->reports.size() > 1 || (!ids.empty() && *ids.begin() != 0))) std::abort();
    ReportLengthsOf(*layout);
    return 0;
}
