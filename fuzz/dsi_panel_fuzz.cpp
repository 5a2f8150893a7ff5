#include <cstddef>
#include <cstdint>
#include <vector>

#include "workbench/developer/dsi_panel.h"

namespace {

struct Gap {
    std::size_t offset, size;
};

// The bytes no field of the record names.
constexpr Gap kUnwritten[] = {{179, 1}, {214, 4}, {226, 24}, {253, 7}, {4484, 128}, {4660, 2}};

}  // namespace

// Input: the byte the record is filled with before the parse, then the panel text. The parse
// stays inside the record (the sanitizer sees its exact size) and keeps the unnamed bytes; what
// it could not read is said with a name and a reason.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::vector<std::uint8_t> record(DSI_PANEL_RECORD::kSize, data[0]);
    DsiPanelReport report;
    if (!ParseDsiPanel(reinterpret_cast<const char*>(data + 1), size - 1, record.data(), &report)) __builtin_trap();
    if (report.unreadCount > report.unread.size()) __builtin_trap();
    for (std::size_t i = 0; i < report.unreadCount; ++i) {
        if (report.unread[i].name == nullptr || report.unread[i].why == nullptr) __builtin_trap();
    }
    for (const Gap gap : kUnwritten) {
        for (std::size_t i = 0; i < gap.size; ++i) {
            if (record[gap.offset + i] != data[0]) __builtin_trap();
        }
    }
    return 0;
}
