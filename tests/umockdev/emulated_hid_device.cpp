/*
 * Lays out a HID device in the testbed as the kernel does in sysfs: a USB device, an interface
 * below it, a HID device below that and a hidraw node at the end, whose calls a HidrawHandler
 * answers from a HidConnection. An idle keyboard can take interface 0, which moves the box's own
 * channel to interface 1. addInterface() builds one such chain from parent to child and records
 * its paths. The destructor disconnects the handlers first and then removes the entries in
 * reverse.
 */
#include "tests/umockdev/emulated_hid_device.h"

#include <cstdio>
#include <thread>

#include "link/hid_records.h"
#include "tests/umockdev/usb_descriptors.h"

namespace emulated {

namespace {

// A dynamic major, as the kernel gives hidraw.
constexpr unsigned kHidrawMajor = 241;

// Upper-case and padded with zeros to at least `digits`: Hex(26, 4) gives "001A". A longer value
// is not cut, and eight digits fit the buffer easily.
std::string Hex(std::uint32_t value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*X", digits, value);
    return text;
}

// A boot keyboard: 8-byte input reports, a 1-byte LED output report, no report ids.
std::vector<std::uint8_t> KeyboardReportDescriptor() {
    return {
        0x05, 0x01, 0x09, 0x06, 0xA1, 0x01, 0x05, 0x07, 0x19, 0xE0, 0x29, 0xE7, 0x15, 0x00, 0x25, 0x01,
        0x75, 0x01, 0x95, 0x08, 0x81, 0x02, 0x95, 0x01, 0x75, 0x08, 0x81, 0x01, 0x95, 0x05, 0x75, 0x01,
        0x05, 0x08, 0x19, 0x01, 0x29, 0x05, 0x91, 0x02, 0x95, 0x01, 0x75, 0x03, 0x91, 0x01, 0x95, 0x06,
        0x75, 0x08, 0x15, 0x00, 0x25, 0x65, 0x05, 0x07, 0x19, 0x00, 0x29, 0x65, 0x81, 0x00, 0xC0,
    };
}

// The keyboard's side: no key is ever pressed; LED reports are taken.
class IdleKeyboard final : public HidConnection {
public:
    int read(std::uint8_t*, std::size_t, int timeoutMs) override {
        // Waits out the whole timeout, as a silent device would, so that a client reading in a
        // loop does not spin.
        std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMs));
        return 0;
    }
    int write(const std::uint8_t*, std::size_t length, int) override { return static_cast<int>(length); }
    int getFeature(std::uint8_t*, std::size_t) override { return hid_io::kFailed; }
    int setFeature(const std::uint8_t*, std::size_t) override { return hid_io::kFailed; }
    // Both lengths count an id byte although the keyboard has no report ids: 8 + 1 for the input
    // report and 1 + 1 for the LED report.
    HidReportLengths reportLengths() const override { return {9, 2, 0}; }
    std::wstring serialNumber() override { return L"SIM0001"; }
};

}  // namespace

std::vector<std::uint8_t> BoxHidReportDescriptor(std::uint16_t reportLength) {
    // The first generation numbers its 64-byte reports 4, the second its 512-byte ones 7; the
    // length counts the id byte.
    const bool large = reportLength == hid_report::kLargeSize;
    // The descriptor counts data bytes without the id, split low byte first below: a length of 64
    // gives 63, written 0x3F 0x00, and 512 gives 511, written 0xFF 0x01.
    const auto count = static_cast<std::uint16_t>(reportLength - 1);
    return {
        0x06, 0x00, 0xFF,                // usage page: vendor
        0x09, 0x01,                      // usage 1
        0xA1, 0x01,                      // collection: application
        0x85, large ? std::uint8_t{0x07} : std::uint8_t{0x04},  //   report id
        0x15, 0x00,                      //   logical minimum 0
        0x26, 0xFF, 0x00,                //   logical maximum 255
        0x75, 0x08,                      //   8 bits
        0x96, static_cast<std::uint8_t>(count & 0xFF), static_cast<std::uint8_t>(count >> 8),  //   count
        0x09, 0x01,                      //   usage 1
        0x81, 0x02,                      //   input
        0x09, 0x01,                      //   usage 1
        0x91, 0x02,                      //   output
        0xC0,                            // end collection
    };
}

