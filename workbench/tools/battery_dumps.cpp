/*
 * Reads a battery data area block by block into a zero-filled file image, and writes such an image
 * to a file the user picks. ReadBatteryDump looks the operation up in kLayouts, walks its runs and
 * has readBlock do a select and a read for each block. BatterySteps carries the first failure and
 * any stop through the loops. Saving is a separate call, so a dump with failed blocks can be
 * reported before it is kept.
 */
#include "workbench/tools/battery_dumps.h"

#include <algorithm>
#include <array>

#include "base/checksums.h"
#include "base/text_format.h"
#include "base/whole_file.h"
#include "platform/prompts.h"
#include "workbench/tools/battery_steps.h"
#include "workbench/tools/sbs_registers.h"
#include "workbench/tools/tool_texts.h"

namespace {

constexpr std::size_t kBlockBytes = 32;
constexpr std::uint32_t kBlockReadBytes = 34;  // the count, 32 bytes and the PEC

// One run of blocks: select command, data command, block count, where block 0 goes in the
// file and how far apart blocks are there, and the progress position of each block.
struct DumpRun {
    std::uint8_t select;
    std::uint8_t data;
    int blocks;
    std::size_t fileOffset;
    int progressBase;
    int progressStep;
};

// One operation's file size, progress range and runs. Only the first runCount entries of runs are
// used; an entry left out of the table is all zeros.
struct DumpLayout {
    int operation;
    std::size_t fileBytes;
    int progressMax;
    std::array<DumpRun, 2> runs;
    int runCount;
};

// Operation 101 reads 512 bytes; its file has always been 2048 long, the rest zero.
constexpr DumpLayout kLayouts[] = {
    {.operation = battery_operation::kDump48, .fileBytes = 8192, .progressMax = 255,
     .runs = {{{0x48, 0x49, 256, 0, 0, 1}}}, .runCount = 1},
    {.operation = battery_operation::kDump65, .fileBytes = 2048, .progressMax = 15,
     .runs = {{{0x65, 0x66, 16, 0, 0, 1}}}, .runCount = 1},
    {.operation = battery_operation::kDump67, .fileBytes = 8192, .progressMax = 255,
     .runs = {{{0x67, 0x68, 256, 0, 0, 1}}}, .runCount = 1},
    {.operation = battery_operation::kDumpA1, .fileBytes = 9600, .progressMax = 192,
     .runs = {{{0xA1, 0xA1, 128, 0, 1, 1}, {0x6C, 0x6D, 64, 7552, 128, 2}}}, .runCount = 2},
};

// Select the block, read it: its 32 bytes after the count, or nothing.
bool readBlock(KestrinBox& box, const DumpRun& run, int block, std::uint8_t* out) {
    // The block number and a zero byte, with the third byte left for the PEC. Block numbers go up
    // to 255, so one byte holds them.
    std::array<std::uint8_t, 3> select{static_cast<std::uint8_t>(block), 0, 0};
    AppendSmbusPec(run.select, select, 2);
    if (SbsWriteBlock(box, run.select, static_cast<std::uint32_t>(select.size()), select.data()) != 0) return false;
    std::array<std::uint8_t, kSbsReplyBytes> reply{};
    if (SbsReadBlock(box, run.data, kBlockReadBytes, reply) != 0) return false;
    // Byte 0 is the count and byte 33 the PEC, so the data is bytes 1 to 32.
    std::copy_n(reply.begin() + 1, kBlockBytes, out);
    return true;
}

}  // namespace

OperationResult<std::optional<BatteryDump>> ReadBatteryDump(KestrinBox& box, int operation, ProgressSink& progress) {
    const auto layout = std::find_if(std::begin(kLayouts), std::end(kLayouts),
                                     [&](const DumpLayout& l) { return l.operation == operation; });
    if (layout == std::end(kLayouts)) return {std::nullopt, {}};
    BatteryDump dump{std::vector<std::uint8_t>(layout->fileBytes, 0), {}};
    BatterySteps steps;
    progress.setRange(0, layout->progressMax);
    for (int r = 0; r < layout->runCount; ++r) {
        const DumpRun& run = layout->runs[static_cast<std::size_t>(r)];
        std::string step;
        AppendFormatted(step, "Reading the data area 0x%02X", run.select);
        steps.enter(step);
        for (int block = 0; block < run.blocks; ++block) {
            // Between blocks only: a select is always followed by its read.
            if (steps.stopHere()) {
                progress.setPosition(0);
                return {std::nullopt, steps.end()};
            }
            // The runs must stay inside fileBytes, as nothing checks it here. In the 0x6C run,
            // block 63 starts at 7552 + 32 * 63 = 9568 and ends at 9600, exactly the file's size;
            // bytes 4096 to 7551, between the two runs, stay zero.
            std::uint8_t* out = dump.bytes.data() + run.fileOffset + kBlockBytes * static_cast<std::size_t>(block);
            if (!readBlock(box, run, block, out)) {
                std::fill_n(out, kBlockBytes, 0);
                std::string why;
                AppendFormatted(why, "block %d: %s", block, kReceiveFailedText);
                // The loop goes on, so a bad block costs only its own 32 bytes. If a stop caused
                // the failure, the check before the next block ends the dump.
                steps.fail(why);
            }
            // The 0x6C run reaches 128 + 2 * 32 = 192 at block 32 and is held there.
            progress.setPosition(std::min(run.progressBase + run.progressStep * block, layout->progressMax));
        }
    }
    progress.setPosition(0);
    // The failure travels inside the dump because the bytes are still handed over.
    dump.failure = steps.end();
    return {std::move(dump), {}};
}

OperationEnd SaveBatteryDump(const BatteryDump& dump) {
    const auto path = platform::prompts().saveFileName("保存数据文件", "BIN (*.bin);;All files (*)");
    if (!path) return {-1, {}, platform::MessageKind::Information};
    BatterySteps steps;
    steps.enter("Saving the dump");
    // A short write counts as a failure too, since the written size must match the dump's.
    if (!steps.stopHere() && WriteWholeFile(*path, dump.bytes) != dump.bytes.size()) steps.fail(kSaveFailedText);
    return steps.end();
}
