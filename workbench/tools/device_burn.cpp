/*
 * Loads the firmware image for the connected box and burns it, with the box type's row choosing
 * the route for both. LoadDeviceImage has to run before the burn, which takes the image from the
 * box object. BurnReports512 writes page by page, reading one answer after each, then sends the
 * finish and run commands. BurnDeviceImage picks that sequence or the box's own plan and passes
 * its end through ReportBurnEnd.
 */
#include "workbench/tools/device_burn.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string>

#include "base/byte_order.h"
#include "link/box_types.h"
#include "link/code_rom.h"
#include "link/hid_records.h"
#include "link/kestrin_box.h"
#include "link/operation_steps.h"
#include "platform/operation_context.h"
#include "workbench/tools/tool_ends.h"

namespace {

constexpr const char* kBurnDoneText = "Burn ok!";

// The prefixes used here are 19 characters and the address part adds 14, well within the buffer; a
// longer prefix would be cut at 63.
std::string at(const char* prefix, std::uint32_t address) {
    char text[64];
    std::snprintf(text, sizeof text, "%s at:0x%08X", prefix, address);
    return text;
}

// How loading the developer file went; nothing when there is no file.
std::optional<OperationEnd> loadFile(KestrinBox& box, const std::string& path, std::uint32_t unit) {
    switch (LoadImageFile(box, path, unit)) {
        case ImageLoad::None: return std::nullopt;
        case ImageLoad::Loaded: return OperationEnd{};
        case ImageLoad::NoMemory: return ErrorEnd(kNoImageMemoryText);
        // A file that shrank under us is no image.
        case ImageLoad::Unreadable: return ErrorEnd(kBinSizeText);
    }
    return std::nullopt;
}

// The bytes not set here stay 0; sendPage fills in the address and the first data of a page.
std::array<std::uint8_t, hid_report::kLargeSize> commandReport(std::uint8_t operation) {
    namespace b = burn_report;
    std::array<std::uint8_t, hid_report::kLargeSize> r{};
    r[0] = b::kMarker;
    std::copy(b::kCommandTag.begin(), b::kCommandTag.end(), r.begin() + b::kTag);
    r[b::kSubCommand] = b::kSubCommandFamily;
    r[b::kSubCommand + 1] = operation;
    return r;
}

// Marker and tag must both match; a reply with anything else there counts as accepted.
bool isRefusal(const std::array<std::uint8_t, hid_report::kLargeSize>& r) {
    namespace b = burn_report;
    return r[0] == b::kMarker && std::equal(b::kRefusalTag.begin(), b::kRefusalTag.end(), r.begin() + b::kTag);
}

// The page's head report and its eight data reports.
OperationEnd sendPage(KestrinBox& box, const std::uint8_t* page, std::uint32_t address) {
    namespace b = burn_report;
    auto head = commandReport(b::kWritePage);
    WriteU32Le(&head[b::kAddress], address);
    // The page's first kPageHeadBytes travel in the head report itself, so the data reports below
    // start at that offset.
    std::copy_n(page, b::kPageHeadBytes, head.begin() + b::kPageHead);
    if (!box.HidWriteReport512(head.data())) return {-1, "Send command to write chip failed!"};
    for (std::size_t offset = b::kPageHeadBytes; offset < b::kPageBytes; offset += b::kDataBytes) {
        std::array<std::uint8_t, hid_report::kLargeSize> data{};
        data[0] = b::kMarker;
        std::copy(b::kDataTag.begin(), b::kDataTag.end(), data.begin() + b::kTag);
        // The last report may have less than kDataBytes left to carry; std::min keeps the copy
        // inside the page, and the rest of the report stays 0.
        std::copy_n(page + offset, std::min(b::kDataBytes, b::kPageBytes - offset), data.begin() + b::kData);
        if (!box.HidWriteReport512(data.data())) return {-2, "Can't send data to box!"};
    }
    return {};
}

// A command report the box must get, or the link counts as lost.
bool sendCommand(KestrinBox& box, std::uint8_t operation) {
    // The temporary report lives until the whole condition is evaluated, so its pointer holds for
    // the call.
    if (box.HidWriteReport512(commandReport(operation).data())) return true;
    box.MarkHidLost();
    return false;
}

}  // namespace