EmulatedHidDevice::EmulatedHidDevice(Testbed& testbed, std::unique_ptr<HidConnection> connection,
                                     std::uint16_t vendorId, std::uint16_t productId, BusPlace place,
                                     int firstHidraw, HidInterfaces interfaces)
    : testbed_(testbed), vendorId_(vendorId), productId_(productId), usbName_(place.sysName()) {
    const std::string usb = AddUsbDeviceEntry(testbed, UsbDeviceShape{vendorId, productId, 3, 3, 0x02, 0x81, 64}, place);
    // Recorded first and therefore removed last, after everything that hangs below it.
    sysPaths_.push_back(usb);
    // Serves both as the interface number and as the offset from firstHidraw, so the two advance
    // together.
    int number = 0;
    if (interfaces == HidInterfaces::KeyboardFirst) {
        addInterface(usb, number, std::make_unique<IdleKeyboard>(), KeyboardReportDescriptor(), firstHidraw + number);
        ++number;
    }
    // Read in a statement of its own because the next call moves the connection away, and the
    // order in which its arguments are evaluated is not fixed.
    const std::uint16_t reportLength = connection->reportLengths().input;
    addInterface(usb, number, std::move(connection), BoxHidReportDescriptor(reportLength), firstHidraw + number);
}

void EmulatedHidDevice::addInterface(const std::string& usb, int number, std::unique_ptr<HidConnection> connection,
                                     std::vector<std::uint8_t> descriptor, int hidrawIndex) {
    const std::string hidrawName = "hidraw" + std::to_string(hidrawIndex);
    // The handler is attached before the hidraw entry is added below, so a client that finds the
    // entry finds a node that already answers. The descriptor is needed again for sysfs and is
    // therefore not moved.
    auto handler = std::make_shared<HidrawHandler>(std::move(connection), descriptor, testbed_.devNodePath(hidrawName));
    testbed_.attachIoctl(hidrawName, handler->base());
    handlers_.push_back(handler);

    // USB names an interface by device, configuration and interface number, so the second one ends
    // in ":1.1".
    const std::string interface = testbed_.addDevice(
        "usb", usbName_ + ":1." + std::to_string(number), usb,
        {{"bInterfaceNumber", Hex(static_cast<std::uint32_t>(number), 2)}, {"bInterfaceClass", "03"}, {"bInterfaceSubClass", "00"}, {"bInterfaceProtocol", "00"}},
        {{"DEVTYPE", "usb_interface"}, {"INTERFACE", "3/0/0"}});
    // The last part tells instances apart and starts at one: hidraw0 belongs to the HID device
    // ending in ".0001". As hidraw numbers are not reused by the bench, neither are these names.
    const std::string hidName = "0003:" + Hex(vendorId_, 4) + ":" + Hex(productId_, 4) + "." + Hex(static_cast<std::uint32_t>(hidrawIndex + 1), 4);
    const std::string hid = testbed_.addDevice(
        "hid", hidName, interface, {},
        {{"HID_ID", "0003:" + Hex(vendorId_, 8) + ":" + Hex(productId_, 8)},
         {"HID_NAME", "Kestrin Adapter box"},
         {"HID_UNIQ", "SIM0001"},
         {"HID_PHYS", "usb-emulated-" + usbName_ + "/input" + std::to_string(number)}});
    // These are the same bytes the handler was given, so sysfs and the node describe the same
    // reports.
    testbed_.setBinaryAttribute(hid, "report_descriptor", descriptor);
    // The minor is the hidraw index, and the "dev" attribute has to agree with the MAJOR and MINOR
    // properties, since clients may look a node up by either.
    const std::string hidraw = testbed_.addDevice("hidraw", hidrawName, hid, {{"dev", std::to_string(kHidrawMajor) + ":" + std::to_string(hidrawIndex)}},
                                                  {{"DEVNAME", "/dev/" + hidrawName}, {"MAJOR", std::to_string(kHidrawMajor)}, {"MINOR", std::to_string(hidrawIndex)}});
    // The kernel's link from the node to its HID device.
    testbed_.setLink(hidraw, "device", "..");
    // Appended parent before child; the destructor relies on this order.
    sysPaths_.insert(sysPaths_.end(), {interface, hid, hidraw});
}

EmulatedHidDevice::~EmulatedHidDevice() {
    // The handlers are shared and can outlive this device while a client still holds a node, so
    // they are told of the departure before the entries vanish.
    for (const auto& handler : handlers_) handler->disconnect();
    // Backwards, so that each child goes before its parent: hidraw, HID device, interface, and the
    // USB device at the end.
    for (auto it = sysPaths_.rbegin(); it != sysPaths_.rend(); ++it) testbed_.removeDevice(*it);
}

}  // namespace emulated
