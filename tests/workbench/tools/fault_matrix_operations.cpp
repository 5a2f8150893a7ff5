/*
 * Builds the list of user operations that the fault matrix puts under test: HID burns,
 * co-processor flashing, memory dumps and the console's Set and Get. An Operation ties together
 * the bench shape, a prepare that puts known bytes in place, a run that calls the real tool, and a
 * done that looks at the simulated device, the dump file or the value read. For flashes and dumps,
 * prepare and done agree through the same pattern seed and length, so the two must change
 * together. Since prepare runs again after bringBack, it has to work on a bench that was already
 * used.
 */
#include "tests/workbench/tools/fault_matrix_operations.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "link/box_types.h"
#include "link/device_burn_plan.h"
#include "link/hid_records.h"
#include "workbench/tools/coprocessor_console.h"
#include "workbench/tools/coprocessor_flash.h"
#include "workbench/tools/device_burn.h"
#include "workbench/tools/memory_dump.h"

namespace fault_matrix {
namespace {

constexpr std::size_t kFlashImageBytes = 1500;  // two pages, the second one part full
constexpr std::uint32_t kBulkDumpAddress = 0x78000;
// The dump lengths are used twice, to fill the box's memory and to build the file that done
// expects, so a dump of another length fails the comparison.
constexpr std::size_t kBulkDumpBytes = 4096;
constexpr std::size_t kHidDumpBytes = 1024;

// The i / 251 term breaks the 256-byte cycle that i * 7 alone has in a byte. Index 0 gives seed,
// while index 256 gives seed + 1792 + 1, which the cast leaves as seed + 1, so neighbouring blocks
// differ and a page written in another's place shows up.
std::vector<std::uint8_t> pattern(std::size_t length, std::uint8_t seed) {
    std::vector<std::uint8_t> bytes(length);
    for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<std::uint8_t>(seed + i * 7 + i / 251);
    return bytes;
}

void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    // The folder must exist already, as ofstream does not create one. The temporary stream closes
    // at the end of the statement, so the file is complete before the operation reads it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::uint8_t> readFile(const std::string& path) { return tool_testing::readFile(path); }

std::string hex(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", value);
    return text;
}

// The default report length of 64 is the value connectHid tests for before it reads the box
// information.
sim::SimHidConfig hidBox(std::uint32_t type, std::uint8_t mode, std::uint16_t reportLength = 64) {
    sim::SimHidConfig c;
    c.boxType = type;
    c.mode = mode;
    c.reportLength = reportLength;
    return c;
}

BenchShape hidShape(const sim::SimHidConfig& config) { return {.bulkOpen = false, .hid = config}; }

// The hid member keeps its default, absentHid(), so these operations have the bulk link alone.
const BenchShape kBulkShape{.bulkOpen = true};

// The channel connected (by the device-change handling, once the box was brought back) and,
// where the box answers it, its information read, as the window has it once the box arrived.
void connectHid(Bench& b) {
    if (!b.box().IsHidConnected()) b.box().HidConnect();
    // A box with 512-byte reports, as in reportBurn, skips this read.
    if (b.hid().reportLength() == 64) b.box().HidGetBoxInfo();
}

// The operation's end shown, as the window that started it shows it, then every box it left.
Outcome boxesOf(Bench& b, const OperationEnd& end) {
    // The end must be shown before operationBoxes() is read, or the final message would be missing
    // from the words that checkEnd judges.
    platform::ShowOperationEnd(end);
    return {end.ok(), b.operationBoxes(), {}};
}

bool startsWith(const std::vector<std::uint8_t>& whole, const std::vector<std::uint8_t>& part) {
    // The size test comes first because std::equal would otherwise read past the end of a shorter
    // whole.
    return whole.size() >= part.size() && std::equal(part.begin(), part.end(), whole.begin());
}

// Every unit of the image is in the device's flash at its address.
bool burnt(Bench& b, std::uint32_t address, std::size_t unit) {
    // The simulated flash is looked up by start address, so a unit counts when a block of exactly
    // that size begins at its address. The image length must be a multiple of unit, because the
    // comparison reads a full unit from each offset. With 1024-byte units, a 2048-byte image needs
    // blocks at address and address + 1024.
    const auto flash = b.hid().flash();
    const auto& image = b.box().FirmwareImage();
    for (std::size_t offset = 0; offset < image.size(); offset += unit) {
        const auto it = flash.find(address + static_cast<std::uint32_t>(offset));
        if (it == flash.end() || it->second.size() != unit) return false;
        if (!std::equal(it->second.begin(), it->second.end(), image.begin() + static_cast<std::ptrdiff_t>(offset))) {
            return false;
        }
    }
    return true;
}

// The page size comes from the plan or the box type, and the image is two such pages, so the burn
// has to move on from one page to the next. The seed is the low byte of the type: 0x433 gives
// 0x33. The empty successWords means that a successful burn must end without a message. The
// lambdas capture by value because they outlive this call.
Operation hidBurn(std::uint32_t type, std::uint8_t mode) {
    const BurnPlan plan = BurnPlanOf(type);
    const std::size_t unit = plan.f40x ? 1024 : BoxTypeOf(type).iapPage;
    const std::string from = mode == box_mode::kBootLoader ? "boot loader" : "application";
    return {
        .name = "burn " + hex(type) + " from its " + from,
        .hidLink = true,
        .successWords = {},
        .family = Family::HidBurn,
        .shape = hidShape(hidBox(type, mode)),
        .prepare =
            [type, unit](Bench& b) {
                connectHid(b);
                b.box().SetFirmwareImage(pattern(2 * unit, static_cast<std::uint8_t>(type)));
            },
        .run = [](Bench& b) { return boxesOf(b, BurnDeviceImage(b.box(), b.progress())); },
        .done = [plan, unit](Bench& b, const Outcome&) { return burnt(b, plan.address, unit); },
    };
}

Operation reportBurn() {
    return {
        .name = "burn 0xC100 by 512-byte reports",
        .hidLink = true,
        .successWords = {},
        .family = Family::HidBurn,
        .shape = hidShape(hidBox(0xC100, box_mode::kBootLoader, 512)),
        .prepare =
            [](Bench& b) {
                connectHid(b);
                b.box().SetFirmwareImage(pattern(2 * burn_report::kPageBytes, 0xC1));
            },
        .run = [](Bench& b) { return boxesOf(b, BurnDeviceImage(b.box(), b.progress())); },
        .done = [](Bench& b, const Outcome&) {
            return burnt(b, burn_report::kTargetBase, burn_report::kPageBytes);
        },
    };
}

// The image in the folder, and on success in the chip, which runs it.
Operation flash(std::string name, bool hid, bool ch103) {
    // Both variants leave an image of the same length, and the seed tells them apart: 0x35 for the
    // CH103, 0x25 for the 030. The shape follows the link, so the HID variant has no bulk link to
    // fall back on.
    return {
        .name = std::move(name),
        .hidLink = hid,
        .usesFiles = true,
        .successWords = {"ok!"},
        .family = Family::Coprocessor,
        .shape = hid ? hidShape(hidBox(0x436 /* I2C over HID */, box_mode::kApplication)) : kBulkShape,
        .prepare =
            [hid, ch103](Bench& b) {
                if (hid) connectHid(b);
                const std::string file = ch103 ? kCh103ImageName : "chip0181.bin";
                b.files().chipImages[0x0181] = "chip0181.bin";
                writeFile(b.imageFolder() / file, pattern(kFlashImageBytes, ch103 ? 0x35 : 0x25));
            },
        .run =
            [ch103](Bench& b) {
                return boxesOf(b, ch103 ? FlashCh103(b.box(), b.files(), b.progress()) : Flash030(b.box(), b.files(), b.progress()));
            },
        .done =
            [ch103](Bench& b, const Outcome&) {
                // The chip must be back in application mode as well as hold the image. Only the
                // image's 1500 bytes are compared, so what follows them in the flash does not
                // matter.
                const sim::SimCoprocessor& chip = ch103 ? b.ch103() : b.c030();
                return chip.applicationMode() && startsWith(chip.flash(), pattern(kFlashImageBytes, ch103 ? 0x35 : 0x25));
            },
    };
}

Operation dump(std::string name, BenchShape shape, std::function<void(Bench&)> prepare, std::size_t bytes, bool hid) {
    return {
        .name = std::move(name),
        .hidLink = hid,
        .usesFiles = true,
        .successWords = {"ok!"},
        .family = Family::Dump,
        .shape = std::move(shape),
        .prepare = std::move(prepare),
        .run = [](Bench& b) { return boxesOf(b, DumpBoxMemory(b.box(), b.files().dumpFile)); },
        .done = [bytes](Bench& b, const Outcome&) {
            // The whole file is compared, so a short or an overlong dump fails. The seed 0xD5 must
            // match the one the prepare functions in Operations() use.
            return readFile(b.files().dumpFile) == pattern(bytes, 0xD5);
        },
    };
}

Operation consoleSet() {
    return {
        .name = "console Set",
        .successWords = {},
        .family = Family::Console,
        .shape = kBulkShape,
        .prepare = [](Bench&) {},
        .run = [](Bench& b) { return boxesOf(b, ConsoleSet(b.box(), ConsoleSettings{})); },
        .done = [](Bench& b, const Outcome&) {
            // Set returns no value, so the proof is taken from the chip: its settings must equal
            // the block encoded from the same default ConsoleSettings that run sent.
            return b.ch103().settings() == ConsoleSettingsBlock(ConsoleSettings{});
        },
    };
}

Operation consoleGet() {
    return {
        .name = "console Get",
        .successWords = {"Success!"},
        .family = Family::Console,
        .shape = kBulkShape,
        .prepare = [](Bench&) {},
        .run =
            [](Bench& b) {
                // Get shows no message box, so its status text stands in as the one word. An empty
                // poll returns a failed Outcome without words, which checkEnd reports, as a
                // failure needs exactly one.
                const auto poll = ConsolePoll(b.box(), true, false);
                Outcome o;
                // A poll that did not run says nothing: no word at all.
                if (!poll) return o;
                o.succeeded = poll->value.has_value();
                o.words = {poll->status};
                o.value = poll->value.value_or("");
                return o;
            },
        .done = [](Bench&, const Outcome& o) { return o.value == "1234"; },
    };
}

}  // namespace

std::unique_ptr<Bench> Operation::make(const BenchFactory& factory) const {
    std::unique_ptr<Bench> b = factory(shape);
    prepare(*b);
    // The bench is built first and prepared second, as prepare needs the box and the folders to
    // exist.
    return b;
}

std::vector<Operation> Operations() {
    std::vector<Operation> all;
    // Every box type the burn plan tells apart, and one it does not know.
    for (const std::uint32_t type : {0x401u, 0x402u, 0x406u, 0x408u, 0x403u, 0x413u, 0x433u, 0x434u, 0x435u, 0x436u,
                                     0x102u, 0x113u}) {
        // Twelve types in two modes make 24 burns, and the entries below bring the list to 33.
        all.push_back(hidBurn(type, box_mode::kApplication));
        all.push_back(hidBurn(type, box_mode::kBootLoader));
    }
    all.push_back(reportBurn());
    all.push_back(flash("flash CH103 (T2)", false, true));
    all.push_back(flash("flash 030 over the bulk link (T4)", false, false));
    all.push_back(flash("flash 030 over HID (T4)", true, false));
    all.push_back(dump(
        "dump over the bulk link (T5)",
        kBulkShape, [](Bench& b) { b.usb().setMemory(kBulkDumpAddress, pattern(kBulkDumpBytes, 0xD5)); },
        kBulkDumpBytes, false));
    // The address to fill depends on the box type, so each type comes paired with its own base.
    for (const auto& [type, base] : {std::pair{0x433u, 0x0803F800u}, std::pair{0x102u, 0x0800F800u}}) {
        all.push_back(dump(
            "dump over HID, box " + hex(type) + " (T5)",
            hidShape(hidBox(type, box_mode::kBootLoader)),
            [base](Bench& b) {
                connectHid(b);
                b.hid().setMemory(base, pattern(kHidDumpBytes, 0xD5));
            },
            kHidDumpBytes, true));
    }
    all.push_back(consoleSet());
    all.push_back(consoleGet());
    return all;
}

}  // namespace fault_matrix
