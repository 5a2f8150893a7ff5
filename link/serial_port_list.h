#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Where the kernel lists its terminals; tests pass a fake tree instead.
inline constexpr const char* kSysClassTty = "/sys/class/tty";

struct SerialPortEntry {
    std::string name;    // "ttyUSB0"
    std::string driver;  // "ftdi_sio"; empty when the kernel names none
    std::filesystem::path devicePath;
};

// The real serial devices under sysfsRoot, in name order with numbers compared as numbers
// (ttyS2 before ttyS10). Port number n is the n-th entry, counted from 1.
std::vector<SerialPortEntry> ListSerialPorts(const std::filesystem::path& sysfsRoot);

// n of "COM<n>" (decimal digits only); nothing for any other text.
std::optional<int> ParseComName(std::string_view name);

// The device to open for a port name: "COM<n>" is the n-th listed port, a name with a '/'
// is a path as given, any other name is a device under /dev. Empty for an empty name and
// when "COM<n>" names no listed port.
std::filesystem::path ResolvePortPath(std::string_view name, const std::filesystem::path& sysfsRoot);
