#include "base/ini_settings.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <system_error>

#include "base/ini_text.h"
#include "base/whole_file.h"

namespace {

// The Windows program read values into an 80-character buffer.
constexpr std::size_t kMaxValueBytes = 79;

std::string settingsPath() {
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::current_path(ec);
    if (ec) return {};
    return folder.string() + "//Sperrin.ini";
}

// A missing file reads as empty; one that exists but cannot be read is an error, so that a
// rewrite never replaces settings it could not see.
std::optional<std::string> readSettingsText(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec) && !ec) return std::string();
    return ReadWholeText(path);
}

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }

}  // namespace

std::string GetIniString(std::string_view section, std::string_view key) {
    const std::string path = settingsPath();
    if (path.empty()) return {};
    const auto text = readSettingsText(path);
    if (!text) return {};
    std::string value = FindIniValue(ParseIni(*text), section, key).value_or(std::string());
    if (value.size() > kMaxValueBytes) {
        // A UTF-8 character has at most three continuation bytes; more mean the value is in
        // another encoding (GBK, say), whose bytes are kept up to the limit.
        std::size_t cut = kMaxValueBytes;
        while (cut > kMaxValueBytes - 3 && isContinuationByte(value[cut])) --cut;
        if (isContinuationByte(value[cut])) cut = kMaxValueBytes;
        value.resize(cut);
    }
    return value;
}

bool SetIniString(std::string_view section, std::string_view key, std::string_view value) {
    const std::string path = settingsPath();
    if (path.empty()) return false;
    const auto oldText = readSettingsText(path);
    if (!oldText) return false;
    IniDocument document = ParseIni(*oldText);
    if (!SetIniValue(document, section, key, value)) return false;
    const std::string text = SerialiseIni(document);
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    return WriteWholeFileSafely(path, bytes);
}
