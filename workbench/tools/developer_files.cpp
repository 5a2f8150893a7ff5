/*
 * Gathers the tools' file names from the settings into one DeveloperFiles value and turns a box
 * type or chip id into an image path. The path functions look only in the value passed to them, so
 * a later change of the settings shows only after another ReadDeveloperFiles.
 */
#include "workbench/tools/developer_files.h"

#include <cstdio>

#include "base/ini_settings.h"
#include "base/path_names.h"
#include "link/box_types.h"

namespace {

constexpr const char* kSection = "Developer";
constexpr std::uint16_t kChipIds[] = {0x0030, 0x0131, 0x0181};

// The id is padded to four upper-case hex digits: "ChipImage" with 0x30 gives "ChipImage0030".
std::string keyOf(const char* prefix, std::uint32_t id) {
    char key[32];
    std::snprintf(key, sizeof key, "%s%04X", prefix, id);
    return key;
}

template <typename Map>
std::string pathIn(const DeveloperFiles& files, const Map& names, typename Map::key_type id) {
    const auto it = names.find(id);
    return it == names.end() ? std::string() : DeveloperImagePath(files, it->second);
}

}  // namespace

DeveloperFiles ReadDeveloperFiles() {
    DeveloperFiles files;
    files.imageFolder = GetIniString(kSection, "ImageFolder");
    files.dumpFile = GetIniString(kSection, "DumpFile");
    for (const BoxTypeRow& row : BoxTypeRows()) {
        // A padding of 0 marks box types without a developer file, so no key is read for them.
        if (row.developerFilePadding == 0) continue;
        for (std::uint32_t type = row.first; type <= row.last; ++type) {
            files.burnImages[type] = GetIniString(kSection, keyOf("BurnImage", type));
        }
    }
    for (const std::uint16_t id : kChipIds) files.chipImages[id] = GetIniString(kSection, keyOf("ChipImage", id));
    return files;
}

std::string DeveloperImagePath(const DeveloperFiles& files, const std::string& name) {
    return PathInFolder(files.imageFolder, name);
}

std::string BurnImagePath(const DeveloperFiles& files, std::uint32_t boxType) {
    return pathIn(files, files.burnImages, boxType);
}

std::string ChipImagePath(const DeveloperFiles& files, std::uint16_t chipId) {
    return pathIn(files, files.chipImages, chipId);
}
