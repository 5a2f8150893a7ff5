#include "link/hidraw_transport.h"

#include <algorithm>
#include <array>
#include <optional>

#include "link/hid_report_descriptor.h"
#include "link/internal/hidraw_connection.h"
#include "base/whole_file.h"
#include "platform/hidraw_nodes.h"

namespace {

// The usage page of the node's first top-level collection, from the HID device's descriptor
// in sysfs, which needs no access to the node itself.
std::uint16_t UsagePageOf(const platform::HidrawNode& node) {
    std::array<std::uint8_t, kHidMaxDescriptorBytes> descriptor{};
    const std::size_t length = ReadWholeFile(node.hidSysPath + "/report_descriptor", descriptor);
    const std::optional<HidReportLayout> layout = ParseHidReportDescriptor(std::span(descriptor).first(length));
    return layout ? layout->usagePage : 0;
}

// USB HID serial numbers are ASCII in practice; each byte becomes one character.
std::wstring Widened(const std::string& text) { return std::wstring(text.begin(), text.end()); }

}  // namespace

std::vector<HidInterfaceInfo> HidrawTransport::enumerate() {
    std::vector<HidInterfaceInfo> interfaces;
    for (const platform::HidrawNode& node : platform::ListHidrawNodes()) {
        interfaces.push_back(
            HidInterfaceInfo{node.devNode, node.vendorId, node.productId, node.interfaceNumber, UsagePageOf(node)});
    }
    return interfaces;
}

std::unique_ptr<HidConnection> HidrawTransport::open(const std::string& path) {
    const std::vector<platform::HidrawNode> nodes = platform::ListHidrawNodes();
    const auto node = std::find_if(nodes.begin(), nodes.end(), [&](const platform::HidrawNode& n) { return n.devNode == path; });
    if (node == nodes.end()) return nullptr;
    return OpenHidrawNode(node->devNode, Widened(node->serial));
}