OperationEnd LoadDeviceImage(KestrinBox& box, const DeveloperFiles& files) {
    const std::uint32_t type = box.BoxType();
    const std::string path = BurnImagePath(files, type);
    const BoxTypeRow& row = BoxTypeOf(type);
    if (row.burn == BurnSequence::Reports512) {
        // These boxes take their image only from the developer file, so having none is an error.
        return loadFile(box, path, row.developerFilePadding).value_or(ErrorEnd(kBinSizeText));
    }
    if (row.developerFilePadding != 0) {
        // Without a file the code ROM below is used instead. A file that is there but fails to
        // load ends here with its error and does not fall back.
        if (auto load = loadFile(box, path, row.developerFilePadding)) return *load;
    }
    // Out of memory, the loader's own word comes first, as its box did.
    if (const OperationEnd image = LoadCodeRom(box, 0); !image.ok()) {
        return ErrorEnd(image.text.empty() ? kNoImageText : image.text + "\n" + kNoImageText);
    }
    return {};
}

// The codes tell where it ended: -1 a page's head not sent, -2 page data or a command not sent, -3
// no answer, -4 a refusal, -5 a stop.
OperationEnd BurnReports512(KestrinBox& box, ProgressSink& progress) {
    namespace b = burn_report;
    // Named, so that it lasts until the function returns; an unnamed temporary would end on this
    // line.
    const KestrinBox::HidOperation operation(box);
    const auto& image = box.FirmwareImage();
    // Counts whole pages only, so the image must already be padded to a multiple of kPageBytes.
    const auto pages = static_cast<std::uint32_t>(image.size() / b::kPageBytes);
    progress.setRange(0, static_cast<int>(pages));
    progress.setPosition(0);
    std::array<std::uint8_t, hid_report::kLargeSize> reply{};
    for (std::uint32_t p = 0; p < pages; ++p) {
        // Asked before the uncut part begins: a stop leaves pages 0 to p-1 written and page p
        // untouched.
        if (platform::StopRequested()) return {-5, StoppedText()};
        EnterOperationStep("Writing page " + std::to_string(p));
        // The head, the data and the box's answer write one page: a stop waits for its end.
        const platform::UncutStep uncut;
        const std::uint32_t address = b::kTargetBase + p * static_cast<std::uint32_t>(b::kPageBytes);
        if (OperationEnd sent = sendPage(box, image.data() + p * b::kPageBytes, address); sent.code != 0) return sent;
        if (!box.HidReadReport512(reply.data())) return {-3, at("Burn data failed-5!", address)};
        if (isRefusal(reply)) return {-4, at("Burn data failed-6!", address)};
        progress.setPosition(static_cast<int>(p + 1));
    }
    progress.setPosition(0);
    // The last check before the finish command: a stop here leaves every page written but neither
    // finish nor run sent.
    if (platform::StopRequested()) return {-5, StoppedText()};
    EnterOperationStep("Finishing the burn");
    if (!sendCommand(box, b::kFinish)) return {-2, "Send finish command failed!"};
    if (!box.HidReadReport512(reply.data())) {
        // This read is outside any uncut step, so a stop may be why it failed; the stop is then
        // reported instead of a missing answer.
        if (platform::StopRequested()) return {-5, StoppedText()};
        return {-3, "The box did not answer the finish command!"};
    }
    // The finish answer belongs to no page, so the text ends in at:0x00000000.
    if (isRefusal(reply)) return {-4, at("Burn data failed-7!", 0)};
    EnterOperationStep("Starting the device");
    // No answer to the run command is read; once it is sent, the burn counts as done.
    if (!sendCommand(box, b::kRun)) return {-2, "Send run command failed!"};
    return {0, kBurnDoneText};
}

// The end's own text wins. Without one, code 0 gives the done text and -7 gives "Burn failed with
// result -7!".
std::string BurnEndText(const OperationEnd& result) {
    if (!result.text.empty()) return result.text;
    if (result.code == 0) return kBurnDoneText;
    return "Burn failed with result " + std::to_string(result.code) + "!";
}

OperationEnd ReportBurnEnd(const OperationEnd& result, ProgressSink& progress) {
    const std::string text = BurnEndText(result);
    progress.setText(text);
    // The done text is already on the progress display, so success returns no text; a failure
    // returns its text as well, as an error message.
    if (result.code == 0) return {};
    return {result.code, text, platform::MessageKind::Error};
}

OperationEnd BurnDeviceImage(KestrinBox& box, ProgressSink& progress) {
    return ReportBurnEnd(BoxTypeOf(box.BoxType()).burn == BurnSequence::Reports512 ? BurnReports512(box, progress)
                                                                                     : box.BurnImageByPlan(progress),
                         progress);
}
