#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/operation_end.h"

class KestrinBox;

// What a load takes: the resource and the page its length is padded to.
struct CodeRomChoice {
    int resourceId;
    std::uint32_t pageSize;
};

// resourceId 0 selects one of the 17 built-in slots, by the box's device id while the bulk
// link is open, else by the HID channel's box type; none when the table has no slot for the box.
std::optional<CodeRomChoice> SelectCodeRom(int resourceId, bool linkOpen, std::uint16_t deviceId,
                                           std::uint32_t boxType);

// 1024, 2048 or 4096 bytes by the box type's flash layout.
std::uint32_t CodeRomPageSize(std::uint32_t boxType);

// The length rounded up to whole units; none when that does not fit an image length (u32).
// unit must not be 0.
std::optional<std::uint32_t> PadToUnit(std::size_t length, std::uint32_t unit);

// A buffer of the length padded to whole units and filled with 0xFF; empty when the padded
// length does not fit an image length or there is no memory for it.
std::vector<std::uint8_t> PaddedImageBuffer(std::size_t length, std::uint32_t unit);

// How loading an image file into the box went. None: there is no file, or it is empty, and
// the box's image is left as it was; NoMemory and Unreadable (the file shrank while it was
// read) leave the box with no image.
enum class ImageLoad { None, Loaded, NoMemory, Unreadable };

// Puts the file at path into the box as its image, padded with 0xFF to whole units.
ImageLoad LoadImageFile(KestrinBox& box, const std::string& path, std::uint32_t unit);

// The word of a load that found no padded image buffer.
inline constexpr const char* kNoImageMemoryText = "Can't malloc enough memory for code rom,Abort!";
// The caller's word for a load that failed.
inline constexpr const char* kNoImageText = "Load source code failed!";

// Where the image bytes come from. The program carries none of the maker's images, so its
// own source is empty; tests put theirs in place.
class CodeRomSource {
public:
    virtual ~CodeRomSource() = default;
    // The stored bytes of one resource; empty when there is none.
    virtual std::span<const std::uint8_t> codeRom(int resourceId) = 0;
};

CodeRomSource& codeRomSource();
void setCodeRomSource(CodeRomSource* source);

// Loads the chosen image into the box, padded with 0xFF to whole pages. Fails with code -1:
// as an error with kNoImageMemoryText when there is no memory for it, with no text when
// there is no image (the caller names the failed load).
OperationEnd LoadCodeRom(KestrinBox& box, int resourceId);
