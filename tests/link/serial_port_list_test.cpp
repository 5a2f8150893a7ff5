/*
 * Checks how serial ports are listed, numbered, filtered and resolved to device paths, using a
 * made-up sysfs and /dev tree in a temporary folder. FakeKernel builds the tree and hands out its
 * two roots, so the ports of the machine running the tests play no part. A built-in port's number
 * is its ttyS number plus one; USB ports follow after the highest built-in port listed, in the
 * order of their by-id names. ListOf reduces a listing to the fields the tests compare.
 */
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

// Sysfs and /dev as the kernel lays them out. The class folder holds links to the tty
// folders in the device tree; each has a device link to its parent device. A built-in UART
// sits behind the serial core's generic "port" and "ctrl" drivers, with the hardware's
// driver one level further up; serial-core ports have type and console files; a USB serial
// port's device carries its driver directly; virtual terminals have no device. dev/serial/
// by-id links name USB ports by maker, model and serial number.
class FakeKernel {
public:
    // Of these ports only ttyS1 and ttyS10 should be listed, as COM2 and COM11. The Y marks ttyS0
    // as the console, and the two virtual terminals have no device link.
    FakeKernel() {
        AddBuiltIn("ttyS0", 0, "4", "Y");
        AddBuiltIn("ttyS1", 1, "4", "N");
        AddBuiltIn("ttyS3", 3, "0", "N");  // a port with no UART behind it
        AddBuiltIn("ttyS10", 10, "16", "N");
        AddVirtual("tty0");
        AddVirtual("console");
        // Created even when there are no USB ports, because AddUsb puts links into this folder and
        // Remove iterates over it, which would throw if it were missing.
        fs::create_directories(dev() / "serial" / "by-id");
    }

    SerialPortRoots roots() const { return {dir_.path() / "sys" / "class" / "tty", dev()}; }
    fs::path dev() const { return dir_.path() / "dev"; }

    // A USB port; an empty stable name leaves it out of by-id (as a rule that failed would).
    void AddUsb(const std::string& name, const std::string& driver, const std::string& stableName) {
        // The tty name is part of the folder name, so each port gets its own device. A name can be
        // added only once per tree, even after Remove, because the old driver link stays and
        // creating it again throws.
        const fs::path device = Devices() / "pci0000:00" / "usb1" / ("1-1:" + name);
        LinkDriver(device, "usb-serial", driver);
        AddTty(name, device);
        // The target is relative to by-id, so ../../ttyUSB0 means dev/ttyUSB0. No such node is
        // created and the link dangles; Remove needs only the link's text.
        if (!stableName.empty()) fs::create_symlink("../../" + name, dev() / "serial" / "by-id" / stableName);
    }

    // Deletes the links and not what they point to: the device folder remains, but the class
    // folder no longer leads to it.
    void Remove(const std::string& name) {
        fs::remove(roots().sysClassTty / name);
        for (const fs::directory_entry& link : fs::directory_iterator(dev() / "serial" / "by-id")) {
            if (fs::read_symlink(link.path()).filename() == name) fs::remove(link.path());
        }
    }

private:
    fs::path Devices() const { return dir_.path() / "sys" / "devices"; }

    // The driver's name is the last part of the link's target, so a link to drivers/ftdi_sio
    // stands for ftdi_sio. Missing parent folders are created too, so callers need not prepare the
    // device.
    void LinkDriver(const fs::path& device, const std::string& bus, const std::string& driver) {
        const fs::path driverDir = dir_.path() / "sys" / "bus" / bus / "drivers" / driver;
        fs::create_directories(driverDir);
        fs::create_directories(device);
        fs::create_directory_symlink(driverDir, device / "driver");
    }

    // Returns the tty folder so that AddBuiltIn can put its type and console files there; USB
    // ports get neither.
    fs::path AddTty(const std::string& name, const fs::path& device) {
        const fs::path tty = device / "tty" / name;
        fs::create_directories(tty);
        fs::create_directory_symlink(device, tty / "device");
        fs::create_directories(roots().sysClassTty);
        fs::create_directory_symlink(tty, roots().sysClassTty / name);
        return tty;
    }

