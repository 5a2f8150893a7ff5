#include "update/internal/update_image.h"

#include <algorithm>
#include <vector>

#include "base/whole_file.h"
#include "link/code_rom.h"
#include "link/kestrin_box.h"
#include "update/box_update_host.h"
#include "update/developer_image_names.h"

namespace {

std::string developerPath(std::span<const std::uint16_t> ids, const std::string& folder, std::uint16_t deviceId) {
    if (folder.empty()) return {};
    if (std::find(ids.begin(), ids.end(), deviceId) == ids.end()) return {};
    const std::string name = DeveloperBoxImageName(deviceId);
    if (name.empty()) return {};
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

ImageLoad loadDeveloperImage(KestrinBox& box, const std::string& path) {
    const std::size_t length = GetFileLength(path);
    if (length == 0) return ImageLoad::None;
    const BOX_INFO info = box.BoxInfo();
    // A block size of 0 is refused by the download itself.
    box.SetFirmwareImage({});
    std::vector<std::uint8_t> image = PaddedImageBuffer(length, std::max<std::uint32_t>(info.BlockSize(), 1));
    if (image.empty()) return ImageLoad::NoMemory;
    if (ReadWholeFile(path, std::span(image.data(), length)) != length) return ImageLoad::Unreadable;
    box.SetFirmwareImage(std::move(image));
    return ImageLoad::Loaded;
}

}  // namespace

ImageLoad LoadUpdateImage(KestrinBox& box, std::span<const std::uint16_t> developerIds, const std::string& folder,
                          BoxUpdateHost& host) {
    const std::string path = developerPath(developerIds, folder, box.BoxInfo().DeviceId());
    const ImageLoad developer = path.empty() ? ImageLoad::None : loadDeveloperImage(box, path);
    if (developer != ImageLoad::None) return developer;
    const OperationEnd builtIn = LoadCodeRom(box, 0);
    if (builtIn.ok()) return ImageLoad::Loaded;
    if (!builtIn.text.empty()) host.showNotice(builtIn);
    return ImageLoad::None;
}
