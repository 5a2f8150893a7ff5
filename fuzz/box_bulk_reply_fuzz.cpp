#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fuzz/checked_progress.h"
#include "fuzz/chunked_input.h"
#include "fuzz/fuzz_transports.h"
#include "lcd/key_queue.h"
#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "link/kestrin_box.h"

// Input: one byte choosing the download's length, then the box's replies to the information
// read, the state and telemetry reads, and the download's header and block acknowledgements.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ChunkReader input({data, size});
    const std::uint32_t length = 1 + input.byte() * 4u;
    FuzzBulk bulk(&input);
    NoHid hid;
    KestrinBox box(bulk, hid);
    ClearKeyQueue();

    if (!box.OpenBulkLink(true)) __builtin_trap();
    const bool infoRead = box.SysGetInfo() == 0;
    if (box.IsBulkReady() != infoRead) __builtin_trap();

    box.SysReadScreen(true);
    if (g_Language > kMaxLanguage || g_ScreenIndex > kMaxScreenIndex || g_ChargerChannel > kMaxChargerChannel ||
        g_MenuSelection > kMaxMenuSelection) {
        __builtin_trap();
    }
    box.SysReadScreen(false);

    std::array<std::uint8_t, 1024> image{};
    for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(i * 13 + 7);
    CheckedProgress progress;
    const int before = bulk.packetsOut;
    const int sent = box.SysDownload("APP", image.data(), length, &progress);
    const std::uint16_t bs = box.BoxInfo().BlockSize();
    if (sent != static_cast<int>(length) && sent != 0 && sent != -2) __builtin_trap();
    // A whole download is the header and every byte in whole packets, over a usable block size.
    if (sent == static_cast<int>(length) &&
        (bs == 0 || bs % 64 != 0 || bulk.packetsOut - before != 1 + static_cast<int>((length + 63) / 64))) {
        __builtin_trap();
    }
    ClearKeyQueue();
    return 0;
}
