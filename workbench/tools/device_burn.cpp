#include "workbench/tools/device_burn.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "base/byte_order.h"
#include "base/whole_file.h"
#include "link/code_rom.h"
#include "link/device_burn_plan.h"
#include "link/hid_records.h"
#include "link/kestrin_box.h"
#include "platform/prompts.h"
#include "workbench/tools/tool_texts.h"

namespace {

constexpr std::uint32_t kReportBoxType = 0xC100;
constexpr std::uint32_t kSmallPageType = 0x102;

void fail(const std::string& text) { platform::prompts().messageBox(text, "Error", platform::MessageKind::Error); }

std::string at(const char* prefix, std::uint32_t address) {
    char text[64];
    std::snprintf(text, sizeof text, "%s at:0x%08X", prefix, address);
    return text;
}

bool hasDeveloperFile(std::uint32_t type) {
    constexpr std::uint32_t kTypes[] = {kSmallPageType, 0x403, 0x413, 0x433, 0x435, 0x436};
    return std::find(std::begin(kTypes), std::end(kTypes), type) != std::end(kTypes);
}

enum class FileLoad { Loaded, Missing, Failed };

FileLoad loadFile(KestrinBox& box, const std::string& path, std::uint32_t unit) {
    const std::size_t length = path.empty() ? 0 : GetFileLength(path);
    if (length == 0) return FileLoad::Missing;
    box.SetFirmwareImage({});
    std::vector<std::uint8_t> image = PaddedImageBuffer(length, unit);
    if (image.empty()) {
        fail("Can't malloc enough memory for code rom,Abort!");
        return FileLoad::Failed;
    }
    // A file that shrank under us is no image.
    if (ReadWholeFile(path, std::span(image.data(), length)) != length) {
        fail(kBinSizeText);
        return FileLoad::Failed;
    }
    box.SetFirmwareImage(std::move(image));
    return FileLoad::Loaded;
}

std::array<std::uint8_t, hid_report::kLargeSize> commandReport(std::uint8_t operation) {
    namespace b = burn_report;
    std::array<std::uint8_t, hid_report::kLargeSize> r{};
    r[0] = b::kMarker;
    std::copy(b::kCommandTag.begin(), b::kCommandTag.end(), r.begin() + b::kTag);
    r[b::kSubCommand] = b::kSubCommandFamily;
    r[b::kSubCommand + 1] = operation;
    return r;
}

bool isRefusal(const std::array<std::uint8_t, hid_report::kLargeSize>& r) {
    namespace b = burn_report;
    return r[0] == b::kMarker && std::equal(b::kRefusalTag.begin(), b::kRefusalTag.end(), r.begin() + b::kTag);
}

// The page's head report and its eight data reports.
int sendPage(KestrinBox& box, const std::uint8_t* page, std::uint32_t address) {
    namespace b = burn_report;
    auto head = commandReport(b::kWritePage);
    WriteU32Le(&head[b::kAddress], address);
    std::copy_n(page, b::kPageHeadBytes, head.begin() + b::kPageHead);
    if (!box.HidWriteReport512(head.data())) {
        fail("Send command to write chip failed!");
        return -1;
    }
    for (std::size_t offset = b::kPageHeadBytes; offset < b::kPageBytes; offset += b::kDataBytes) {
        std::array<std::uint8_t, hid_report::kLargeSize> data{};
        data[0] = b::kMarker;
        std::copy(b::kDataTag.begin(), b::kDataTag.end(), data.begin() + b::kTag);
        std::copy_n(page + offset, std::min(b::kDataBytes, b::kPageBytes - offset), data.begin() + b::kData);
        if (!box.HidWriteReport512(data.data())) {
            fail("Can't send data to box!");
            return -2;
        }
    }
    return 0;
}

}  // namespace

bool LoadDeviceImage(KestrinBox& box, const DeveloperFiles& files) {
    const std::uint32_t type = box.BoxType();
    const std::string path = BurnImagePath(files, type);
    if (type == kReportBoxType) {
        const FileLoad load = loadFile(box, path, burn_report::kPageBytes);
        if (load == FileLoad::Missing) fail(kBinSizeText);
        return load == FileLoad::Loaded;
    }
    if (hasDeveloperFile(type)) {
        const FileLoad load = loadFile(box, path, type == kSmallPageType ? 1024 : 4096);
        if (load != FileLoad::Missing) return load == FileLoad::Loaded;
    }
    if (!LoadCodeRom(box, 0)) {
        fail("Load source code failed!");
        return false;
    }
    return true;
}

int BurnReports512(KestrinBox& box, ProgressSink& progress) {
    namespace b = burn_report;
    const auto& image = box.FirmwareImage();
    const auto pages = static_cast<std::uint32_t>(image.size() / b::kPageBytes);
    progress.setRange(0, static_cast<int>(pages));
    progress.setPosition(0);
    std::array<std::uint8_t, hid_report::kLargeSize> reply{};
    for (std::uint32_t p = 0; p < pages; ++p) {
        const std::uint32_t address = b::kTargetBase + p * static_cast<std::uint32_t>(b::kPageBytes);
        if (const int rc = sendPage(box, image.data() + p * b::kPageBytes, address); rc != 0) return rc;
        if (!box.HidReadReport512(reply.data())) {
            fail(at("Burn data failed-5!", address));
            return -3;
        }
        if (isRefusal(reply)) {
            fail(at("Burn data failed-6!", address));
            return -4;
        }
        progress.setPosition(static_cast<int>(p + 1));
    }
    progress.setPosition(0);
    if (!box.HidWriteReport512(commandReport(b::kFinish).data())) {
        box.MarkHidLost();
        return -2;
    }
    if (!box.HidReadReport512(reply.data())) return -3;
    if (isRefusal(reply)) {
        fail(at("Burn data failed-7!", 0));
        return -4;
    }
    if (!box.HidWriteReport512(commandReport(b::kRun).data())) {
        box.MarkHidLost();
        return -2;
    }
    return 0;
}

int BurnDeviceImage(KestrinBox& box, ProgressSink& progress) {
    if (box.BoxType() == kReportBoxType) return BurnReports512(box, progress);
    return BurnImageByPlan(box, progress).code;
}
