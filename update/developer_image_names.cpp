/*
 * Looks the device id up in a small fixed table first and asks the settings only when it is not
 * there, so a setting cannot override a table entry.
 */
#include "update/developer_image_names.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "base/ini_settings.h"

namespace {

struct DeveloperFile {
    std::uint16_t deviceId;
    const char* name;
};

constexpr std::array<DeveloperFile, 3> kMirrorDeveloperFiles{{
    {0x403B, "bqn5214d_app.bin"},
    {0x341E, "lcd6240_app.bin"},
    {0x341F, "mv6240_app.bin"},
}};

}  // namespace

std::string DeveloperBoxImageName(std::uint16_t deviceId) {
    const auto it = std::find_if(kMirrorDeveloperFiles.begin(), kMirrorDeveloperFiles.end(),
                                 [&](const DeveloperFile& f) { return f.deviceId == deviceId; });
    if (it != kMirrorDeveloperFiles.end()) return it->name;
    // Eight letters, four digits and the terminator take 13 of the 16 bytes: 0x3415 gives
    // BoxImage3415.
    char key[16];
    std::snprintf(key, sizeof key, "BoxImage%04X", deviceId);
    return GetIniString("Developer", key);
}
