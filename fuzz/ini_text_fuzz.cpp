#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "fuzz/temp_folder.h"
#include "base/ini_settings.h"
#include "base/ini_text.h"
#include "base/whole_file.h"

namespace {

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }

// The next field up to a zero byte, or what is left.
std::string_view field(std::string_view& rest) {
    const std::size_t end = rest.find('\0');
    const std::string_view f = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    return f;
}

std::filesystem::path g_folder;

// The settings file lives in the current folder: each input is tried in a folder of the
// harness's own, and the fuzzer's folder is current again between inputs.
class InSettingsFolder {
public:
    InSettingsFolder() : previous_(std::filesystem::current_path()) { std::filesystem::current_path(g_folder); }
    ~InSettingsFolder() { std::filesystem::current_path(previous_); }
    InSettingsFolder(const InSettingsFolder&) = delete;
    InSettingsFolder& operator=(const InSettingsFolder&) = delete;

private:
    std::filesystem::path previous_;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_folder = MakeHarnessFolder("ini_text_fuzz");
    return 0;
}

// Input: section, key and value separated by zero bytes, then the settings text. A value that
// was set can be found again after the rewrite, and what is read is its first 79 bytes or
// fewer at a UTF-8 character boundary.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    const std::string_view section = field(rest);
    const std::string_view key = field(rest);
    const std::string_view value = field(rest);
    const std::string_view text = rest;

    IniDocument document = ParseIni(text);
    const auto before = FindIniValue(document, section, key);
    if (SetIniValue(document, section, key, value)) {
        const auto found = FindIniValue(document, section, key);
        if (!found || FindIniValue(ParseIni(SerialiseIni(document)), section, key) != found) __builtin_trap();
    } else if (FindIniValue(document, section, key) != before) {
        __builtin_trap();
    }

    const InSettingsFolder inFolder;
    const std::span<const std::uint8_t> bytes(data + size - text.size(), text.size());
    if (WriteWholeFile("Sperrin.ini", bytes) != bytes.size() && !bytes.empty()) std::abort();
    const std::string read = GetIniString(section, key);
    const std::string whole = FindIniValue(ParseIni(text), section, key).value_or(std::string());
    // A cut drops at most the three bytes of a UTF-8 character that would not fit whole.
    const std::size_t kept = std::min<std::size_t>(whole.size(), 79);
    if (read.size() > kept || read.size() + 3 < kept || whole.compare(0, read.size(), read) != 0 ||
        (read.size() < kept && isContinuationByte(whole[read.size()]))) {
        __builtin_trap();
    }
    if (SetIniString(section, key, value)) {
        std::string written(GetFileLength("Sperrin.ini"), '\0');
        ReadWholeFile("Sperrin.ini", {reinterpret_cast<std::uint8_t*>(written.data()), written.size()});
        if (!FindIniValue(ParseIni(written), section, key)) __builtin_trap();
    }
    return 0;
}
