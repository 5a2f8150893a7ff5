/*
 * Picks a firmware image for a box and hands it over padded to whole pages. SelectCodeRom turns
 * the box's state into a resource and page size, the installed CodeRomSource gives the bytes, and
 * PaddedImageBuffer makes the buffer they are copied into. LoadImageFile uses the same buffer
 * stage for images from disk. Both loaders clear the box's image before they build the new one, so
 * a failure after that point leaves no stale image behind.
 */
#include "link/code_rom.h"

#include <algorithm>
#include <array>
#include <limits>
#include <new>

#include "base/whole_file.h"
#include "link/box_types.h"
#include "link/kestrin_box.h"
#include "platform/service_slot.h"

namespace {

constexpr std::uint32_t kDefaultPage = 4096;
constexpr std::uint8_t kPadByte = 0xFF;

enum class CodeRomKey { DeviceId, BoxType };

struct CodeRomSlot {
    int resourceId;
    CodeRomKey key;
    std::uint32_t value;
};

// Key and value are matched together, since device ids and box types are separate sets of numbers:
// 0x341E is found only as a device id.
constexpr std::array<CodeRomSlot, 17> kSlots{{
    {166, CodeRomKey::BoxType, 0x113},
    {173, CodeRomKey::BoxType, 0x116},
    {191, CodeRomKey::DeviceId, 0x341E},
    {192, CodeRomKey::BoxType, 0x401},
    {206, CodeRomKey::BoxType, 0xC100},
    {209, CodeRomKey::BoxType, 0x403},
    {212, CodeRomKey::BoxType, 0x413},
    {218, CodeRomKey::BoxType, 0x433},
    {221, CodeRomKey::BoxType, 0x102},
    {224, CodeRomKey::DeviceId, 0x403B},
    {228, CodeRomKey::DeviceId, 0x411A},
    {229, CodeRomKey::DeviceId, 0x3415},
    {232, CodeRomKey::DeviceId, 0x341F},
    {234, CodeRomKey::DeviceId, 0x341B},
    {236, CodeRomKey::DeviceId, 0x342E},
    {240, CodeRomKey::DeviceId, 0xC592},
    {241, CodeRomKey::DeviceId, 0xC035},
}};

class EmptySource final : public CodeRomSource {
public:
    std::span<const std::uint8_t> codeRom(int) override { return {}; }
};

// Defined before the slot that is built from it, so it exists first and is destroyed last.
EmptySource g_emptySource;
platform::ServiceSlot<CodeRomSource> g_sourceSlot{g_emptySource};

std::optional<int> findSlot(CodeRomKey key, std::uint32_t value) {
    const auto it =
        std::find_if(kSlots.begin(), kSlots.end(), [&](const CodeRomSlot& s) { return s.key == key && s.value == value; });
    if (it == kSlots.end()) return std::nullopt;
    return it->resourceId;
}

}  // namespace

std::uint32_t CodeRomPageSize(std::uint32_t boxType) { return BoxTypeOf(boxType).codeRomPage; }

std::optional<CodeRomChoice> SelectCodeRom(int resourceId, bool linkOpen, std::uint16_t deviceId,
                                           std::uint32_t boxType) {
    // An id given by the caller is taken without a look at the table; only the page size still
    // depends on the link.
    if (resourceId != 0) return CodeRomChoice{resourceId, linkOpen ? kDefaultPage : CodeRomPageSize(boxType)};
    if (linkOpen) {
        const auto id = findSlot(CodeRomKey::DeviceId, deviceId);
        if (!id) return std::nullopt;
        return CodeRomChoice{*id, kDefaultPage};
    }
    const auto id = findSlot(CodeRomKey::BoxType, boxType);
    if (!id) return std::nullopt;
    return CodeRomChoice{*id, CodeRomPageSize(boxType)};
}

std::optional<std::uint32_t> PadToUnit(std::size_t length, std::uint32_t unit) {
    const std::size_t units = length / unit + (length % unit != 0 ? 1 : 0);
    // Compared by division because units * unit could itself overflow. With unit 4096 the limit is
    // 1048575 units; a length of 5000 needs 1 + 1 = 2 units and gives 8192.
    if (units > std::numeric_limits<std::uint32_t>::max() / unit) return std::nullopt;
    return static_cast<std::uint32_t>(units * unit);
}

std::vector<std::uint8_t> PaddedImageBuffer(std::size_t length, std::uint32_t unit) {
    const auto padded = PadToUnit(length, unit);
    // A length of 0 also ends as an empty buffer, so both loaders rule it out before they take
    // empty to mean no memory.
    if (!padded) return {};
    try {
        return std::vector<std::uint8_t>(*padded, kPadByte);
    } catch (const std::bad_alloc&) {
        return {};
    }
}

ImageLoad LoadImageFile(KestrinBox& box, const std::string& path, std::uint32_t unit) {
    const std::size_t length = path.empty() ? 0 : GetFileLength(path);
    if (length == 0) return ImageLoad::None;
    box.SetFirmwareImage({});
    std::vector<std::uint8_t> image = PaddedImageBuffer(length, unit);
    if (image.empty()) return ImageLoad::NoMemory;
    // The read covers only the first length bytes; the tail keeps its 0xFF fill.
    if (ReadWholeFile(path, std::span(image.data(), length)) != length) return ImageLoad::Unreadable;
    box.SetFirmwareImage(std::move(image));
    return ImageLoad::Loaded;
}

CodeRomSource& codeRomSource() { return g_sourceSlot.get(); }
void setCodeRomSource(CodeRomSource* source) { g_sourceSlot.set(source); }

OperationEnd LoadCodeRom(KestrinBox& box, int resourceId) {
    const OperationEnd noImage{-1, "", platform::MessageKind::Error};
    const auto choice = SelectCodeRom(resourceId, box.IsBulkOpen(), box.BoxInfo().DeviceId(), box.BoxType());
    if (!choice) return noImage;
    const auto stored = codeRomSource().codeRom(choice->resourceId);
    // Tested before the box is touched: when the source has no bytes, the image already in the box
    // stays.
    if (stored.empty()) return noImage;
    box.SetFirmwareImage({});
    std::vector<std::uint8_t> image = PaddedImageBuffer(stored.size(), choice->pageSize);
    if (image.empty()) return {-1, kNoImageMemoryText, platform::MessageKind::Error};
    std::copy(stored.begin(), stored.end(), image.begin());
    box.SetFirmwareImage(std::move(image));
    return {};
}
