#include "link/serial_port_list.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <system_error>
#include <tuple>

namespace fs = std::filesystem;

namespace {

// Serial-core ports report their UART type; 0 is a port the driver found no hardware behind.
bool HasNoUart(const fs::path& entry) {
    std::ifstream type(entry / "type");
    int value = -1;
    return type >> value && value == 0;
}

bool IsUsbSerialName(std::string_view name) { return name.starts_with("ttyUSB") || name.starts_with("ttyACM"); }

std::string DriverName(const fs::path& entry) {
    std::error_code error;
    const fs::path target = fs::read_symlink(entry / "device" / "driver", error);
    return error ? std::string() : target.filename().string();
}

bool HasDriverLink(const fs::path& entry) {
    std::error_code error;
    return fs::exists(entry / "device" / "driver", error);
}

// "ttyS10" -> ("ttyS", 10, ""): the name's stem, its trailing number, and the whole name to
// keep the order total.
std::tuple<std::string_view, unsigned long long, std::string_view> NaturalKey(std::string_view name) {
    std::size_t digits = name.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1])) != 0) --digits;
    unsigned long long number = 0;
    std::from_chars(name.data() + digits, name.data() + name.size(), number);
    return {name.substr(0, digits), number, name};
}

}  // namespace

std::vector<SerialPortEntry> ListSerialPorts(const fs::path& sysfsRoot) {
    std::vector<SerialPortEntry> ports;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(sysfsRoot, error)) {
        const std::string name = entry.path().filename().string();
        if (!IsUsbSerialName(name) && !HasDriverLink(entry.path())) continue;
        if (HasNoUart(entry.path())) continue;
        ports.push_back({name, DriverName(entry.path()), fs::path("/dev") / name});
    }
    std::sort(ports.begin(), ports.end(), [](const SerialPortEntry& a, const SerialPortEntry& b) {
        return NaturalKey(a.name) < NaturalKey(b.name);
    });
    return ports;
}

std::optional<int> ParseComName(std::string_view name) {
    if (!name.starts_with("COM") || name.size() == 3) return std::nullopt;
    int number = 0;
    const char* end = name.data() + name.size();
    const auto [stop, failure] = std::from_chars(name.data() + 3, end, number);
    if (failure != std::errc{} || stop != end || number < 0) return std::nullopt;
    return number;
}

fs::path ResolvePortPath(std::string_view name, const fs::path& sysfsRoot) {
    if (name.empty()) return {};
    if (const std::optional<int> number = ParseComName(name)) {
        const std::vector<SerialPortEntry> ports = ListSerialPorts(sysfsRoot);
        if (*number < 1 || static_cast<std::size_t>(*number) > ports.size()) return {};
        return ports[static_cast<std::size_t>(*number) - 1].devicePath;
    }
    if (name.find('/') != std::string_view::npos) return fs::path(name);
    return fs::path("/dev") / name;
}
