/*
 * Feeds arbitrary replies to the coprocessor flashers and console, with no real box, prompts or
 * sleeping. One reader supplies everything in order: the tool choice, a chunk checked directly as
 * a frame, then the answers to the bulk reads of the chosen tool.
 */
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "fuzz/chunked_input.h"
#include "fuzz/fuzz_transports.h"
#include "fuzz/temp_folder.h"
#include "fuzz/tool_services.h"
#include "link/kestrin_box.h"
#include "workbench/tools/coprocessor_console.h"
#include "workbench/tools/coprocessor_flash.h"
#include "workbench/tools/developer_files.h"
#include "workbench/tools/iap_frame.h"

namespace {

// Filled once at start-up and then passed to the flashers for each input that picks them, so the
// image files must stay in place between inputs.
DeveloperFiles g_files;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const auto folder = MakeHarnessFolder("iap_frame_fuzz");
    g_files.imageFolder = folder.string();
    g_files.chipImages[0x0030] = "chip0030.bin";
    // Two pages each, the second partly: the flashers' padding runs too.
    const std::vector<char> image(1500, '\x5A');
    // The stream is a temporary, so the file is flushed and closed at the end of this statement.
    std::ofstream(folder / kCh103ImageName, std::ios::binary).write(image.data(), static_cast<std::streamsize>(image.size()));
    std::ofstream(folder / "chip0030.bin", std::ios::binary).write(image.data(), static_cast<std::streamsize>(image.size()));
    return 0;
}

// Input: a byte choosing the tool, then its replies: the first chunk is also checked as one
// frame on its own; the rest answer the box's transfers.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ChunkReader input({data, size});
    const std::uint8_t choice = input.byte();
    if (const auto first = input.next()) {
        IapReply reply;
        const int length = CheckIapFrame(first->bytes, reply);
        if (length == 0) __builtin_trap();
        // A positive length counts one byte besides the data, and the frame holds at least two
        // more: a length of 5 means 4 data bytes in a chunk of 7 bytes or more. Zero is never a
        // valid answer, and a negative one skips these checks.
        if (length > 0 && (reply.data.size() != static_cast<std::size_t>(length - 1) ||
                           static_cast<std::size_t>(length) + 2 > first->bytes.size())) {
            __builtin_trap();
        }
    }
    QuietTools tools;
    FuzzBulk bulk(&input);
    NoHid hid;
    KestrinBox box(bulk, hid);
    // The fuzzed bulk side has an input here, so it accepts the open and the claim; a failure is
    // not the input's doing.
    if (!box.OpenBulkLink(true)) __builtin_trap();
    switch (choice % 4) {
        case 0: FlashCh103(box, g_files, tools.progress); break;
        case 1: Flash030(box, g_files, tools.progress); break;
        case 2: ConsoleSet(box, ConsoleSettings{}); break;
        default:
            // A poll that carries a value must also report success.
            if (const auto poll = ConsolePoll(box, true, false); poll && poll->value && poll->status != "Success!") {
                __builtin_trap();
            }
            break;
    }
    return 0;
}
