#include "link/serial_port_list.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <map>
#include <system_error>
#include <tuple>

namespace fs = std::filesystem;

namespace {

// The serial core's own bus: its drivers ("port", "ctrl") sit in front of every UART, so
// the driver that names the hardware is further up.
constexpr std::string_view kSerialCoreBus = "serial-base";
// Enough for the port and controller levels; sysfs trees are shallow.
constexpr int kMaxDriverLevels = 4;

std::string ReadWord(const fs::path& file) {
    std::ifstream in(file);
    std::string word;
    in >> word;
    return word;
}

// Serial-core ports report their UART type; 0 is a port the driver found no hardware behind.
bool HasNoUart(const fs::path& entry) { return ReadWord(entry / "type") == "0"; }

// A kernel console on the port: opening it as a COM port would take the console over.
bool IsConsole(const fs::path& entry) { return ReadWord(entry / "console") == "Y"; }

bool IsUsbSerialName(std::string_view name) { return name.starts_with("ttyUSB") || name.starts_with("ttyACM"); }

bool HasDriverLink(const fs::path& entry) {
    std::error_code error;
    return fs::exists(entry / "device" / "driver", error);
}

std::string DriverName(const fs::path& entry) {
    std::error_code error;
    fs::path device = fs::canonical(entry / "device", error);
    std::string name;
    for (int level = 0; !error && level < kMaxDriverLevels; ++level) {
        const fs::path driver = fs::read_symlink(device / "driver", error);
        if (error) break;
        name = driver.filename().string();
        if (driver.parent_path().parent_path().filename() != kSerialCoreBus) break;
        device = device.parent_path();
    }
    return name;
}

// A number of decimal digits only.
std::optional<int> ParseNumber(std::string_view digits) {
    if (digits.empty() || std::isdigit(static_cast<unsigned char>(digits.front())) == 0) return std::nullopt;
    int number = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, failure] = std::from_chars(digits.data(), end, number);
    if (failure != std::errc{} || stop != end) return std::nullopt;
    return number;
}

// The n of "ttyS<n>", for the built-in ports.
std::optional<int> BuiltInIndex(std::string_view name) {
    constexpr std::string_view kPrefix = "ttyS";
    if (!name.starts_with(kPrefix)) return std::nullopt;
    return ParseNumber(name.substr(kPrefix.size()));
}

// Device name -> its name under by-id, which carries the adapter's maker, model and serial
// number and so stays the same from one plug-in to the next.
std::map<std::string, std::string> StableNames(const fs::path& devRoot) {
    std::map<std::string, std::string> names;
    std::error_code error;
    for (const fs::directory_entry& link : fs::directory_iterator(devRoot / "serial" / "by-id", error)) {
        std::error_code linkError;
        const fs::path target = fs::read_symlink(link.path(), linkError);
        if (linkError) continue;
        const std::string device = target.filename().string();
        const std::string stable = link.path().filename().string();
        const auto [it, added] = names.emplace(device, stable);
        if (!added) it->second = std::min(it->second, stable);
    }
    return names;
}

// "ttyUSB10" -> ("ttyUSB", 10, ""): the name's stem, its trailing number, and the whole name
// to keep the order total.
std::tuple<std::string_view, unsigned long long, std::string_view> NaturalKey(std::string_view name) {
    std::size_t digits = name.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1])) != 0) --digits;
    unsigned long long number = 0;
    std::from_chars(name.data() + digits, name.data() + name.size(), number);
    return {name.substr(0, digits), number, name};
}

}  // namespace

std::vector<SerialPortEntry> ListSerialPorts(const SerialPortRoots& roots) {
    std::vector<SerialPortEntry> builtIn;
    std::vector<SerialPortEntry> others;
    int nextNumber = 1;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(roots.sysClassTty, error)) {
        const std::string name = entry.path().filename().string();
        if (!IsUsbSerialName(name) && !HasDriverLink(entry.path())) continue;
        if (HasNoUart(entry.path())) continue;
        const std::optional<int> index = BuiltInIndex(name);
        // A console port keeps its number from the others, though it is not listed.
        if (index) nextNumber = std::max(nextNumber, *index + 2);
        if (IsConsole(entry.path())) continue;
        SerialPortEntry port{index ? *index + 1 : 0, name, DriverName(entry.path()), roots.dev / name};
        (index ? builtIn : others).push_back(std::move(port));
    }
    std::sort(builtIn.begin(), builtIn.end(),
              [](const SerialPortEntry& a, const SerialPortEntry& b) { return a.number < b.number; });

    const std::map<std::string, std::string> stable = StableNames(roots.dev);
    const auto stableKey = [&stable](const SerialPortEntry& port) {
        const auto it = stable.find(port.name);
        return std::tuple(it == stable.end(), it == stable.end() ? std::string() : it->second, NaturalKey(port.name));
    };
    std::sort(others.begin(), others.end(),
              [&](const SerialPortEntry& a, const SerialPortEntry& b) { return stableKey(a) < stableKey(b); });
    for (SerialPortEntry& port : others) port.number = nextNumber++;

    builtIn.insert(builtIn.end(), others.begin(), others.end());
    return builtIn;
}

std::optional<int> ParseComName(std::string_view name) {
    constexpr std::string_view kPrefix = "com";
    if (name.size() < kPrefix.size()) return std::nullopt;
    for (std::size_t i = 0; i < kPrefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(name[i])) != kPrefix[i]) return std::nullopt;
    }
    return ParseNumber(name.substr(kPrefix.size()));
}

fs::path ResolvePortPath(std::string_view name, const SerialPortRoots& roots) {
    if (name.empty()) return {};
    if (const std::optional<int> number = ParseComName(name)) {
        for (const SerialPortEntry& port : ListSerialPorts(roots)) {
            if (port.number == *number) return port.devicePath;
        }
        return {};
    }
    if (name.find('/') != std::string_view::npos) return fs::path(name);
    return roots.dev / name;
}
