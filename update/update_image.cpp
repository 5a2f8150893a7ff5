/*
 * Chooses the image in two steps, developer file first and built-in image second, using the device
 * id and block size the box object already holds.
 */
#include "update/internal/update_image.h"

#include <algorithm>

#include "base/path_names.h"
#include "link/code_rom.h"
#include "link/kestrin_box.h"
#include "update/box_update_host.h"
#include "update/developer_image_names.h"

namespace {

// Empty without a folder or for an unlisted id; the name is looked up only after both checks pass.
std::string developerPath(std::span<const std::uint16_t> ids, const std::string& folder, std::uint16_t deviceId) {
    if (folder.empty()) return {};
    if (std::find(ids.begin(), ids.end(), deviceId) == ids.end()) return {};
    return PathInFolder(folder, DeveloperBoxImageName(deviceId));
}

}  // namespace

ImageLoad LoadUpdateImage(KestrinBox& box, std::span<const std::uint16_t> developerIds, const std::string& folder,
                          BoxUpdateHost& host) {
    const std::string path = developerPath(developerIds, folder, box.BoxInfo().DeviceId());
    // A block size of 0 is refused by the download itself.
    const ImageLoad developer = LoadImageFile(box, path, std::max<std::uint32_t>(box.BoxInfo().BlockSize(), 1));
    // Any result but None is final, so the built-in image is tried only after None.
    if (developer != ImageLoad::None) return developer;
    const OperationEnd builtIn = LoadCodeRom(box, 0);
    if (builtIn.ok()) return ImageLoad::Loaded;
    // A failure without text shows no notice; the caller just gets None.
    if (!builtIn.text.empty()) host.showNotice(builtIn);
    return ImageLoad::None;
}
