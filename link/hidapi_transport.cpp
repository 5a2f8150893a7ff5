/*
 * Reaches HID devices through hidapi and evens out how reports with and without ids are read.
 * open() first parses the node's descriptor from sysfs, then opens the device and passes the
 * layout to the connection. The connection keeps from it the report lengths and whether ids are
 * used, which decides how read() fills the buffer. enumerate() supplies the paths that open()
 * takes.
 */
#include "link/hidapi_transport.h"

#include <hidapi.h>

#include <array>
#include <filesystem>
#include <optional>
#include <unordered_set>

#include "link/hid_report_descriptor.h"
#include "link/whole_file.h"

namespace {

// hidraw's own descriptor copy: /sys/class/hidraw/<node>/device/report_descriptor.
std::optional<HidReportLayout> ReadReportLayout(const std::string& devicePath) {
    // The sysfs folder is named after the node alone: /dev/hidraw3 leads to hidraw3.
    const std::string node = std::filesystem::path(devicePath).filename().string();
    std::array<std::uint8_t, kHidMaxDescriptorBytes> descriptor{};
    const std::size_t length =
        ReadWholeFile("/sys/class/hidraw/" + node + "/device/report_descriptor", descriptor);
    // No bytes means there is no descriptor to parse. Passing the empty span on would yield a
    // valid layout with no reports.
    if (length == 0) return std::nullopt;
    return ParseHidReportDescriptor(std::span(descriptor).first(length));
}

// Owns the hid_device from construction on and closes it in the destructor. Copying is deleted
// because two owners would close the same handle twice.
class HidapiConnection final : public HidConnection {
public:
    HidapiConnection(hid_device* device, const HidReportLayout& layout)
        : device_(device), usesReportIds_(layout.usesReportIds), lengths_(ReportLengthsOf(layout)) {}
    ~HidapiConnection() override { hid_close(device_); }
    HidapiConnection(const HidapiConnection&) = delete;
    HidapiConnection& operator=(const HidapiConnection&) = delete;

    int read(std::uint8_t* buffer, std::size_t length, int timeoutMs) override {
        if (usesReportIds_) return hid_read_timeout(device_, buffer, length, timeoutMs);
        // hidraw leaves out the id byte of unnumbered reports; callers see a 0 there.
        if (length == 0) return -1;
        // Leaves buffer[0] free for the id and offers hidapi one byte less. A 64-byte report
        // therefore needs a 65-byte buffer and returns 65.
        const int got = hid_read_timeout(device_, buffer + 1, length - 1, timeoutMs);
        // A time-out or an error passes through unchanged; adding 1 would turn a time-out's 0 into
        // a one-byte report.
        if (got <= 0) return got;
        buffer[0] = 0;
        return got + 1;
    }

    int write(const std::uint8_t* report, std::size_t length) override {
        return hid_write(device_, report, length);
    }

    // hidapi takes the wanted report's id from buffer[0], so the caller must set it before the
    // call.
    int getFeature(std::uint8_t* buffer, std::size_t length) override {
        return hid_get_feature_report(device_, buffer, length);
    }

    int setFeature(const std::uint8_t* report, std::size_t length) override {
        return hid_send_feature_report(device_, report, length);
    }

    HidReportLengths reportLengths() const override { return lengths_; }

    std::wstring serialNumber() override {
        std::array<wchar_t, 256> text{};
        if (hid_get_serial_number_string(device_, text.data(), text.size()) != 0) return {};
        // Ends the text even if the string filled the whole array, since the wstring constructor
        // reads up to a terminator.
        text.back() = L'\0';
        return std::wstring(text.data());
    }

private:
    hid_device* device_;
    bool usesReportIds_;
    HidReportLengths lengths_;
};

}  // namespace

// hid_init is process-wide and idempotent; hid_exit is left to process exit because other
// transports may still hold devices.
HidapiTransport::HidapiTransport() { hid_init(); }

std::vector<HidInterfaceInfo> HidapiTransport::enumerate() {
    std::vector<HidInterfaceInfo> interfaces;
    // Zero for vendor and product matches all devices, so choosing among them is left to the
    // caller.
    hid_device_info* list = hid_enumerate(0, 0);
    // hidapi lists a node once per top-level usage; the device counts once.
    std::unordered_set<std::string> seen;
    for (const hid_device_info* info = list; info != nullptr; info = info->next) {
        // insert() reports false for a path already seen, so the first entry of a node is the one
        // kept.
        if (info->path == nullptr || !seen.insert(info->path).second) continue;
        interfaces.push_back(HidInterfaceInfo{info->path, info->vendor_id, info->product_id});
    }
    // The paths were copied into strings above, so the list can go before the result is returned.
    hid_free_enumeration(list);
    return interfaces;
}

std::unique_ptr<HidConnection> HidapiTransport::open(const std::string& path) {
    // Without a readable descriptor the report layout, and so the id byte, is unknown.
    const std::optional<HidReportLayout> layout = ReadReportLayout(path);
    // Returning before hid_open_path means there is no handle to close on this failure.
    if (!layout) return nullptr;
    hid_device* device = hid_open_path(path.c_str());
    if (device == nullptr) return nullptr;
    return std::make_unique<HidapiConnection>(device, *layout);
}