    void AddBuiltIn(const std::string& name, int line, const std::string& type, const std::string& console) {
        const fs::path hardware = Devices() / "pnp0" / ("00:0" + std::to_string(line));
        const fs::path controller = hardware / (hardware.filename().string() + ":0");
        const fs::path port = controller / (controller.filename().string() + ".0");
        LinkDriver(hardware, "pnp", "serial");
        LinkDriver(controller, "serial-base", "ctrl");
        LinkDriver(port, "serial-base", "port");
        const fs::path tty = AddTty(name, port);
        std::ofstream(tty / "type") << type << "\n";
        std::ofstream(tty / "console") << console << "\n";
    }

    void AddVirtual(const std::string& name) {
        const fs::path tty = Devices() / "virtual" / "tty" / name;
        fs::create_directories(tty);
        fs::create_directories(roots().sysClassTty);
        fs::create_directory_symlink(tty, roots().sysClassTty / name);
    }

    testing_support::TempDir dir_;
};

struct Listed {
    int number;
    std::string name;
    std::string driver;
    bool operator==(const Listed&) const = default;
};

// Lets gtest print a failed comparison in the form COM12=ttyACM0(cdc_acm).
std::ostream& operator<<(std::ostream& out, const Listed& p) {
    return out << "COM" << p.number << "=" << p.name << "(" << p.driver << ")";
}

// The device path is checked here and then dropped, since it holds the temporary folder and would
// differ between two trees.
std::vector<Listed> ListOf(const FakeKernel& kernel) {
    std::vector<Listed> listed;
    for (const SerialPortEntry& port : ListSerialPorts(kernel.roots())) {
        EXPECT_EQ(port.devicePath, kernel.dev() / port.name);
        listed.push_back({port.number, port.name, port.driver});
    }
    return listed;
}

TEST(SerialPortList, NumbersPortsByStableKeysAndLeavesOutTheConsole) {
    FakeKernel kernel;
    kernel.AddUsb("ttyUSB0", "pl2303", "");
    kernel.AddUsb("ttyUSB1", "ftdi_sio", "usb-FTDI_FT232R_A1-if00-port0");
    kernel.AddUsb("ttyACM0", "cdc_acm", "usb-Arduino_Uno_B2-if00");
    // Numbering of USB ports starts at 12, after ttyS10 as 11. The Arduino name sorts before the
    // FTDI one, and the adapter without a by-id name comes last although the kernel calls it
    // ttyUSB0.
    const std::vector<Listed> expected{
        {2, "ttyS1", "serial"},       {11, "ttyS10", "serial"},    {12, "ttyACM0", "cdc_acm"},
        {13, "ttyUSB1", "ftdi_sio"}, {14, "ttyUSB0", "pl2303"},
    };
    EXPECT_EQ(ListOf(kernel), expected);
}

// The kernel names USB ports in the order they were plugged in; the numbers follow the
// adapters, not those names.
TEST(SerialPortList, AnAdapterKeepsItsNumberWhateverTheKernelCallsIt) {
    FakeKernel first;
    first.AddUsb("ttyUSB0", "ftdi_sio", "usb-Maker_Alpha_1-port0");
    first.AddUsb("ttyUSB1", "ftdi_sio", "usb-Maker_Beta_2-port0");
    FakeKernel second;
    second.AddUsb("ttyUSB0", "ftdi_sio", "usb-Maker_Beta_2-port0");
    second.AddUsb("ttyUSB1", "ftdi_sio", "usb-Maker_Alpha_1-port0");
    // Entries 0 and 1 are ttyS1 and ttyS10, so index 2 is the first USB port: Alpha, in both
    // trees.
    EXPECT_EQ(ListOf(first)[2], (Listed{12, "ttyUSB0", "ftdi_sio"}));
    EXPECT_EQ(ListOf(second)[2], (Listed{12, "ttyUSB1", "ftdi_sio"}));

    first.AddUsb("ttyUSB2", "cp210x", "usb-Silicon_Zeta_3-port0");
    // With ttyS10 gone the highest built-in number is 2, so the USB ports move down to start at 3.
    // An adapter's number holds only while the built-in ports and the names sorting before it stay
    // the same.
    first.Remove("ttyS10");
    EXPECT_EQ(ListOf(first),
              (std::vector<Listed>{{2, "ttyS1", "serial"},
                                   {3, "ttyUSB0", "ftdi_sio"},
                                   {4, "ttyUSB1", "ftdi_sio"},
                                   {5, "ttyUSB2", "cp210x"}}));
}

