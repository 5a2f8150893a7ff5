#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/chunked_input.h"
#include "fuzz/fuzz_transports.h"
#include "fuzz/tool_services.h"
#include "link/kestrin_box.h"
#include "workbench/tools/battery_dumps.h"
#include "workbench/tools/battery_operations.h"
#include "workbench/tools/sbs_registers.h"

// Input: a byte choosing the Rx code, then the box's replies to the battery list's reads,
// the Rx reads and a dump's block exchanges.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ChunkReader input({data, size});
    const std::uint8_t code = input.byte();
    QuietTools tools;
    FuzzBulk bulk(&input);
    NoHid hid;
    KestrinBox box(bulk, hid);
    if (!box.OpenBulkLink(true)) __builtin_trap();

    for (const auto& text : RefreshBatteryList(box).value) {
        if (text && text->size() > 127) __builtin_trap();
    }
    // Every register's value, over whatever its data now holds.
    for (const SBS_REGISTER& reg : g_SbsRegisters) {
        if (reg.marker == -1) break;
        if (FormatSbsValue(reg).size() > 127) __builtin_trap();
    }
    static const char* const kHex = "0123456789ABCDEF";
    const std::string codeText{kHex[code >> 4], kHex[code & 15]};
    // At most 32 bytes shown: 3 characters each and a line break after each eight.
    if (const auto rx = BatteryRx(box, codeText).value; rx && rx->size() > 32 * 3 + 4 * 2) __builtin_trap();

    const auto dump = ReadBatteryDump(box, 161, tools.progress).value;
    if (!dump || dump->bytes.size() != 9600) __builtin_trap();
    for (std::size_t i = 4096; i < 7552; ++i) {
        if (dump->bytes[i] != 0) __builtin_trap();
    }
    return 0;
}
