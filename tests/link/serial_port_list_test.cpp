#include "link/serial_port_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "link/com_port.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// A tty class folder as the kernel lays it out: each entry a folder, real devices with a
// device/driver link into the bus's driver folders, serial-core ports with a type file.
class FakeSysfs {
public:
    FakeSysfs() {
        Add("ttyS0", "serial8250", "4");
        Add("ttyS1", "serial8250", "0");  // a port with no UART behind it
        Add("ttyS10", "serial8250", "");
        Add("ttyS2", "serial8250", "4");
        Add("ttyACM1", "cdc_acm", "");
        Add("ttyUSB0", "", "");  // listed by its name alone
        Add("tty0", "", "");
        Add("console", "", "");
        fs::create_directories(root() / "tty1" / "device");  // a device without a driver
    }
    fs::path root() const { return dir_.path() / "class" / "tty"; }

private:
    void Add(const std::string& name, const std::string& driver, const std::string& type) {
        const fs::path entry = root() / name;
        fs::create_directories(entry);
        if (!driver.empty()) {
            const fs::path driverDir = dir_.path() / "bus" / "drivers" / driver;
            fs::create_directories(driverDir);
            fs::create_directories(entry / "device");
            fs::create_directory_symlink(driverDir, entry / "device" / "driver");
        }
        if (!type.empty()) std::ofstream(entry / "type") << type << "\n";
    }

    testing_support::TempDir dir_;
};

TEST(SerialPortList, ListsRealSerialDevicesInNaturalOrder) {
    const FakeSysfs sysfs;
    const std::vector<SerialPortEntry> ports = ListSerialPorts(sysfs.root());
    struct Expected {
        const char* name;
        const char* driver;
    };
    const Expected expected[] = {
        {"ttyACM1", "cdc_acm"}, {"ttyS0", "serial8250"}, {"ttyS2", "serial8250"},
        {"ttyS10", "serial8250"}, {"ttyUSB0", ""},
    };
    ASSERT_EQ(ports.size(), std::size(expected));
    for (std::size_t i = 0; i < ports.size(); ++i) {
        EXPECT_EQ(ports[i].name, expected[i].name) << i;
        EXPECT_EQ(ports[i].driver, expected[i].driver) << i;
        EXPECT_EQ(ports[i].devicePath, fs::path("/dev") / expected[i].name) << i;
    }
}

TEST(SerialPortList, AMissingTreeListsNothing) {
    const testing_support::TempDir dir;
    EXPECT_TRUE(ListSerialPorts(dir.path() / "absent").empty());
    CComPort port(dir.path() / "absent");
    std::vector<int> numbers{7};
    EXPECT_FALSE(port.EnumPorts(numbers, ""));
    EXPECT_TRUE(numbers.empty());
    EXPECT_FALSE(port.OpenByNumber(1));
}

TEST(SerialPortList, PortNamesResolveToDevices) {
    const FakeSysfs sysfs;
    struct Case {
        const char* name;
        const char* path;
    };
    const Case cases[] = {
        {"COM1", "/dev/ttyACM1"}, {"COM4", "/dev/ttyS10"},   {"COM5", "/dev/ttyUSB0"},
        {"COM6", ""},             {"COM0", ""},              {"", ""},
        {"ttyS3", "/dev/ttyS3"},  {"/dev/pts/7", "/dev/pts/7"}, {"COMX", "/dev/COMX"},
    };
    for (const Case& c : cases) EXPECT_EQ(ResolvePortPath(c.name, sysfs.root()), fs::path(c.path)) << c.name;
}

TEST(SerialPortList, FiltersMatchTheTtyNameOrTheDriver) {
    const FakeSysfs sysfs;
    const CComPort port(sysfs.root());
    struct Case {
        const char* filter;
        std::vector<int> numbers;
    };
    const Case cases[] = {
        {"", {1, 2, 3, 4, 5}}, {"ttyS", {2, 3, 4}}, {"USB", {5}}, {"cdc_acm", {1}}, {"8250", {2, 3, 4}},
        {"bluetooth", {}},
    };
    for (const Case& c : cases) {
        std::vector<int> numbers{99};
        EXPECT_EQ(port.EnumPorts(numbers, c.filter), !c.numbers.empty()) << c.filter;
        EXPECT_EQ(numbers, c.numbers) << c.filter;
        EXPECT_EQ(port.FindPortByName(c.filter), c.numbers.empty() ? 0 : c.numbers.front()) << c.filter;
    }
}

}  // namespace