TEST(SerialPortList, AMissingTreeListsNothing) {
    const testing_support::TempDir dir;
    const SerialPortRoots absent{dir.path() / "absent", dir.path() / "absent"};
    EXPECT_TRUE(ListSerialPorts(absent).empty());
    CComPort port(absent);
    // The 7 shows that a failed EnumPorts still empties the list.
    std::vector<int> numbers{7};
    EXPECT_FALSE(port.EnumPorts(numbers, ""));
    EXPECT_TRUE(numbers.empty());
    EXPECT_FALSE(port.OpenByNumber(1));
}

TEST(SerialPortList, PortNamesResolveToDevices) {
    FakeKernel kernel;
    kernel.AddUsb("ttyUSB0", "ftdi_sio", "usb-FTDI_FT232R_A1-if00-port0");
    const fs::path dev = kernel.dev();
    struct Case {
        const char* name;
        fs::path path;
    };
    // COM with digits, in upper or lower case, is looked up by number and gives an empty path when
    // no listed port has it. Other names are taken as they are under dev, so ttyS3 resolves
    // although COM4 does not, and an absolute path stays unchanged.
    const Case cases[] = {
        {"COM2", dev / "ttyS1"},  {"com2", dev / "ttyS1"},      {"cOm11", dev / "ttyS10"},
        {"COM12", dev / "ttyUSB0"},
        {"COM1", {}},  // the console
        {"COM4", {}},  // no UART
        {"COM13", {}}, {"COM0", {}},   {"COM", dev / "COM"}, {"COM-2", dev / "COM-2"},
        {"", {}},      {"ttyS3", dev / "ttyS3"}, {"/dev/pts/7", "/dev/pts/7"}, {"COMX", dev / "COMX"},
    };
    for (const Case& c : cases) EXPECT_EQ(ResolvePortPath(c.name, kernel.roots()), c.path) << c.name;
    CComPort port(kernel.roots());
    EXPECT_FALSE(port.OpenByNumber(1));
}

TEST(SerialPortList, FiltersMatchTheTtyNameOrTheHardwaresDriver) {
    FakeKernel kernel;
    kernel.AddUsb("ttyUSB0", "ftdi_sio", "usb-FTDI_FT232R_A1-if00-port0");
    kernel.AddUsb("ttyACM0", "cdc_acm", "usb-Arduino_Uno_B2-if00");
    const CComPort port(kernel.roots());
    struct Case {
        const char* filter;
        std::vector<int> numbers;
    };
    // A filter matches any part of the name or driver. "USB" misses ttyACM0, since neither ttyACM0
    // nor cdc_acm contains it, and "port" finds nothing because the generic driver is not the one
    // reported.
    const Case cases[] = {
        {"", {2, 11, 12, 13}}, {"ttyS", {2, 11}}, {"USB", {13}}, {"cdc_acm", {12}}, {"serial", {2, 11}},
        {"port", {}},          {"bluetooth", {}},
    };
    for (const Case& c : cases) {
        std::vector<int> numbers{99};
        EXPECT_EQ(port.EnumPorts(numbers, c.filter), !c.numbers.empty()) << c.filter;
        EXPECT_EQ(numbers, c.numbers) << c.filter;
        // Zero can mean "not found" because the lowest possible number, for ttyS0, is 1.
        EXPECT_EQ(port.FindPortByName(c.filter), c.numbers.empty() ? 0 : c.numbers.front()) << c.filter;
    }
}

}  // namespace
