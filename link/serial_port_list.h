#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Where the kernel lists its terminals and keeps their device nodes; tests pass fake trees.
struct SerialPortRoots {
    std::filesystem::path sysClassTty = "/sys/class/tty";
    std::filesystem::path dev = "/dev";
};

struct SerialPortEntry {
    int number = 0;      // n of "COM<n>"
    std::string name;    // "ttyUSB0"
    std::string driver;  // "ftdi_sio"; empty when the kernel names none
    std::filesystem::path devicePath;
};

// The real serial devices, by port number, leaving out the kernel's console. ttyS<n> is
// always COM n+1; the other ports (USB ones) follow the highest ttyS, in the order of their
// names under dev/serial/by-id, and those without such a name after them in name order. So a
// USB adapter keeps its number whatever the kernel calls it, but one plugged in whose name
// sorts before it moves it up one.
std::vector<SerialPortEntry> ListSerialPorts(const SerialPortRoots& roots);

// n of "COM<n>" in any letter case (decimal digits only); nothing for any other text.
std::optional<int> ParseComName(std::string_view name);

// The device to open for a port name: "COM<n>" is the listed port of that number, a name
// with a '/' is a path as given, any other name is a device under the dev root. Empty for an
// empty name and when "COM<n>" names no listed port.
std::filesystem::path ResolvePortPath(std::string_view name, const SerialPortRoots& roots);
